/*
 * Copies one source and its medal limit from a table row into a new medal record, and describes
 * the record's three fields for saving.
 */
#include "data/records/UserMedalInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/tables/MedalGetBaseInfos.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

// The count is not taken from the row, so CurGetMedalNum starts at 0.
UserMedalInfo::UserMedalInfo(const MedalGetBaseInfo& info) : MedalGetWay(info.MedalGetWay), GetMedalMax(info.GetMedalMax) {}

const SaveClass<UserMedalInfo>& UserMedalInfo::SaveClassInfo() {
    static const SaveClass<UserMedalInfo> d =
        SaveClass<UserMedalInfo>("Nq.Game.Data.UserMedalInfo", SaveLibrary::Game)
            .Field("MedalGetWay", &UserMedalInfo::MedalGetWay)
            .Field("GetMedalMax", &UserMedalInfo::GetMedalMax)
            .Field("CurGetMedalNum", &UserMedalInfo::CurGetMedalNum);
    return d;
}

} // namespace Nq::Game::Data
