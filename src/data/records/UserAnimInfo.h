#pragma once
// One customer kind unlocked on a branch: its level, tips, snack-stand earnings and next
// price. NextAppearTime is not stored: after a start it is 0 again.
#include <cstdint>
#include <memory>

#include "core/num/IdleNum.h"
#include "core/save/SaveClass.h"

namespace Nq::Game::Data {

struct AnimalBaseInfo;

class UserAnimInfo {
public:
    int MapId = 0;
    int BranchId = 0;
    int AnimId = 0;
    int AnimApperaWeight = 0;
    bool IsNewFlag = true;
    bool IsWealthy = false;
    std::int64_t NextAppearTime = 0;
    int CurLevel = 1;
    int MaxLevel = 0;
    std::shared_ptr<NQ::Core::Num::IdleNum> CurRentValue = std::make_shared<NQ::Core::Num::IdleNum>();
    std::shared_ptr<NQ::Core::Num::IdleNum> NextAddRent = std::make_shared<NQ::Core::Num::IdleNum>();
    std::shared_ptr<NQ::Core::Num::IdleNum> CurEarnValue = std::make_shared<NQ::Core::Num::IdleNum>();
    std::shared_ptr<NQ::Core::Num::IdleNum> NextUpdPiece = std::make_shared<NQ::Core::Num::IdleNum>();
    int DiamondPrice = 0;

    UserAnimInfo() = default;
    // An unlocked kind at its defaults; the caller then calls SetInfoByLv(kind, 1).
    UserAnimInfo(int branchId, const AnimalBaseInfo& animalBaseInfo);
    // Sets the level and its values. Refused (logged, kind unchanged) for a level below 1 or
    // above MaxLevel, a missing branch row, or arrays that do not reach the level.
    bool SetInfoByLv(const AnimalBaseInfo& animalBaseInfo, int curLevel);

    static const SaveClass<UserAnimInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
