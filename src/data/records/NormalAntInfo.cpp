/*
 * Creates owned ants with a fresh id and creation time, and tells the save code how to make one
 * without either.
 */
#include "data/records/NormalAntInfo.h"

#include "core/time/DateTimeTool.h"
#include "core/num/IdleNumSave.h"
#include "data/persist/UserSaveEnums.h"
#include "engine/base/Guid.h"

namespace Nq::Game::Data {

// The id is a new GUID in its hyphenated form, so two ants of equal level and type stay distinct.
NormalAntInfo::NormalAntInfo()
    : Uid(TesselEngine::Guid::NewGuid().ToString(TesselEngine::Guid::Format::D)),
      isNew(Nq::Tools::DateTimeTool::GetNowRealTimeStamp()) {}

// Delegates first for the id and time, then overwrites the defaults.
NormalAntInfo::NormalAntInfo(int branchId, int level, ::Nq::Game::Data::AntType antType) : NormalAntInfo() {
    CurBranchId = branchId;
    AntLv = level;
    AntType = antType;
}

const SaveClass<NormalAntInfo>& NormalAntInfo::SaveClassInfo() {
    // The factory uses the blank constructor, so loading spends no new GUID or clock read.
    static const SaveClass<NormalAntInfo> d =
        SaveClass<NormalAntInfo>("Nq.Game.Data.NormalAntInfo", SaveLibrary::Game)
            .Field("CurBranchId", &NormalAntInfo::CurBranchId)
            .Field("Uid", &NormalAntInfo::Uid)
            .Field("AntType", &NormalAntInfo::AntType)
            .Field("AntLv", &NormalAntInfo::AntLv)
            .Field("isNew", &NormalAntInfo::isNew)
            .Factory([] { return std::make_shared<NormalAntInfo>(UserBlankRecord{}); });
    return d;
}

} // namespace Nq::Game::Data
