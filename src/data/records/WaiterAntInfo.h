#pragma once
// One waiter ant of a branch: its job, level and training, and its work-and-rest cycle.
#include <cstdint>

#include "core/save/SaveClass.h"
#include "core/save/SharedString.h"
#include "data/tables/DataEnums.h"
#include "data/persist/UserBlankRecord.h"

namespace Nq::Game::Data {

struct AntWaiterEntity;

class WaiterAntInfo {
public:
    int CurBranchId = 1;
    SharedString Uid;
    ::Nq::Game::Data::WaiterAntType WaiterAntType = ::Nq::Game::Data::WaiterAntType::None;
    bool IsUnLock = false;
    bool IsNewUnLock = false;
    int AntLv = 1;
    int MaxAntLv = 0;
    int CurTrainNum = 0;
    int CurWorkTime = 0;
    int CurRestTime = 0;
    int CurStatus = 0;
    std::int64_t EffectBeginTime = 0;
    std::int64_t EffectEndTime = 0;

    // A None waiter ant on branch 1 with a new id.
    WaiterAntInfo();
    // From its row: the job, the highest level and the level-1 work and rest lengths.
    WaiterAntInfo(int branchId, const AntWaiterEntity& waiterEntity);
    explicit WaiterAntInfo(UserBlankRecord) {}

    static const SaveClass<WaiterAntInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
