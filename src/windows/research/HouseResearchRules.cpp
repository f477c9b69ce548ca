/*
 * Holds the decisions behind the research grid: cell order, displayed amounts, purchases and the
 * cell name that links a tap to its type. The map's house record is the shared state: a purchase
 * adds to its developed list, which ordering, bonuses and the build check read. Gold purchases can
 * also raise the highest type, which drives the prices and bonuses of diamond types. A diamond
 * purchase keeps its computed values in a record of its own, and the displayed bonus is read from
 * there afterwards.
 */
#include "windows/research/HouseResearchRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/tools/CommonTool.h"
#include "data/formulas/EquationTools.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserDiamondHouseTypeInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/tables/HouseTypeBaseInfos.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/MapBranchData.h"
#include "data/tables/MapBranchInfos.h"
#include "uikit/lang/LanguageDefine.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;
using Nq::Game::EquationTools;
using NQ::Core::Num::IdleNum;

namespace {
// Valid type numbers run from 0 to 14.
constexpr int kTypeCount = 15;

// Accepts a whole string only: "12" gives 12, while "", "12a", " 5" and a number too large for int
// give nothing. A minus sign passes here; ParseType rejects the negative value itself.
std::optional<int> ToInt(std::string_view s) {
    int v = 0;
    if (s.empty()) return std::nullopt;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// The local handle ends with the call, so the returned pointer relies on the table store keeping
// the map's document loaded.
const HouseTypeBaseInfo* RowOf(int mapId, HouseType t) {
    auto doc = ModelDataRoot::Instance().GetData<HouseTypeData>().GetInfo(mapId);
    return doc ? doc->GetHouseTypeBaseInfo(t) : nullptr;
}
}  // namespace

bool HouseResearchRules::IsDeveloped(const UserHouseInfos& houses, HouseType t) {
    const auto& list = houses.DevelopedHouseType_List;
    return std::find(list.begin(), list.end(), t) != list.end();
}

bool HouseResearchRules::IsDiamond(const HouseTypeBaseInfo& row) { return row.GameResType == GameResType::Diamond; }

// With no undeveloped diamond type, diamond types lead, then developed gold, then undeveloped
// gold, by type number within each group. Otherwise the first undeveloped diamond row of the table
// goes to the front. If it is the only one, the rest follow by group and keep table order within
// it: gold 0 developed, gold 1 not, diamond 8 developed and 9 not give 9, 8, 0, 1. With two or
// more, the rest follow by type number alone.
std::vector<HouseTypeBaseInfo> HouseResearchRules::Order(const std::vector<HouseTypeBaseInfo>& rows,
                                                         const UserHouseInfos& houses) {
    std::vector<HouseTypeBaseInfo> copy = rows;
    std::vector<size_t> waiting;  // undeveloped diamond types, in list order
    for (size_t i = 0; i < copy.size(); ++i)
        if (IsDiamond(copy[i]) && !IsDeveloped(houses, copy[i].HouseType)) waiting.push_back(i);
    // Rows of the same group compare false both ways, as stable_sort requires, and so keep their
    // places.
    auto byKinds = [&](const HouseTypeBaseInfo& a, const HouseTypeBaseInfo& b) {
        if (IsDiamond(a) != IsDiamond(b)) return IsDiamond(a);
        const bool da = IsDeveloped(houses, a.HouseType), db = IsDeveloped(houses, b.HouseType);
        return da != db && da;
    };
    if (waiting.empty()) {
        std::stable_sort(copy.begin(), copy.end(), [&](const auto& a, const auto& b) {
            if (byKinds(a, b)) return true;
            if (byKinds(b, a)) return false;
            return static_cast<int>(a.HouseType) < static_cast<int>(b.HouseType);
        });
        return copy;
    }
    // Copied out before the erase, which moves later rows into this place.
    HouseTypeBaseInfo first = copy[waiting.front()];
    copy.erase(copy.begin() + static_cast<long>(waiting.front()));
    if (waiting.size() == 1)
        std::stable_sort(copy.begin(), copy.end(), byKinds);
    else
        std::stable_sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) {
            return static_cast<int>(a.HouseType) < static_cast<int>(b.HouseType);
        });
    copy.insert(copy.begin(), first);
    return copy;
}

