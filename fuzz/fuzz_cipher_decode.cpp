// Cipher texts may come from files or the network: decoding must reject or decode any
// input without reading out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/DESAlgorithmNew.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t keyLen = data[0] % 12;
    if (size < 1 + keyLen) return 0;
    std::string_view key(reinterpret_cast<const char*>(data + 1), keyLen);
    std::string_view text(reinterpret_cast<const char*>(data + 1 + keyLen), size - 1 - keyLen);
    DESAlgorithmNew des;
    auto plain = des.DecodePwd(text, key);
    if (plain) {
        // What decodes must encode again without trouble.
        (void)des.EncodePwd(*plain, key);
    }
    (void)DESAlgorithmNew::replaceAll(text, key, "+");
    return 0;
}
