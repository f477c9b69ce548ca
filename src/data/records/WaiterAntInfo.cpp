/*
 * Creates waiter ants, either blank with a new id or filled from a table row, and describes them
 * for saving. The description also carries a factory that makes an ant without drawing an id.
 */
#include "data/records/WaiterAntInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/tables/AntBaseInfos.h"
#include "data/persist/UserSaveEnums.h"
#include "engine/base/Debug.h"
#include "engine/base/Guid.h"

namespace Nq::Game::Data {

// The D format writes the GUID with hyphens, 36 characters in all.
WaiterAntInfo::WaiterAntInfo() : Uid(TesselEngine::Guid::NewGuid().ToString(TesselEngine::Guid::Format::D)) {}

// Delegating to the default constructor supplies the new id. Level 1 is looked up because AntLv
// starts at 1.
WaiterAntInfo::WaiterAntInfo(int branchId, const AntWaiterEntity& waiterEntity) : WaiterAntInfo() {
    CurBranchId = branchId;
    WaiterAntType = waiterEntity.WaiterAntType;
    MaxAntLv = waiterEntity.MaxLv;
    const int* work = waiterEntity.GetWorkTime(1);
    const int* rest = waiterEntity.GetRestTime(1);
    // A missing length is logged but does not stop the creation: that length becomes 0, and the
    // other one is kept if it was found.
    if (!work || !rest)
        TesselEngine::Debug::LogError(fmt::format("获取参数信息错误 ： 招待蚁[{0}] WorkTime/RestTime", branchId));
    CurWorkTime = work ? *work : 0;
    CurRestTime = rest ? *rest : 0;
}

// The factory picks the UserBlankRecord constructor, which leaves Uid empty instead of generating
// an id as the default constructor would.
const SaveClass<WaiterAntInfo>& WaiterAntInfo::SaveClassInfo() {
    static const SaveClass<WaiterAntInfo> d =
        SaveClass<WaiterAntInfo>("Nq.Game.Data.WaiterAntInfo", SaveLibrary::Game)
            .Field("CurBranchId", &WaiterAntInfo::CurBranchId)
            .Field("Uid", &WaiterAntInfo::Uid)
            .Field("WaiterAntType", &WaiterAntInfo::WaiterAntType)
            .Field("IsUnLock", &WaiterAntInfo::IsUnLock)
            .Field("IsNewUnLock", &WaiterAntInfo::IsNewUnLock)
            .Field("AntLv", &WaiterAntInfo::AntLv)
            .Field("MaxAntLv", &WaiterAntInfo::MaxAntLv)
            .Field("CurTrainNum", &WaiterAntInfo::CurTrainNum)
            .Field("CurWorkTime", &WaiterAntInfo::CurWorkTime)
            .Field("CurRestTime", &WaiterAntInfo::CurRestTime)
            .Field("CurStatus", &WaiterAntInfo::CurStatus)
            .Field("EffectBeginTime", &WaiterAntInfo::EffectBeginTime)
            .Field("EffectEndTime", &WaiterAntInfo::EffectEndTime)
            .Factory([] { return std::make_shared<WaiterAntInfo>(UserBlankRecord{}); });
    return d;
}

} // namespace Nq::Game::Data
