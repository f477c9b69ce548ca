#pragma once
// The medal sources: how many medals each milestone of play adds.
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/DataEnums.h"
#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

struct MedalGetBaseInfo {
    int SeqId = 0;
    ::Nq::Game::MedalGetWay MedalGetWay = ::Nq::Game::MedalGetWay::BuildNormalHouse;
    std::string GetWayDesc;
    int GetMedalNum = 0;
    int GetMedalMax = 0;
};
TW_DATA_FIELDS(MedalGetBaseInfo, SeqId, MedalGetWay, GetWayDesc, GetMedalNum, GetMedalMax)

class MedalGetBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "MedalGetBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.MedalGetBaseInfos";

    std::vector<MedalGetBaseInfo> MedalGetBaseInfo_List;

    const MedalGetBaseInfo* GetMedalGetBaseInfo(::Nq::Game::MedalGetWay getWay) const {
        return FindFirst(MedalGetBaseInfo_List, [&](const MedalGetBaseInfo& r) { return r.MedalGetWay == getWay; });
    }
};
TW_DATA_FIELDS(MedalGetBaseInfos, MedalGetBaseInfo_List)

} // namespace Nq::Game::Data
