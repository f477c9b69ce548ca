/*
 * Tops up the shown branch's auto collect, which is counted in collections and not in seconds, and
 * posts a message once the record has changed.
 */
#include "world/prop/AutoCollectPropType.h"

#include <climits>

#include "core/bus/GameMessageDefine.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserTimeInfo.h"

namespace Nq::Game::Prop {

bool AutoCollectPropType::AddCollect(int autoCollect) {
    return ChangeShownBranchTime([&](Data::UserBranchTimeInfo& b) {
        Data::UserTimeInfo* collect = b.AutoCollect.get();
        if (!collect) return;
        if (collect->IsActive) {
            // Tested by subtraction because the sum itself could overflow: with 2147483600 held
            // and 100 added, INT_MAX - 100 is smaller than the held count, so the result stops at
            // INT_MAX.
            collect->ContinuedCount =
                collect->ContinuedCount > INT_MAX - autoCollect ? INT_MAX : collect->ContinuedCount + autoCollect;
        } else {
            // A count left on an inactive record is overwritten: 5 held and 10 added gives 10,
            // where an active record gives 15.
            collect->IsActive = true;
            collect->ContinuedCount = autoCollect;
        }
        collect->AccumulationCount = collect->ContinuedCount;
    });
}

std::string AutoCollectPropType::PropDesc(int propId) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    if (row && IsBaseId(propId)) return Text(row->PropNameId);
    return TimedPropType::PropDesc(propId);
}

std::string AutoCollectPropType::PropNum(int propId, int propNum) {
    return PropTypeBase::PropNum(propId, propNum);
}

bool AutoCollectPropType::UseProp(int propId, int propNum) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    if (!row || propNum <= 0) return false;
    // The factor is 1, where the timed props pass 3600.
    if (!AddCollect(Amount(*row, propNum, 1))) return false;
    Post(GameMessageDefine::AutoCollectTimeMsg, true);
    return true;
}

}  // namespace Nq::Game::Prop
