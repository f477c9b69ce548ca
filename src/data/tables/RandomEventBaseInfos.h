#pragma once
// The random events and the lists of events that may be drawn early.
#include <string>
#include <string_view>
#include <vector>

#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

struct RandomEventBaseInfo {
    int MapId = 0;
    int EventId = 0;
    std::string Info;
    std::string Title;
    float RewardValue = 0.0f;
    float TopLimited = 0.0f;
    bool IsReward = false;
    int Weights = 0;
};
TW_DATA_FIELDS(RandomEventBaseInfo, MapId, EventId, Info, Title, RewardValue, TopLimited, IsReward, Weights)

class RandomEventBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "RandomEventBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.RandomEventBaseInfos";

    std::vector<RandomEventBaseInfo> RandomEventBaseInfoList;
    // Pairs (map id, event id).
    std::vector<std::vector<int>> BuffRandomEventList;
    std::vector<std::vector<int>> DebuffRandomEventList;

    const RandomEventBaseInfo* GetRandomEventBaseInfo(int eventId) const {
        return FindFirst(RandomEventBaseInfoList, [&](const RandomEventBaseInfo& r) { return r.EventId == eventId; });
    }
};
TW_DATA_FIELDS(RandomEventBaseInfos, RandomEventBaseInfoList, BuffRandomEventList, DebuffRandomEventList)

} // namespace Nq::Game::Data