int HouseResearchRules::DiamondPrice(const HouseTypeBaseInfo& row, HouseType curHigeHouseType) {
    return EquationTools::GetDiamHouseTypeBaseDiamondNum(row.DiamondPrice, curHigeHouseType).value_or(row.DiamondPrice);
}

const UserDiamondHouseTypeInfo* HouseResearchRules::DiamondInfo(const UserHouseInfos& houses, int branchId,
                                                                HouseType t) {
    if (const auto* own = houses.GetUserDiamondHouseTypeInfo(branchId, t)) return own;
    // The developed list is per map but these records are per branch, so a type bought in branch 1
    // is found here when branch 2 asks. The pointer is valid while the house record keeps the
    // entry.
    for (const auto& d : houses.UserDiamondHouseTypeInfo_List)
        if (d && d->HouseType == t) return d.get();
    return nullptr;
}

// Example: base rent 100, addition 0.5 and branch rate 2 give 100 x (0.5 x 2) = 100. Without a
// branch row the rate is 0, and so is the bonus.
IdleNum HouseResearchRules::Addition(const HouseTypeBaseInfo& row, const UserHouseInfos& houses, int mapId,
                                     int branchId) {
    const IdleNum r = EquationTools::GetHouseBaseRentGold(houses.GetOpenHouseNum(branchId)).value_or(IdleNum::zero);
    const MapBranchBaseInfo* branch = ModelDataRoot::Instance().GetData<MapBranchData>().GetBranchBaseInfo(mapId, branchId);
    const float q = branch ? branch->HouseRentRate : 0.0f;
    float a = row.Addition;
    if (IsDiamond(row)) {
        if (IsDeveloped(houses, row.HouseType)) {
            // Fixed at the purchase, so a higher gold type developed later does not change it.
            const auto* info = DiamondInfo(houses, branchId, row.HouseType);
            a = info ? info->Addition : 0.0f;
        } else {
            // A preview by the formula DevelopDiamond stores with, so it matches what a purchase
            // now would give.
            const HouseTypeBaseInfo* high = RowOf(mapId, houses.curHigeHouseType);
            a = EquationTools::GetDiamHouseTypeBaseAddition(row.Addition, houses.curHigeHouseType,
                                                            high ? high->Addition : 0.0f)
                    .value_or(0.0f);
        }
    }
    return r * (a * q);
}

std::string HouseResearchRules::AdditionText(const IdleNum& amount) {
    const std::string bold = fmt::format("<color=#fc402b><size=36><b>{0}</b></size></color>", amount.ToString());
    const std::string pattern = WindowTools::Text(LanguageDefine::HouseResearchViewAddition);
    // The translated pattern is checked only at run time; one the formatter rejects is returned as
    // it stands, without the amount.
    try {
        return fmt::format(fmt::runtime(pattern), bold);
    } catch (const fmt::format_error&) {
        return pattern;
    }
}

std::string HouseResearchRules::CellName(int mapId, HouseType t) {
    return fmt::format("{0}#{1}", mapId, static_cast<int>(t));
}

std::optional<HouseType> HouseResearchRules::ParseType(std::string_view text) {
    // A number settles the matter: "3" gives type 3, and "15" gives nothing without a name being
    // tried.
    if (auto n = ToInt(text)) {
        if (*n >= 0 && *n < kTypeCount) return static_cast<HouseType>(*n);
        return std::nullopt;
    }
    for (int i = 0; i < kTypeCount; ++i)
        if (ToName(static_cast<HouseType>(i)) == text) return static_cast<HouseType>(i);
    return std::nullopt;
}

std::optional<std::pair<int, HouseType>> HouseResearchRules::ParseCellName(std::string_view name) {
    // Splits at the first '#': "1#4" gives map 1 and type 4, while "#4" fails for its empty map.
    const auto hash = name.find('#');
    if (hash == std::string_view::npos) return std::nullopt;
    auto map = ToInt(name.substr(0, hash));
    auto type = ParseType(name.substr(hash + 1));
    if (!map || !type) return std::nullopt;
    return std::make_pair(*map, *type);
}

