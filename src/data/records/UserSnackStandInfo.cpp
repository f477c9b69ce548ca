/*
 * Keeps a stand's earnings per minute and derives from them the size of one payment and the
 * seconds between payments. The row constructor and later raises both go through AddEarning, so
 * the three values stay in step.
 */
#include "data/records/UserSnackStandInfo.h"

#include <limits>

#include "core/num/IdleNumSave.h"
#include "data/tables/SnackStandInfos.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

using NQ::Core::Num::IdleNum;

UserSnackStandInfo::UserSnackStandInfo(const SnackStandBaseInfo& row)
    : MapId(row.MapId), BranchId(row.BranchId), SnackStandType(row.SnackStandType) {
    AddEarning(row.BasicEarnings);
}

// Adds to the running total, then works out the rhythm afresh from that total. A total of 24 pays
// 2 every 5 seconds; a total of 4 pays 1 every 15 seconds.
void UserSnackStandInfo::AddEarning(const IdleNum* earning) {
    if (!earning) return;
    IdleNum total = (CurEarnings ? *CurEarnings : IdleNum::zero) + *earning;
    // A new number replaces the old one, so anyone still holding the earlier pointer keeps the
    // earlier amount.
    CurEarnings = std::make_shared<IdleNum>(total);
    if (total >= IdleNum::Twelve) {
        ShowEarnings = std::make_shared<IdleNum>(total / 12);
        // Twelve payments at 5 seconds fill the minute, which is why the total is divided by 12.
        EarningIntervalTime = 5.0f;
    } else {
        ShowEarnings = std::make_shared<IdleNum>(IdleNum::one);
        // Zero earnings give an infinite interval: a payment that never comes.
        float perMinute = total.Value();
        EarningIntervalTime = perMinute > 0 ? 60.0f / perMinute : std::numeric_limits<float>::infinity();
    }
}

const SaveClass<UserSnackStandInfo>& UserSnackStandInfo::SaveClassInfo() {
    static const SaveClass<UserSnackStandInfo> d =
        SaveClass<UserSnackStandInfo>("Nq.Game.Data.UserSnackStandInfo", SaveLibrary::Game)
            .Field("MapId", &UserSnackStandInfo::MapId)
            .Field("BranchId", &UserSnackStandInfo::BranchId)
            .Field("IsUnlock", &UserSnackStandInfo::IsUnlock)
            .Field("IsNewUnlock", &UserSnackStandInfo::IsNewUnlock)
            .Field("SnackStandType", &UserSnackStandInfo::SnackStandType)
            .Field("CurEarnings", &UserSnackStandInfo::CurEarnings)
            .Field("ShowEarnings", &UserSnackStandInfo::ShowEarnings)
            .Field("EarningIntervalTime", &UserSnackStandInfo::EarningIntervalTime)
            .Base(UserBaseInfo::SaveClassInfo());
    return d;
}

} // namespace Nq::Game::Data
