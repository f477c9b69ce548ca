#pragma once
// One timed boost of a branch (game-clock stamps, counted collections, a cool-down).
#include <cstdint>

#include "core/save/SaveClass.h"
#include "core/save/SharedString.h"

namespace Nq::Game::Data {

class UserTimeInfo {
public:
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    int ContinuedCount = 0;
    int AccumulationCount = 0;
    bool IsActive = false;
    SharedString CoolingTime;
    bool IsCooling = false;

    static const SaveClass<UserTimeInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
