/*
 * Lengthens the shown branch's double profits by the prop's seconds; UseProp checks the row and
 * count first, and listeners hear of it only after the record was changed.
 */
#include "world/prop/AutoDoubleProfitsPropType.h"

#include "core/bus/GameMessageDefine.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserTimeInfo.h"

namespace Nq::Game::Prop {

bool AutoDoubleProfitsPropType::AddDoubleProfits(int doubleProfits) {
    return ChangeShownBranchTime([&](Data::UserBranchTimeInfo& b) {
        if (b.DoubleProfits) ExtendBoost(*b.DoubleProfits, doubleProfits);
    });
}

// A false result means that no message was posted, whether the row, the count or the branch record
// was the cause.
bool AutoDoubleProfitsPropType::UseProp(int propId, int propNum) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    if (!row || propNum <= 0) return false;
    if (!AddDoubleProfits(Amount(*row, propNum, 3600))) return false;
    Post(GameMessageDefine::DoubleProfitsTimeMsg, true);
    return true;
}

}  // namespace Nq::Game::Prop
