// Id text comes from files and the network: parsing must never misbehave, and whatever
// parses must print back to the same id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Guid.h"
#include "engine/platform/SystemLanguage.h"

using TesselEngine::Guid;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (auto format : {Guid::Format::N, Guid::Format::D}) {
        if (auto g = Guid::ParseExact(text, format)) {
            if (Guid::ParseExact(g->ToString(format), format) != g) std::abort();
            if (Guid::Parse(g->ToString(Guid::Format::N)) != g) std::abort();
        }
    }
    (void)TesselEngine::SystemLanguageFromLocale(text);
    return 0;
}
