/*
 * Works out a room's scaled prices and rents and moves its Movemont upgrade track to a given
 * level. The room stores unscaled gold amounts; GetFactors finds the multipliers of its type and
 * branch, and Scaled applies them whenever one of the Real getters is called. SetMovemontInfo uses
 * the same factors but stores its results in the track, so a later change of factors shows there
 * only after another call. Callers may pass the map's UserHouseInfos as owner; otherwise it is
 * looked up when a diamond room needs it.
 */
#include "data/records/UserHouseInfo.h"

#include <algorithm>
#include <cmath>

#include "core/num/IdleNumSave.h"
#include "data/tables/HouseBaseInfos.h"
#include "data/tables/HouseData.h"
#include "data/tables/HouseTypeData.h"
#include "data/tables/MapBranchData.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserHouseInfos.h"
#include "data/persist/UserRecordSources.h"
#include "data/persist/UserSaveEnums.h"
#include "engine/base/Debug.h"

namespace Nq::Game::Data {

using NQ::Core::Num::IdleNum;

// Sets the three ids; the other members keep their defaults, the room type and upgrade tracks
// among them.
UserHouseInfo::UserHouseInfo(const HouseBaseInfo& houseBaseInfo)
    : MapId(houseBaseInfo.MapId), BranchId(houseBaseInfo.BranchId), HouseId(houseBaseInfo.HouseId) {}

int UserHouseInfo::MaxLevel() const {
    const UserHouseUpgradeInfo* price = GetUpgradeInfo(HouseUpgradeType::Price);
    // The Price track sets the room's limit; 50 is used while the room has no such track.
    return price ? price->MaxLevel : 50;
}

UserHouseUpgradeInfo* UserHouseInfo::GetUpgradeInfo(HouseUpgradeType type) const {
    for (const auto& t : UserHouseUpgradeInfo_List)
        if (t && t->HouseUpgradeType == type) return t.get();
    return nullptr;
}

std::optional<UserHouseInfo::Factors> UserHouseInfo::GetFactors(const UserHouseInfos* owner) const {
    auto& root = ModelDataRoot::Instance();
    Factors f;
    f.type = root.GetData<HouseTypeData>().GetHouseTypeBaseInfo(MapId, CurHouseType); // logs a miss
    f.branch = root.GetData<MapBranchData>().GetBranchBaseInfo(MapId, BranchId);
    if (!f.branch)
        TesselEngine::Debug::LogError(fmt::format("获取分店信息错误 ： 地图[{0}]  分店编号[{1}]", MapId, BranchId));
    if (!f.type || !f.branch) return std::nullopt;
    // A diamond type takes its factors from the researched record of this branch, other types from
    // the table row. Only the diamond case needs owner, and without a record for the type there
    // are no factors at all.
    if (f.type->GameResType == GameResType::Diamond) {
        if (!owner) owner = UserRecordSources::GetHouseInfos(MapId);
        const UserDiamondHouseTypeInfo* diamond = owner ? owner->GetUserDiamondHouseTypeInfo(BranchId, CurHouseType) : nullptr;
        if (!diamond) {
            TesselEngine::Debug::LogError(fmt::format("获取单个房间信息错误 ： 地图[{0}]  分店编号[{1}]  房间类型[{2}]",
                                                      MapId, BranchId, ToName(CurHouseType)));
            return std::nullopt;
        }
        f.rent = diamond->Addition;
        f.upgrade = diamond->UpdExtAddition;
    } else {
        f.rent = f.type->Addition;
        f.upgrade = f.type->UpdExtAddition;
    }
    return f;
}

IdleNum UserHouseInfo::Scaled(const IdleNumPtr& base, bool upgrade, const UserHouseInfos* owner) const {
    auto f = GetFactors(owner);
    // Zero also stands for missing factors or a null base, so a caller cannot tell that from a
    // real amount of 0.
    if (!f || !base) return IdleNum::zero;
    // With a base of 100, a rent factor of 1.5 and a HouseRentRate of 2, the result is 100 * 3 =
    // 300.
    float factor = upgrade ? f->upgrade * f->branch->HouseUpgradeRate : f->rent * f->branch->HouseRentRate;
    return *base * factor;
}

IdleNum UserHouseInfo::RealCurUpgradeGold(const UserHouseInfos* owner) const {
    return Scaled(CurHouseUpgradeGold, true, owner);
}
IdleNum UserHouseInfo::RealNextUpgradeGold(const UserHouseInfos* owner) const {
    return Scaled(NextHouseUpgradeGold, true, owner);
}
IdleNum UserHouseInfo::RealCurRentGold(const UserHouseInfos* owner) const {
    return Scaled(CurHouseRentGold, false, owner);
}
IdleNum UserHouseInfo::RealNextRentGold(const UserHouseInfos* owner) const {
    return Scaled(NextHouseRentGold, false, owner);
}

// Returns false with the tracks untouched when data is missing or the level is out of range. If
// the lookups succeed but the room has no Movemont track, it returns true and changes nothing.
bool UserHouseInfo::SetMovemontInfo(int level, const UserHouseInfos* owner) {
    auto& root = ModelDataRoot::Instance();
    root.GetData<HouseData>().GetHouseBaseInfo(MapId, BranchId, HouseId); // only its miss is logged
    auto f = GetFactors(owner);
    const HouseUpgradeBaseInfo* move = root.GetData<HouseTypeData>().GetHouseUpgradeBaseInfo(MapId, HouseUpgradeType::Movemont);
    if (!f || !move) return false;
    const IdleNum* extBase = f->type->GetUpdExtBaseValue(HouseUpgradeType::Movemont);
    auto refuse = [&](std::string_view what) {
        TesselEngine::Debug::LogError(fmt::format("获取参数信息错误 ： Movemont {0} [{1}]", what, level));
        return false;
    };
    if (!extBase) return refuse("UpdExtBaseValue");

    // Check every track first so that short data leaves the whole room as it was.
    for (const auto& t : UserHouseUpgradeInfo_List) {
        if (!t || t->HouseUpgradeType != HouseUpgradeType::Movemont) continue;
        if (level < 1 || level > std::max(t->MaxLevel, 1)) return refuse("level");
        if (level == 1) {
            if (!move->GetValue(2) || !move->GetCost(2)) return refuse("ValueArr/CostArr");
        } else {
            // Walks the same levels as the update loop below, so the pointers dereferenced there
            // are known to be non-null.
            for (int i = t->CurLevel + 1; i <= level; ++i)
                if (i < t->MaxLevel && (!move->GetValue(i + 1) || !move->GetCost(i + 1)))
                    return refuse("ValueArr/CostArr");
        }
    }
    for (const auto& t : UserHouseUpgradeInfo_List) {
        if (!t || t->HouseUpgradeType != HouseUpgradeType::Movemont) continue;
        if (level == 1) {
            // Level 1 resets the track to the type's base time; the entries at 2 describe the step
            // to level 2.
            t->CurValue = f->type->BaseMovementTime;
            t->NextUpdRate = f->type->ReduceMovTimeRate + *move->GetValue(2);
            t->NextCost = std::make_shared<IdleNum>(*move->GetCost(2));
        } else {
            // NextUpdRate and NextCost describe the step after the current level, so each pass
            // uses the stored rate before loading the following one. Going from 1 to 3, pass 2
            // applies the rate for 2 and loads the one for 3, then pass 3 applies that and loads 4
            // if 3 is below MaxLevel.
            for (int i = t->CurLevel + 1; i <= level; ++i) {
                float reduced = (1.0f - t->NextUpdRate) * t->CurValue;
                // One decimal, ties to even (the default rounding mode).
                t->CurValue = static_cast<float>(std::nearbyint(static_cast<double>(reduced) * 10.0) / 10.0);
                if (i < t->MaxLevel) {
                    t->NextUpdRate = f->type->ReduceMovTimeRate + *move->GetValue(i + 1);
                    t->NextCost = std::make_shared<IdleNum>(*move->GetCost(i + 1));
                }
            }
        }
        t->CurLevel = level;
        IdleNum cost = t->NextCost ? *t->NextCost : IdleNum::zero;
        // A cost of 100, a base of 20, an upgrade factor of 1.5 and a branch rate of 2 give 120 *
        // 3 = 360. This also runs when level equals CurLevel, which refreshes the price under new
        // factors.
        t->NextPrice = std::make_shared<IdleNum>((cost + *extBase) * (f->upgrade * f->branch->HouseOtherUpgradeRate));
    }
    return true;
}

const SaveClass<UserHouseInfo>& UserHouseInfo::SaveClassInfo() {
    // The upgrade and rent amounts that Scaled reads are registered unscaled, so the Real getters
    // apply the current factors to a loaded room.
    static const SaveClass<UserHouseInfo> d =
        SaveClass<UserHouseInfo>("Nq.Game.Data.UserHouseInfo", SaveLibrary::Game)
            .Field("MapId", &UserHouseInfo::MapId)
            .Field("BranchId", &UserHouseInfo::BranchId)
            .Field("HouseId", &UserHouseInfo::HouseId)
            .Field("NumHouseId", &UserHouseInfo::NumHouseId)
            .Field("HouseTypeNameNo", &UserHouseInfo::HouseTypeNameNo)
            .Field("CurHouseType", &UserHouseInfo::CurHouseType)
            .Field("CurLevel", &UserHouseInfo::CurLevel)
            .Field("CurHouseUpgradeGold", &UserHouseInfo::CurHouseUpgradeGold)
            .Field("NextHouseUpgradeGold", &UserHouseInfo::NextHouseUpgradeGold)
            .Field("CurHouseRentGold", &UserHouseInfo::CurHouseRentGold)
            .Field("NextHouseRentGold", &UserHouseInfo::NextHouseRentGold)
            .Field("CurHouseLevel", &UserHouseInfo::CurHouseLevel)
            .Field("HouseStatus", &UserHouseInfo::HouseStatus)
            .Field("CurGoldNum", &UserHouseInfo::CurGoldNum)
            .Field("AccRentGold", &UserHouseInfo::AccRentGold)
            .Field("AccAnimalRentGold", &UserHouseInfo::AccAnimalRentGold)
            .Field("AccDoubleRentGold", &UserHouseInfo::AccDoubleRentGold)
            .Field("AccAnimalDoubleRentGold", &UserHouseInfo::AccAnimalDoubleRentGold)
            .Field("UserHouseUpgradeInfo_List", &UserHouseInfo::UserHouseUpgradeInfo_List)
            .Field("CurDaimondNum", &UserHouseInfo::CurDaimondNum)
            .Field("CurSpawneDaimondCount", &UserHouseInfo::CurSpawneDaimondCount)
            .Field("CurAdUpgradeCount", &UserHouseInfo::CurAdUpgradeCount)
            .Field("CurDustNum", &UserHouseInfo::CurDustNum)
            .Field("ProRentHouseTime", &UserHouseInfo::ProRentHouseTime)
            .Field("CurBuildAdPlayCount", &UserHouseInfo::CurBuildAdPlayCount);
    return d;
}

} // namespace Nq::Game::Data
