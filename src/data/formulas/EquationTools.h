#pragma once
// The economy formulas: growing prices and rewards from the coefficient rows of the equation
// table. Every formula that can fail (missing row, too few coefficients, level past the last
// band) returns an empty optional; callers keep their old value. No result is ever negative.
#include <functional>
#include <optional>
#include <string_view>

#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"

namespace Nq::Game {

class EquationTools {
public:
    using IdleNum = NQ::Core::Num::IdleNum;
    using HouseType = Nq::Game::Data::HouseType;

    static std::optional<IdleNum> GetNextAntUpdGold(int curAntNum, const IdleNum& curLvGold);
    static std::optional<IdleNum> GetNextHouseUpdGold(int curHouseLv, int curHouseId, const IdleNum& curUpdGold);
    static std::optional<IdleNum> GetHouseBaseRentGold(int curHouseId);
    static std::optional<IdleNum> GetNextHouseRentGold(int curHouseLv, int curHouseId, const IdleNum& curRentGold);
    static std::optional<IdleNum> GetOfflineRentGold(int offlineTime, const IdleNum& allHouseRentGold);
    static std::optional<IdleNum> GetBaoxiangReward(const IdleNum& allHouseRentGold);
    static std::optional<IdleNum> CalInstantMoney(int calTime, const IdleNum& allHouseRentGold);

    // 1-based place of a gold type among the gold types of the type rows of the current map
    // (GameGlobal::MapId), or of the given map.
    static int HouseTypeToNum(HouseType houseType);
    static int HouseTypeToNum(HouseType houseType, int mapId);
    static std::optional<int> GetDiamHouseTypeBaseDiamondNum(int houseBaseDiamondNum, HouseType highUnlockHouseType);
    static std::optional<float> GetDiamHouseTypeBaseAddition(float diamondHouseBaseAddition,
                                                             HouseType highUnlockHouseType,
                                                             float highUnlockHouseTypeBaseAddition);
    static std::optional<float> GetDiamHouseTypeBaseUpdExtAdd(float diamondHouseBaseUpdExtAdd,
                                                              HouseType highUnlockHouseType,
                                                              float highUnlockHouseTypeBaseUpdExtAdd);
    static std::optional<IdleNum> GetDiamHouseTypeBaseUpdGold(const IdleNum& diamondHouseBaseGold,
                                                              HouseType highUnlockHouseType,
                                                              const IdleNum& highUnlockHouseTypeBaseGold);
    // A non-positive UnlockMedalNum takes the floor K0 instead of dividing.
    static std::optional<int> GetUnlockWaiterAntDimaondNum(int curMedalNum, int UnlockMedalNum, int DiamondBaseNum);

    // Equation keys by count or level; none past the last band.
    static std::string_view AntUpdGoldKey(int curAntNum);
    static std::optional<std::string_view> HouseUpdGoldKey(int curHouseLv);
    static std::optional<std::string_view> HouseUpdRentGoldKey(int curHouseLv);
    // Step of the diamond type's upgrade gold, from the type number alone.
    static int UpdGoldStep(HouseType highUnlockHouseType);

    // Float to int32 toward zero, saturating at the int32 range.
    static int Truncate(float value);
};

} // namespace Nq::Game
