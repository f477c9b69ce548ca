/*
 * Lists the saved fields of a called ant team or super ant; the record has no other code of its
 * own here.
 */
#include "data/records/SpecialAntInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"

namespace Nq::Game::Data {

const SaveClass<SpecialAntInfo>& SpecialAntInfo::SaveClassInfo() {
    // A member is listed only through its own Field line, so a new member that must survive a
    // restart needs one added.
    static const SaveClass<SpecialAntInfo> d =
        SaveClass<SpecialAntInfo>("Nq.Game.Data.SpecialAntInfo", SaveLibrary::Game)
            .Field("BranchId", &SpecialAntInfo::BranchId)
            .Field("Uid", &SpecialAntInfo::Uid)
            .Field("SourceType", &SpecialAntInfo::SourceType)
            .Field("AntType", &SpecialAntInfo::AntType)
            .Field("AntNum", &SpecialAntInfo::AntNum)
            .Field("StartTime", &SpecialAntInfo::StartTime)
            .Field("EndTime", &SpecialAntInfo::EndTime)
            .Field("TotalEffectTime", &SpecialAntInfo::TotalEffectTime)
            .Field("DigOnceNum", &SpecialAntInfo::DigOnceNum);
    return d;
}

} // namespace Nq::Game::Data
