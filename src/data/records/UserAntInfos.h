#pragma once
// The ants of one map (store UserAllAntData, key = map id): hiring prices and counts,
// unlocked skills, the branch entries and every owned normal ant.
#include <memory>
#include <vector>

#include "core/num/IdleNum.h"
#include "core/save/SaveClass.h"
#include "data/tables/DataEnums.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/persist/UserBaseInfo.h"

namespace Nq::Game::Data {

class UserAntInfos : public UserBaseInfo {
public:
    int MapId = 0;
    int CurBuyAntNum = 0;
    int CurExtraAntNum = 0;
    int CurRemainAntNum = 0;
    std::shared_ptr<NQ::Core::Num::IdleNum> CurUpdGold = std::make_shared<NQ::Core::Num::IdleNum>();
    std::shared_ptr<NQ::Core::Num::IdleNum> NextUpdGold = std::make_shared<NQ::Core::Num::IdleNum>();
    std::shared_ptr<NQ::Core::Num::IdleNum> RealNextUpdGold = std::make_shared<NQ::Core::Num::IdleNum>();
    std::vector<AntSkillType> UnlockSkill_List;
    std::vector<AntSkillType> NewSkill_List;
    std::vector<std::shared_ptr<UserAntInfo>> UserAntInfo_List;
    int CurAntInBranchId = 1;
    std::vector<std::shared_ptr<NormalAntInfo>> CurTotalAntInfoList;
    int CurMaxHaveAntNum = 0;
    int CurBuyHaveAntNum = 0;
    int CurWaitUnlockAntNum = 0;

    int CurTotalAntNum() const { return static_cast<int>(CurTotalAntInfoList.size()); }
    // The limit on owned ants.
    int CurTotalMaxAntNum() const { return CurMaxHaveAntNum + CurBuyHaveAntNum; }
    UserAntInfo* GetAntInfoByBanchId(int branchId) const;

    static const SaveClass<UserAntInfos>& SaveClassInfo();
};

} // namespace Nq::Game::Data
