#pragma once
// One upgrade track of a room: its level, the value at that level and the next step.
#include <memory>

#include "core/num/IdleNum.h"
#include "core/save/SaveClass.h"
#include "data/tables/DataEnums.h"

namespace Nq::Game::Data {

struct HouseUpgradeBaseInfo;

class UserHouseUpgradeInfo {
public:
    ::Nq::Game::Data::HouseUpgradeType HouseUpgradeType = ::Nq::Game::Data::HouseUpgradeType::Price;
    int MaxLevel = 0;
    int CurLevel = 0;
    float CurValue = 0;
    std::shared_ptr<NQ::Core::Num::IdleNum> NextCost = std::make_shared<NQ::Core::Num::IdleNum>();
    std::shared_ptr<NQ::Core::Num::IdleNum> NextPrice = std::make_shared<NQ::Core::Num::IdleNum>();
    float NextUpdRate = 0;

    UserHouseUpgradeInfo() = default;
    // A track at level 1.
    explicit UserHouseUpgradeInfo(const HouseUpgradeBaseInfo& baseInfo);

    // Sets the track to `level`. A level below 1, or one the track's values do not reach,
    // is refused (logged, track unchanged). NextPrice is left to whoever raises the track.
    bool SetInfo(int level, const HouseUpgradeBaseInfo& baseInfo);

    static const SaveClass<UserHouseUpgradeInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
