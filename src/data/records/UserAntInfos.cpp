/*
 * Finds a branch's ant entry and lists the saved fields of a map's ants. Branch entries and owned
 * ants are separate lists, so an ant is tied to its branch by its own CurBranchId.
 */
#include "data/records/UserAntInfos.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// Skips null entries and returns null for a branch without an entry; callers must test for that.
UserAntInfo* UserAntInfos::GetAntInfoByBanchId(int branchId) const {
    for (const auto& a : UserAntInfo_List)
        if (a && a->BranchId == branchId) return a.get();
    return nullptr;
}

const SaveClass<UserAntInfos>& UserAntInfos::SaveClassInfo() {
    // The owned count and the limit have no fields because they are computed on demand:
    // CurMaxHaveAntNum 10 and CurBuyHaveAntNum 3 give a limit of 13.
    static const SaveClass<UserAntInfos> d =
        SaveClass<UserAntInfos>("Nq.Game.Data.UserAntInfos", SaveLibrary::Game)
            .Field("MapId", &UserAntInfos::MapId)
            .Field("CurBuyAntNum", &UserAntInfos::CurBuyAntNum)
            .Field("CurExtraAntNum", &UserAntInfos::CurExtraAntNum)
            .Field("CurRemainAntNum", &UserAntInfos::CurRemainAntNum)
            .Field("CurUpdGold", &UserAntInfos::CurUpdGold)
            .Field("NextUpdGold", &UserAntInfos::NextUpdGold)
            .Field("RealNextUpdGold", &UserAntInfos::RealNextUpdGold)
            .Field("UnlockSkill_List", &UserAntInfos::UnlockSkill_List)
            .Field("NewSkill_List", &UserAntInfos::NewSkill_List)
            .Field("UserAntInfo_List", &UserAntInfos::UserAntInfo_List)
            .Field("CurAntInBranchId", &UserAntInfos::CurAntInBranchId)
            .Field("CurTotalAntInfoList", &UserAntInfos::CurTotalAntInfoList)
            .Field("CurMaxHaveAntNum", &UserAntInfos::CurMaxHaveAntNum)
            .Field("CurBuyHaveAntNum", &UserAntInfos::CurBuyHaveAntNum)
            .Field("CurWaitUnlockAntNum", &UserAntInfos::CurWaitUnlockAntNum)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
