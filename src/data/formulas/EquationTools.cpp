/*
 * Computes prices, rents and rewards from coefficients kept in the equation table. A typical
 * method picks a row key, often from a level or count band, fetches the coefficients through one
 * checked helper and combines them with the caller's current amount. An empty optional means that
 * no band or usable row exists, so callers must test it before using the amount. Fractions are cut
 * or clamped on the way to whole numbers so that odd table values can't overflow an int. The
 * diamond house formulas also depend on the current map through the house type ranking.
 */
#include "data/formulas/EquationTools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/tables/EquationData.h"
#include "data/tables/HouseTypeData.h"
#include "core/app/GameGlobal.h"
#include "data/persist/ModelDataRoot.h"
#include "engine/base/Debug.h"

namespace Nq::Game {

using Nq::Game::Data::EquationData;
using Nq::Game::Data::GameResType;
using Nq::Game::Data::HouseTypeBaseInfo;
using Nq::Game::Data::HouseTypeData;
using Nq::Game::Data::ModelDataRoot;
using NQ::Core::Num::IdleNum;

namespace {

// The coefficients of `key` when the row has at least `need` of them, else null (logged).
const std::vector<float>* Coefficients(std::string_view key, size_t need) {
    // The returned pointer refers to the table's own list, so callers read it at once and don't
    // keep or free it. A missing row returns null without a log line from here.
    const auto* row = ModelDataRoot::Instance().GetData<EquationData>().GetEquationBaseInfo(key);
    if (!row) return nullptr;
    if (row->CoefficientKList.size() < need) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "{0}  公式获取参数不对", key);
        return nullptr;
    }
    return &row->CoefficientKList;
}

// Lets callers add in 64 bits first and narrow once: 2147483647 + 10 ends as 2147483647 instead of
// overflowing.
int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Zero and negative sums become a default IdleNum and don't reach the conversion.
IdleNum FromInt64(int64_t v) { return v <= 0 ? IdleNum() : IdleNum::LongToIdleNum(v, 0); }

// A factor that multiplies an amount: never negative, never infinite.
std::optional<float> AmountFactor(float f, std::string_view key) {
    // Must come before the max below, since std::max(NaN, 0.0f) returns NaN.
    if (!std::isfinite(f)) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "{0}  公式获取参数不对", key);
        return std::nullopt;
    }
    return std::max(f, 0.0f);
}

// Shared by the offline and instant payouts, which differ only in their key. With a coefficient of
// 0.5 and 60 seconds the rent is multiplied by 30; negative seconds with a positive coefficient
// give factor 0.
std::optional<IdleNum> RentTimesRate(std::string_view key, int seconds, const IdleNum& rent) {
    const auto* k = Coefficients(key, 1);
    if (!k) return std::nullopt;
    const float product = (*k)[0] * static_cast<float>(seconds);
    auto f = AmountFactor(product, key);
    if (!f) return std::nullopt;
    return *f * rent;
}

} // namespace

// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. Casting a float outside the int range is
// undefined in C++, hence the checks first; the bounds are powers of two because a float can't
// hold 2147483647 exactly.
int EquationTools::Truncate(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The order of the tests forms the bands, since each one relies on the earlier ones having failed:
// 10 gets its own key and 11 to 19 get the "<20" key. Zero and negative counts land in the "<=3"
// band. The keys must match the table's spelling exactly.
std::string_view EquationTools::AntUpdGoldKey(int n) {
    if (n == 1) return "AntBaseGold";
    if (n <= 3) return "AntUpdGold_Num<=3";
    if (n == 4) return "AntUpdGold_Num=4";
    if (n < 10) return "AntUpdGold_Num<10";
    if (n == 10) return "AntUpdGold_Num=10";
    if (n < 20) return "AntUpdGold_Num<20";
    if (n == 20) return "AntUpdGold_Num=20";
    if (n < 30) return "AntUpdGold_Num<30";
    if (n == 30) return "AntUpdGold_Num=30";
    if (n < 40) return "AntUpdGold_Num<40";
    if (n == 40) return "AntUpdGold_Num=40";
    if (n < 50) return "AntUpdGold_Num<50";
    if (n == 50) return "AntUpdGold_Num=50";
    if (n < 100) return "AntUpdGold_Num<100";
    if (n == 100) return "AntUpdGold_Num=100";
    if (n < 200) return "AntUpdGold_Num<200";
    if (n == 200) return "AntUpdGold_Num=200";
    if (n < 500) return "AntUpdGold_Num<=9"; // the key of this band is spelled so in the table
    if (n == 500) return "AntUpdGold_Num=500";
    return "AntUpdGold_Num>500";
}

// Single levels end in 9 here, while the rent keys use round tens. Level 49 is the last with a
// key; from 50 on the result is empty and no next price exists.
std::optional<std::string_view> EquationTools::HouseUpdGoldKey(int L) {
    if (L == 1) return "HouseBaseUpdGold";
    if (L <= 4) return "HouseUpdGold_Lv<=4";
    if (L < 9) return "HouseUpdGold_Lv<9";
    if (L == 9) return "HouseUpdGold_Lv=9";
    if (L < 19) return "HouseUpdGold_Lv<19";
    if (L == 19) return "HouseUpdGold_Lv=19";
    if (L < 29) return "HouseUpdGold_Lv<29";
    if (L == 29) return "HouseUpdGold_Lv=29";
    if (L < 39) return "HouseUpdGold_Lv<39";
    if (L == 39) return "HouseUpdGold_Lv=39";
    if (L < 49) return "HouseUpdGold_Lv<49";
    if (L == 49) return "HouseUpdGold_Lv=49";
    return std::nullopt;
}

// Level 1 has no key of its own, unlike in the price bands. Level 50 still has one, and 51 and up
// give nothing.
std::optional<std::string_view> EquationTools::HouseUpdRentGoldKey(int L) {
    if (L <= 5) return "HouseUpdRentGold_Lv<=5";
    if (L < 10) return "HouseUpdRentGold_Lv<10";
    if (L == 10) return "HouseUpdRentGold_Lv=10";
    if (L < 20) return "HouseUpdRentGold_Lv<20";
    if (L == 20) return "HouseUpdRentGold_Lv=20";
    if (L < 30) return "HouseUpdRentGold_Lv<30";
    if (L == 30) return "HouseUpdRentGold_Lv=30";
    if (L < 40) return "HouseUpdRentGold_Lv<40";
    if (L == 40) return "HouseUpdRentGold_Lv=40";
    if (L < 50) return "HouseUpdRentGold_Lv<50";
    if (L == 50) return "HouseUpdRentGold_Lv=50";
    return std::nullopt;
}

std::optional<IdleNum> EquationTools::GetNextAntUpdGold(int curAntNum, const IdleNum& curLvGold) {
    const std::string_view key = AntUpdGoldKey(curAntNum);
    const auto* k = Coefficients(key, 1);
    if (!k) return std::nullopt;
    IdleNum step(Truncate((*k)[0]));
    // For a count of 1 the coefficient is the whole price and curLvGold is ignored; otherwise it
    // is added to the current price.
    if (curAntNum == 1) return step;
    return curLvGold + step;
}

std::optional<IdleNum> EquationTools::GetNextHouseUpdGold(int curHouseLv, int /*curHouseId*/,
                                                          const IdleNum& curUpdGold) {
    const auto key = HouseUpdGoldKey(curHouseLv);
    if (!key) return std::nullopt;
    // Level 1 starts the price from two coefficients and ignores curUpdGold. Each is cut before
    // the 64-bit sum, so 1.6 and 1.6 give 2, not 3.
    if (curHouseLv == 1) {
        const auto* k = Coefficients(*key, 2);
        if (!k) return std::nullopt;
        return FromInt64(static_cast<int64_t>(Truncate((*k)[0])) + Truncate((*k)[1]));
    }
    const auto* k = Coefficients(*key, 1);
    if (!k) return std::nullopt;
    return curUpdGold + IdleNum(Truncate((*k)[0]));
}

// Same two-part sum as the level 1 upgrade price, read from a fixed key; the house id has no
// influence.
std::optional<IdleNum> EquationTools::GetHouseBaseRentGold(int /*curHouseId*/) {
    const auto* k = Coefficients("HouseBaseRentGold", 2);
    if (!k) return std::nullopt;
    return FromInt64(static_cast<int64_t>(Truncate((*k)[0])) + Truncate((*k)[1]));
}

// Raises the current rent by a fixed step for the band, so the caller must pass the rent of
// curHouseLv, not the base rent.
std::optional<IdleNum> EquationTools::GetNextHouseRentGold(int curHouseLv, int /*curHouseId*/,
                                                           const IdleNum& curRentGold) {
    const auto key = HouseUpdRentGoldKey(curHouseLv);
    if (!key) return std::nullopt;
    const auto* k = Coefficients(*key, 1);
    if (!k) return std::nullopt;
    return curRentGold + IdleNum(Truncate((*k)[0]));
}

std::optional<IdleNum> EquationTools::GetOfflineRentGold(int offlineTime, const IdleNum& allHouseRentGold) {
    return RentTimesRate("OffLineRentGold", offlineTime, allHouseRentGold);
}

std::optional<IdleNum> EquationTools::CalInstantMoney(int calTime, const IdleNum& allHouseRentGold) {
    return RentTimesRate("CalInstantMoney", calTime, allHouseRentGold);
}

// The reward is a share of the rent with a minimum amount. With coefficients 2 and 500, a rent of
// 100 yields 500 and a rent of 400 yields 800.
std::optional<IdleNum> EquationTools::GetBaoxiangReward(const IdleNum& allHouseRentGold) {
    constexpr std::string_view key = "BaoxiangRewardGold";
    const auto* k = Coefficients(key, 2);
    if (!k) return std::nullopt;
    auto f = AmountFactor((*k)[0], key);
    if (!f) return std::nullopt;
    IdleNum a = *f * allHouseRentGold;
    IdleNum b(std::max((*k)[1], 0.0f), 0);
    return a < b ? b : a;
}

// Ranks on the map that is current at the time of the call, so the same type can give another
// number after a map change.
int EquationTools::HouseTypeToNum(HouseType houseType) {
    return HouseTypeToNum(houseType, GameGlobal::MapId);
}

// Ranks a house type from 1 while leaving out the types paid in diamonds. If types 3 and 7 are
// Diamond rows, type 5 gives 5 - 1 + 1 = 5 and type 8 gives 8 - 2 + 1 = 7. A Diamond type gets the
// number of the type before it: 2 and 3 both give 3.
int EquationTools::HouseTypeToNum(HouseType houseType, int mapId) {
    const int t = static_cast<int>(houseType);
    std::vector<int> diamondTypes;
    for (const HouseTypeBaseInfo& row : ModelDataRoot::Instance().GetData<HouseTypeData>().GetAllHouseTypeBaseInfo(mapId))
        if (row.GameResType == GameResType::Diamond) diamondTypes.push_back(static_cast<int>(row.HouseType));
    std::sort(diamondTypes.begin(), diamondTypes.end());
    int count = 0;
    for (int d : diamondTypes) {
        // Stopping here is valid only because the list is sorted; a type equal to t is still
        // counted.
        if (d > t) break;
        ++count;
    }
    return t - count + 1;
}

// Fixed steps that read no table: 2 gives 3, 3 gives 3, 6 gives 6 and 7 gives 6. They equal the
// ranking of HouseTypeToNum when the Diamond types are 3 and 7, so a map with other Diamond types
// makes the two differ.
int EquationTools::UpdGoldStep(HouseType highUnlockHouseType) {
    const int h = static_cast<int>(highUnlockHouseType);
    if (h <= 2) return h + 1;
    if (h <= 6) return h;
    return h - 1;
}

std::optional<int> EquationTools::GetDiamHouseTypeBaseDiamondNum(int houseBaseDiamondNum,
                                                                 HouseType highUnlockHouseType) {
    const auto* k = Coefficients("DiamondHouseType_BaseDiamondNum", 1);
    if (!k) return std::nullopt;
    const float n = static_cast<float>(HouseTypeToNum(highUnlockHouseType));
    // Only the product is cut to a whole number. A base of 100, a coefficient of 20 and rank 3
    // give 160; the result is then held between 0 and the int maximum.
    const int64_t price = static_cast<int64_t>(houseBaseDiamondNum) + Truncate((*k)[0] * n);
    return std::max(ClampToInt(price), 0);
}

std::optional<float> EquationTools::GetDiamHouseTypeBaseAddition(float diamondHouseBaseAddition,
                                                                 HouseType highUnlockHouseType,
                                                                 float highUnlockHouseTypeBaseAddition) {
    const auto* k = Coefficients("DiamondHouseType_BaseAddition", 1);
    if (!k) return std::nullopt;
    const float n = static_cast<float>(HouseTypeToNum(highUnlockHouseType));
    const float r = (diamondHouseBaseAddition + highUnlockHouseTypeBaseAddition) + (*k)[0] * n;
    // A sum that isn't finite becomes 0, so an empty result means only that the coefficient was
    // unavailable.
    return std::isfinite(r) ? std::max(r, 0.0f) : 0.0f;
}

// Follows the same steps as the base addition, with its own coefficient key.
std::optional<float> EquationTools::GetDiamHouseTypeBaseUpdExtAdd(float diamondHouseBaseUpdExtAdd,
                                                                  HouseType highUnlockHouseType,
                                                                  float highUnlockHouseTypeBaseUpdExtAdd) {
    const auto* k = Coefficients("DiamondHouseType_BaseUpdExtAdd", 1);
    if (!k) return std::nullopt;
    const float n = static_cast<float>(HouseTypeToNum(highUnlockHouseType));
    const float r = (diamondHouseBaseUpdExtAdd + highUnlockHouseTypeBaseUpdExtAdd) + (*k)[0] * n;
    return std::isfinite(r) ? std::max(r, 0.0f) : 0.0f;
}

std::optional<IdleNum> EquationTools::GetDiamHouseTypeBaseUpdGold(const IdleNum& diamondHouseBaseGold,
                                                                  HouseType highUnlockHouseType,
                                                                  const IdleNum& highUnlockHouseTypeBaseGold) {
    constexpr std::string_view key = "DiamondHouseType_BaseUpdGold";
    const auto* k = Coefficients(key, 1);
    if (!k) return std::nullopt;
    // Takes its multiplier from UpdGoldStep, not from the map's ranking. A product that isn't
    // finite gives an empty result here, and a negative one adds nothing.
    auto f = AmountFactor((*k)[0] * static_cast<float>(UpdGoldStep(highUnlockHouseType)), key);
    if (!f) return std::nullopt;
    return (diamondHouseBaseGold + IdleNum::one * *f) + highUnlockHouseTypeBaseGold;
}

// Charges the share of medals still missing, rounded up, but at least the table's floor price.
// With 1 of 4 medals and a base of 50 it is 0.75 * 50 = 37.5, so 38 unless the floor is higher.
std::optional<int> EquationTools::GetUnlockWaiterAntDimaondNum(int curMedalNum, int UnlockMedalNum,
                                                               int DiamondBaseNum) {
    const auto* k = Coefficients("UnlockWaiterAntDiamondNum", 1);
    if (!k) return std::nullopt;
    const int floorPrice = std::max(Truncate((*k)[0]), 0);
    if (UnlockMedalNum <= 0) return floorPrice; // nothing to divide by: the floor is the price
    // The subtraction runs in 64 bits so that extreme counts can't overflow. With a positive base
    // price, having enough medals makes the share zero or negative and the floor price applies.
    const float missing = static_cast<float>(static_cast<int64_t>(UnlockMedalNum) - curMedalNum);
    const float share = missing / static_cast<float>(UnlockMedalNum);
    const float price = share * static_cast<float>(DiamondBaseNum);
    const float up = std::ceil(price);
    const int a = Truncate(up);
    return std::max(a, floorPrice);
}

} // namespace Nq::Game
