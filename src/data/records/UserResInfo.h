/*
 * Holds the player's gold as a shared big number and the other two currencies as plain ints, all
 * starting at zero.
 */
#pragma once
// The three currencies (store UserResData, key -1).
#include <memory>

#include "core/num/IdleNum.h"
#include "data/persist/UserBaseInfo.h"

namespace Nq::Game::Data {

class UserResInfo : public UserBaseInfo {
public:
    // Each new record gets its own zero, so Gold starts non-null.
    std::shared_ptr<NQ::Core::Num::IdleNum> Gold = std::make_shared<NQ::Core::Num::IdleNum>(NQ::Core::Num::IdleNum::zero);
    int Diamond = 0;
    int MedalNum = 0;

    static const SaveClass<UserResInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
