#pragma once
// The medal thresholds of the ant skills.
#include <string_view>
#include <vector>

#include "data/tables/DataEnums.h"
#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

namespace Nq::Game::Data {

struct MedalBaseInfo {
    // Equals the label value of the skill.
    int SeqId = 0;
    ::Nq::Game::Data::AntSkillType AntSkillType = ::Nq::Game::Data::AntSkillType::AntSkillType_PT;
    int NeedMedalNum = 0;
};
TW_DATA_FIELDS(MedalBaseInfo, SeqId, AntSkillType, NeedMedalNum)

class MedalBaseInfos : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "MedalBaseInfos";
    static constexpr std::string_view kFullName = "Nq.Game.Data.MedalBaseInfos";

    std::vector<MedalBaseInfo> MedalBaseInfo_List;

    const MedalBaseInfo* GetMedalBaseInfo(int seqId) const {
        return FindFirst(MedalBaseInfo_List, [&](const MedalBaseInfo& r) { return r.SeqId == seqId; });
    }
};
TW_DATA_FIELDS(MedalBaseInfos, MedalBaseInfo_List)

} // namespace Nq::Game::Data
