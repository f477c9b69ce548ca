// Fuzzes the save-file reader: any input must end in a graph or an error text,
// and whatever is read must survive the JSON view, rewriting and binding.
#include <cstddef>
#include <cstdint>

#include "core/num/IdleNumSave.h"
#include "core/save/NrbfJson.h"
#include "core/save/NrbfReader.h"
#include "core/save/NrbfWriter.h"
#include "core/save/SaveCodec.h"
#include "data/records/UserResInfo.h"
#include "engine/base/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TesselEngine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NrbfReadResult r = NrbfReader::Read({data, size});
    if (!r.ok()) {
        if (r.error.empty()) __builtin_trap();
        return 0;
    }
    (void)NrbfJson::ToJson(*r.graph).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    NrbfWriteResult w = NrbfWriter::Write(*r.graph);
    if (w.ok()) (void)NrbfReader::Read(w.bytes);
    auto doc = SaveCodec::FromGraph<Nq::Game::Data::UserResInfo>(*r.graph);
    if (doc.ok()) (void)SaveCodec::Write(*doc.document);
    return 0;
}
