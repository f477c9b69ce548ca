/*
 * Moves one upgrade track to a level by copying its value from the configuration row and working
 * out the cost and gain of the following step. Everything that can be refused is checked before
 * the first assignment, so a failed call leaves the track as it was.
 */
#include "data/records/UserHouseUpgradeInfo.h"

#include "core/num/IdleNumSave.h"
#include "data/tables/HouseTypeBaseInfos.h"
#include "data/persist/UserSaveEnums.h"
#include "engine/base/Debug.h"

namespace Nq::Game::Data {

// If level 1 is refused, the object still exists with its defaults, at level 0.
UserHouseUpgradeInfo::UserHouseUpgradeInfo(const HouseUpgradeBaseInfo& baseInfo) { SetInfo(1, baseInfo); }

bool UserHouseUpgradeInfo::SetInfo(int level, const HouseUpgradeBaseInfo& baseInfo) {
    // Price and Movemont tracks take only level, type and maximum here; CurValue and the next-step
    // fields stay untouched.
    const bool hasValue = baseInfo.HouseUpgradeType != HouseUpgradeType::Price &&
                          baseInfo.HouseUpgradeType != HouseUpgradeType::Movemont;
    const float* value = hasValue ? baseInfo.GetValue(level) : nullptr;
    if (level < 1 || (hasValue && !value)) {
        TesselEngine::Debug::LogError(fmt::format("获取参数信息错误 ： {0} ValueArr[{1}]",
                                                  ToName(baseInfo.HouseUpgradeType), static_cast<long long>(level) - 1));
        return false;
    }
    CurLevel = level;
    HouseUpgradeType = baseInfo.HouseUpgradeType;
    MaxLevel = baseInfo.MaxLevel;
    if (!hasValue) return true;
    CurValue = *value;
    // At the top there is no next step, so NextCost and NextUpdRate keep what they held before.
    if (level >= MaxLevel) return true;
    const float* a = baseInfo.GetValue(level + 1);
    const NQ::Core::Num::IdleNum* cost = baseInfo.GetCost(level + 1);
    if (!a || !cost) {
        // The track's arrays end before its MaxLevel: the next step stays as it was.
        TesselEngine::Debug::LogError(
            fmt::format("获取参数信息错误 ： {0} [{1}]", ToName(baseInfo.HouseUpgradeType), level));
        return true;
    }
    // DiamondLimited stores the plain difference, other tracks the relative gain: 2.0 to 2.5 gives
    // 0.25, while a DiamondLimited step from 3 to 5 gives 2.
    NextUpdRate = HouseUpgradeType == HouseUpgradeType::DiamondLimited ? *a - *value : *a / *value - 1.0f;
    NextCost = std::make_shared<NQ::Core::Num::IdleNum>(*cost);
    return true;
}

const SaveClass<UserHouseUpgradeInfo>& UserHouseUpgradeInfo::SaveClassInfo() {
    static const SaveClass<UserHouseUpgradeInfo> d =
        SaveClass<UserHouseUpgradeInfo>("Nq.Game.Data.UserHouseUpgradeInfo", SaveLibrary::Game)
            .Field("HouseUpgradeType", &UserHouseUpgradeInfo::HouseUpgradeType)
            .Field("MaxLevel", &UserHouseUpgradeInfo::MaxLevel)
            .Field("CurLevel", &UserHouseUpgradeInfo::CurLevel)
            .Field("CurValue", &UserHouseUpgradeInfo::CurValue)
            .Field("NextCost", &UserHouseUpgradeInfo::NextCost)
            .Field("NextPrice", &UserHouseUpgradeInfo::NextPrice)
            .Field("NextUpdRate", &UserHouseUpgradeInfo::NextUpdRate);
    return d;
}

} // namespace Nq::Game::Data