HouseResearchRules::Develop HouseResearchRules::DevelopGold(int mapId, HouseType t) {
    const HouseTypeBaseInfo* row =
        ModelDataRoot::Instance().GetData<HouseTypeData>().GetHouseTypeBaseInfo(mapId, t);  // logs a miss
    if (!row) return Develop::NoRow;
    auto& store = UserDataRoot::Instance().GetData<UserAllHouseData>();
    auto houses = store.GetInfo(mapId);
    // A developed type is never bought twice.
    if (IsDeveloped(*houses, t)) return Develop::AlreadyDeveloped;
    // Paying comes before the record is touched, so a refused payment leaves it as it was.
    if (!ResSpend::SpendGold(row->GoldPrice)) {
        WindowTools::Toast(LanguageDefine::MainNoMoney);
        return Develop::Short;
    }
    houses->DevelopedHouseType_List.push_back(t);
    // The highest type only rises: buying 5 after 3 makes it 5, buying 2 after 5 leaves 5.
    if (static_cast<int>(t) > static_cast<int>(houses->curHigeHouseType)) houses->curHigeHouseType = t;
    store.UpdateInfo(houses, mapId);
    return Develop::Done;
}

HouseResearchRules::Develop HouseResearchRules::DevelopDiamond(int mapId, int branchId, HouseType t,
                                                               HouseType curHigeHouseType) {
    const HouseTypeBaseInfo* row = ModelDataRoot::Instance().GetData<HouseTypeData>().GetHouseTypeBaseInfo(mapId, t);
    if (!row) return Develop::NoRow;
    auto& store = UserDataRoot::Instance().GetData<UserAllHouseData>();
    auto houses = store.GetInfo(mapId);
    if (IsDeveloped(*houses, t)) return Develop::AlreadyDeveloped;
    const int price = DiamondPrice(*row, curHigeHouseType);
    // The balance is tested first, so the game record below is written only for a price the player
    // can pay.
    if (ResSpend::Res().Diamond < price) {
        WindowTools::Toast(LanguageDefine::MainNoDiamond);
        return Develop::Short;
    }
    CommonTool::NormalGameRecord("DiaC_{0}_DRoom_{1}", price, ToName(t));
    ResSpend::SpendDiamond(price);
    houses->DevelopedHouseType_List.push_back(t);
    // The values below use the stored highest type, not the one passed in for the price, and a
    // diamond purchase leaves it unchanged.
    const HouseType high = houses->curHigeHouseType;
    const HouseTypeBaseInfo* h = RowOf(mapId, high);
    auto info = std::make_shared<UserDiamondHouseTypeInfo>(branchId, t);
    info->Addition = EquationTools::GetDiamHouseTypeBaseAddition(row->Addition, high, h ? h->Addition : 0.0f).value_or(0.0f);
    info->UpdExtAddition =
        EquationTools::GetDiamHouseTypeBaseUpdExtAdd(row->UpdExtAddition, high, h ? h->UpdExtAddition : 0.0f).value_or(0.0f);
    const IdleNum* own = row->UpdExtBaseValue.empty() ? nullptr : &row->UpdExtBaseValue.front();
    const IdleNum* highBase = h && !h->UpdExtBaseValue.empty() ? &h->UpdExtBaseValue.front() : nullptr;
    info->UpdExtBaseValue = std::make_shared<IdleNum>(
        EquationTools::GetDiamHouseTypeBaseUpdGold(own ? *own : IdleNum::zero, high, highBase ? *highBase : IdleNum::zero)
            .value_or(IdleNum::zero));
    houses->UserDiamondHouseTypeInfo_List.push_back(info);
    store.UpdateInfo(houses, mapId);
    return Develop::Done;
}

bool HouseResearchRules::CanBuildWith(int mapId, HouseType t) {
    auto houses = UserDataRoot::Instance().GetData<UserAllHouseData>().GetInfo(mapId);
    return houses && IsDeveloped(*houses, t);
}
