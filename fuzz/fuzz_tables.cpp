// Any text as a configuration document of every kind: reading never throws or crashes, and
// whatever was read can be written again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/tables/AnimalBaseInfos.h"
#include "data/tables/AntBaseInfos.h"
#include "data/tables/EquationBaseInfos.h"
#include "data/tables/GardenBaseInfo.h"
#include "data/tables/GuideBaseInfos.h"
#include "data/tables/HouseBaseInfos.h"
#include "data/tables/HouseTypeBaseInfos.h"
#include "data/persist/JsonSerializaed.h"
#include "data/tables/LanguageTextBaseInfos.h"
#include "data/tables/MapBranchInfos.h"
#include "data/tables/MedalBaseInfos.h"
#include "data/tables/MedalGetBaseInfos.h"
#include "data/tables/ParamsBaseInfos.h"
#include "data/tables/ParamsData.h"
#include "data/tables/RandomEventBaseInfos.h"
#include "data/tables/ShopBaseInfos.h"
#include "data/tables/SnackStandInfos.h"
#include "engine/base/Debug.h"

namespace {

using namespace Nq::Game::Data;

// Takes one document through the whole cycle: a default T is filled from j, converted back to JSON
// and printed. The replace handler matters because dump would otherwise throw on a string with
// invalid UTF-8. The document is returned so that a caller can go on to use its rows.
template <class T>
T ReadAndWrite(const nlohmann::json& j) {
    T doc;
    // j can have any shape, such as a number where a list is expected; nothing here catches, so an
    // exception ends the run.
    ReadFields(j, doc);
    nlohmann::json out = doc;
    (void)out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return doc;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (TesselEngine::Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    auto j = JsonSerializaed::ParseDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!j) return 0;
    // Every kind reads the same const document, so the order of these calls is free and one input
    // tests them all. A new kind of table needs its own line here.
    ReadAndWrite<HouseBaseInfos>(*j);
    ReadAndWrite<HouseTypeBaseInfos>(*j);
    ReadAndWrite<MapBranchInfos>(*j);
    ReadAndWrite<AnimalBaseInfos>(*j);
    ReadAndWrite<SnackStandInfos>(*j);
    ReadAndWrite<GardenBaseInfo>(*j);
    ReadAndWrite<AntBaseInfos>(*j);
    ReadAndWrite<MedalBaseInfos>(*j);
    ReadAndWrite<MedalGetBaseInfos>(*j);
    ReadAndWrite<ShopBaseInfos>(*j);
    ReadAndWrite<RandomEventBaseInfos>(*j);
    ReadAndWrite<LanguageTextBaseInfos>(*j);
    ReadAndWrite<GuideBaseInfos>(*j);
    ReadAndWrite<EquationBaseInfos>(*j);
    // The list is a data member of the returned temporary, so binding it keeps the whole document
    // alive for the loop. Each value is then converted both ways, whatever text it holds.
    for (const auto& row : ReadAndWrite<ParamsBaseInfos>(*j).ParamsBaseInfos_List) {
        (void)ParamsData::ToInt(row.ParamValue);
        (void)ParamsData::ToFloat(row.ParamValue);
    }
    return 0;
}
