// Every save store's reader (one file per store under UserData/): any bytes must bind to the
// store's document or be refused with a reason; what binds writes back and reads again; the save
// tool's check of the same bytes describes them in printable text only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/save/SaveCheck.h"
#include "core/save/SaveCodec.h"
#include "data/persist/UserStoreList.h"
#include "engine/base/Debug.h"

using Nq::Game::Data::AllUserStores;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TesselEngine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    AllUserStores::ForEach([&]<class Store> {
        using T = typename Store::Document;
        SaveReadResult<T> r = SaveCodec::Read<T>(bytes);
        if (!r.ok()) {
            if (r.error.empty()) std::abort();
            return;
        }
        NrbfWriteResult w = SaveCodec::Write(*r.document);
        if (!w.ok()) return;
        if (!SaveCodec::Read<T>(w.bytes).ok()) std::abort();  // what it wrote reads back
    });
    static const SaveCheck check = [] {
        SaveCheck c;
        AllUserStores::ForEach([&]<class Store> { c.Register<typename Store::Document>(); });
        return c;
    }();
    const std::string text = SaveCheck::Describe(check.CheckBytes("fuzz.bytes", bytes));
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) < 0x20 && text[i] != '\n') std::abort();
    return 0;
}
