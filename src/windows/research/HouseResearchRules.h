#pragma once
// The rules of the house-type research window without its view: the order of the type cells,
// the prices and rent bonuses they show, developing a type for gold or diamonds (a type already
// developed is never charged again), reading a cell's name back, and whether a chosen type may
// start a dig (only a developed one).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"

namespace Nq::Game::Data {
class UserHouseInfos;
class UserDiamondHouseTypeInfo;
struct HouseTypeBaseInfo;
}  // namespace Nq::Game::Data

class HouseResearchRules {
public:
    using IdleNum = NQ::Core::Num::IdleNum;
    using HouseType = Nq::Game::Data::HouseType;
    using HouseTypeBaseInfo = Nq::Game::Data::HouseTypeBaseInfo;
    using UserHouseInfos = Nq::Game::Data::UserHouseInfos;

    enum class Develop { Done, Short, NoRow, AlreadyDeveloped };

    static bool IsDeveloped(const UserHouseInfos& houses, HouseType t);
    static bool IsDiamond(const HouseTypeBaseInfo& row);
    // The rows in the grid's order (a copy; the table is never reordered).
    static std::vector<HouseTypeBaseInfo> Order(const std::vector<HouseTypeBaseInfo>& rows,
                                                const UserHouseInfos& houses);
    // Diamonds asked for a diamond type: its DiamondPrice grown by the highest gold type.
    static int DiamondPrice(const HouseTypeBaseInfo& row, HouseType curHigeHouseType);
    // A diamond type's record: the branch's own first, else the first of any branch of the map.
    static const Nq::Game::Data::UserDiamondHouseTypeInfo* DiamondInfo(const UserHouseInfos& houses, int branchId,
                                                                        HouseType t);
    // The rent bonus a cell shows: R x (A x Q) with the base rent of the branch's next room.
    static IdleNum Addition(const HouseTypeBaseInfo& row, const UserHouseInfos& houses, int mapId, int branchId);
    // The text of the bonus: text 1420 around the highlighted amount.
    static std::string AdditionText(const IdleNum& amount);

    // "{map}#{type}" of a cell, and back (the type by number or by member name).
    static std::string CellName(int mapId, HouseType t);
    static std::optional<std::pair<int, HouseType>> ParseCellName(std::string_view name);
    static std::optional<HouseType> ParseType(std::string_view text);

    // Develops for gold: Short (toast 119) and NoRow change nothing; AlreadyDeveloped neither
    // charges nor changes anything. Done: charged, listed, curHigeHouseType raised, stored.
    static Develop DevelopGold(int mapId, HouseType t);
    // Develops for diamonds at the price of the highest gold type given (the one shown).
    static Develop DevelopDiamond(int mapId, int branchId, HouseType t, HouseType curHigeHouseType);
    // Whether a dig may start with the type: it is developed on the map.
    static bool CanBuildWith(int mapId, HouseType t);
};
