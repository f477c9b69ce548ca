/*
 * Gives the timed props their texts and amounts, and holds the steps that change a boost. The base
 * id is the special case throughout: its count is already the final amount, while for another id
 * the count is multiplied by PropParam. ChangeShownBranchTime wraps a caller's change between
 * finding the record and storing it. ExtendBoost edits one boost and stores nothing itself.
 */
#include "world/prop/TimedPropType.h"

#include "core/time/DateTimeTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/stores/UserTimeData.h"
#include "engine/base/Debug.h"

namespace Nq::Game::Prop {

using Nq::Tools::DateTimeTool;

std::string TimedPropType::PropDesc(int propId) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    if (!row) return {};
    if (IsBaseId(propId)) return Text(row->PropDescId);
    return Fill(Text(row->PropDescId), std::to_string(row->PropParam));
}

std::string TimedPropType::PropUseDesc(int propId) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    if (!row) return {};
    if (IsBaseId(propId)) return Text(row->PropUseDescId);
    return Fill(Text(row->PropUseDescId), std::to_string(row->PropParam));
}

std::string TimedPropType::PropNum(int propId, int propNum) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    if (!row) return {};
    // Integer division keeps whole hours only: 7200 gives 2h, and 5400 gives 1h.
    if (IsBaseId(propId)) return std::to_string(propNum / 3600) + "h";
    return Text(row->PropUseDescId);
}

int TimedPropType::Amount(const Data::PropBaseInfo& row, int propNum, long long unitPerParam) const {
    if (IsBaseId(row.PropId)) return propNum;
    // With PropParam 2 and a unit of 3600, a count of 3 becomes 3 x 7200 = 21600 seconds.
    return Scaled(propNum, static_cast<long long>(row.PropParam) * unitPerParam);
}

void TimedPropType::ExtendBoost(Data::UserTimeInfo& boost, int seconds) {
    if (boost.IsActive) {
        boost.StartTime = DateTimeTool::GetNowTimeStamp();
        // Added to the old end, so the time left is kept: 100 seconds left plus 3600 makes 3700
        // from now.
        boost.EndTime = DateTimeTool::AddSecondToTimeStamp(boost.EndTime, seconds);
    } else {
        boost.IsActive = true;
        boost.StartTime = DateTimeTool::GetNowTimeStamp();
        boost.EndTime = DateTimeTool::AddSecondToNowTime(static_cast<float>(seconds));
    }
}

bool TimedPropType::ChangeShownBranchTime(const std::function<void(Data::UserBranchTimeInfo&)>& change) {
    auto& store = Data::UserDataRoot::Instance().GetData<Data::UserTimeData>();
    const auto doc = store.GetInfo(-1);
    Data::UserBranchTimeInfo* branch = doc->GetUserBranchTimeInfo(MapId(), BranchId());
    if (!branch) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "map {0}, branch {1} has no boost record", MapId(),
                                       BranchId());
        return false;
    }
    // Runs only after the null test, as it takes a reference, and before UpdateInfo, so the store
    // is told of the finished record.
    change(*branch);
    store.UpdateInfo(doc, -1);
    return true;
}

}  // namespace Nq::Game::Prop
