/*
 * Lengthens the shown branch's auto clean and then announces it: UseProp turns the prop into
 * seconds, AddAutoClean changes the record, and the message is posted only after that succeeded.
 */
#include "world/prop/AutoCleanPropType.h"

#include "core/bus/GameMessageDefine.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserTimeInfo.h"

namespace Nq::Game::Prop {

bool AutoCleanPropType::AddAutoClean(int autoClean) {
    return ChangeShownBranchTime([&](Data::UserBranchTimeInfo& b) {
        // The callback returns nothing, so AddAutoClean's result comes from ChangeShownBranchTime
        // alone.
        if (b.AutoClean) ExtendBoost(*b.AutoClean, autoClean);
    });
}

bool AutoCleanPropType::UseProp(int propId, int propNum) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    if (!row || propNum <= 0) return false;
    if (!AddAutoClean(Amount(*row, propNum, 3600))) return false;
    Post(GameMessageDefine::AutoCleanTimeMsg, true);
    return true;
}

}  // namespace Nq::Game::Prop
