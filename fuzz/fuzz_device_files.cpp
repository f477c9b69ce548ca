// The small files of the data folder read at every start, "device_id" and "install.key": any
// bytes there must read as a well-formed id / key or be refused, never crash; an id that is
// accepted is 32 lower-case hex digits. The first input byte picks the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/records/UserPasswordCipher.h"
#include "engine/base/Debug.h"
#include "engine/platform/DeviceIdStore.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("tw-fuzz-device-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void Put(const std::filesystem::path& p, const std::uint8_t* data, std::size_t size) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                               static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TesselEngine::Debug::SetConsoleEnabled(false);
    Nq::Game::Data::UserPasswordCipher::SetKeyFolder(Folder().string());
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool key = data[0] & 1;
    ++data;
    --size;
    if (!key) {
        Put(Folder() / TesselEngine::DeviceIdStore::kFileName, data, size);
        const auto id = TesselEngine::DeviceIdStore::Read(Folder());
        if (id) {
            if (id->size() != 32) std::abort();
            for (char c : *id)
                if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) std::abort();
        }
        return 0;
    }
    Put(Folder() / Nq::Game::Data::UserPasswordCipher::kKeyFileName, data, size);
    // A key file of any content: deciphering refuses or succeeds, enciphering either makes a
    // text that deciphers back or refuses (a key file it cannot use is never replaced).
    (void)Nq::Game::Data::UserPasswordCipher::Decipher("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    if (const auto secret = Nq::Game::Data::UserPasswordCipher::Encipher("pw")) {
        if (Nq::Game::Data::UserPasswordCipher::Decipher(*secret) != "pw") std::abort();
    }
    return 0;
}
