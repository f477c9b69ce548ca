#pragma once
// Enumerations shared by the configuration tables and the save records. They are stored as
// plain integers in both, so the numbers are part of the file formats and must not change.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AntSkillType.h"
#include "data/tables/GardenItemType.h"
#include "data/tables/HouseType.h"

namespace Nq::Game::Data {

inline constexpr int kHouseTypeCount = 15;

enum class GameResType : int32_t { Gold = 0, Diamond = 1, Medal = 2 };

enum class HouseUnlockType : int32_t { None = 0, HouseType = 1, HouseLevel = 2 };

enum class HouseUpgradeType : int32_t { Price = 0, Movemont = 1, DiamondProbability = 2, DiamondLimited = 3 };
inline constexpr int kHouseUpgradeTypeCount = 4;

enum class SnackStandType : int32_t { IceCreamShop = 1, HotDogShop = 2, PizzaShop = 3, HamburgerShop = 4 };

enum class AntType : int32_t { Normal = 0, AntTeam = 1, SuperAnt = 2, ZhaodaiAnt = 3 };

enum class AntPropertyEnem : int32_t {
    None = 0,
    PorductMoney = 1,
    FastDig = 2,
    FastRun = 3,
    StrongDig = 4,
    IndustryTake = 5,
    SuperDig = 6,
};

enum class WaiterAntType : int32_t { None = 0, CollectMoney = 1, ClearDust = 2, AutoPublicity = 3 };

enum class GiftType : int32_t { Null = 0, ShopGift = 1, StageGift = 2 };

enum class DiamondBuyStatus : int32_t { None = 0, Popular = 1, BestOffer = 2 };

enum class ExtAddRate : int32_t { None = 0, Percent_10 = 1, Percent_20 = 2, Percent_30 = 3 };

enum class PropType : int32_t {
    Resource = 1,
    NormalAnt = 3,
    Permanent = 4,
    SpecialAnt = 5,
    GardenItem = 6,
    Other = 10,
    InstantGold = 20,
    AutoDoubleProfits = 21,
    AutoClean = 22,
    AutoCollect = 23,
    AutoAntSpeed = 24,
};

enum class PropNumType : int32_t { None = 0, ID = 1, Count = 2, Time = 3, IdleNum = 4, RentRate = 5, RentTime = 6 };

enum class GuideDialogViewType : int32_t {
    Null = 0,
    PosVertical = 1,
    PosHorizontal = 2,
    PosUp = 3,
    PosDown = 4,
    TipVertical = 11,
    TipHorizontal = 12,
    TipUp = 13,
    TipDown = 14,
};

enum class GameGuideType : int32_t {
    GGT_Null = 0,
    GGT_UIClick = 1,
    GGT_ObjectHighLight = 2,
    GGT_UIClickAndObjectHighLight = 3,
    GGT_Delay = 4,
};

// Member names as the logs print them; a number outside the enumeration prints as its value.
std::string ToName(HouseType t);
std::string ToName(HouseUpgradeType t);
std::string ToName(AntSkillType t);
std::string ToName(GameResType t);

} // namespace Nq::Game::Data

namespace Nq::Game {

// The milestones that add medals; the key of the medal-source table.
enum class MedalGetWay : int32_t {
    BuildNormalHouse = 0,
    BuildSpecialHouse = 1,
    AddAntNum = 2,
    UpgradeHouse = 3,
    MergeAnt_2 = 4,
    MergeAnt_3 = 5,
    MergeAnt_4 = 6,
    MergeAnt_5 = 7,
    MergeAnt_6 = 8,
    MergeAnt_7 = 9,
    UpgradeWaiterAnt = 10,
    UpgradeOnceAnimal = 11,
    BuyOneGradeItem = 12,
};
inline constexpr int kMedalGetWayCount = 13;

} // namespace Nq::Game
