#pragma once
// One room of a map: its type, level and prices, its rent and what waits to be collected,
// and its upgrade tracks. The Real getters turn the stored base prices into what the
// player pays and what the room earns.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/num/IdleNum.h"
#include "core/save/SaveClass.h"
#include "data/tables/DataEnums.h"
#include "data/records/UserHouseLevel.h"
#include "data/records/UserHouseStatus.h"
#include "data/records/UserHouseUpgradeInfo.h"

namespace Nq::Game::Data {

struct HouseBaseInfo;
struct HouseTypeBaseInfo;
struct MapBranchBaseInfo;
class UserHouseInfos;

class UserHouseInfo {
public:
    using IdleNumPtr = std::shared_ptr<NQ::Core::Num::IdleNum>;

    int MapId = 0;
    int BranchId = 0;
    int HouseId = 0;
    int NumHouseId = 0;
    int HouseTypeNameNo = 0;
    HouseType CurHouseType = HouseType::HouseType_CG;
    int CurLevel = 1;
    IdleNumPtr CurHouseUpgradeGold = Zero();
    IdleNumPtr NextHouseUpgradeGold = Zero();
    IdleNumPtr CurHouseRentGold = Zero();
    IdleNumPtr NextHouseRentGold = Zero();
    UserHouseLevel CurHouseLevel = UserHouseLevel::UHL_None;
    UserHouseStatus HouseStatus = UserHouseStatus::UHS_UnLock;
    int CurGoldNum = 0;
    IdleNumPtr AccRentGold = Zero();
    IdleNumPtr AccAnimalRentGold = Zero();
    IdleNumPtr AccDoubleRentGold = Zero();
    IdleNumPtr AccAnimalDoubleRentGold = Zero();
    std::vector<std::shared_ptr<UserHouseUpgradeInfo>> UserHouseUpgradeInfo_List;
    int CurDaimondNum = 0;
    int CurSpawneDaimondCount = 0;
    int CurAdUpgradeCount = 0;
    int CurDustNum = 0;
    std::int64_t ProRentHouseTime = 0;
    int CurBuildAdPlayCount = 0;

    UserHouseInfo() = default;
    explicit UserHouseInfo(const HouseBaseInfo& houseBaseInfo);

    bool IsOpen() const { return static_cast<int>(CurHouseLevel) >= 0; }
    // The Price track's MaxLevel, or 50 before the room has tracks.
    int MaxLevel() const;
    // The first track of a type, or null.
    UserHouseUpgradeInfo* GetUpgradeInfo(HouseUpgradeType type) const;

    // Prices and rents in force. A room whose type, branch or diamond-type entry is missing
    // logs the miss and reads zero. The room's map record comes from UserRecordSources
    // unless given.
    NQ::Core::Num::IdleNum RealCurUpgradeGold(const UserHouseInfos* owner = nullptr) const;
    NQ::Core::Num::IdleNum RealNextUpgradeGold(const UserHouseInfos* owner = nullptr) const;
    NQ::Core::Num::IdleNum RealCurRentGold(const UserHouseInfos* owner = nullptr) const;
    NQ::Core::Num::IdleNum RealNextRentGold(const UserHouseInfos* owner = nullptr) const;

    // Brings the Movemont track to `level`. Refused (logged, room unchanged) for a level
    // below 1 or above the track's MaxLevel, or when a configuration row is missing.
    bool SetMovemontInfo(int level, const UserHouseInfos* owner = nullptr);

    // The room's rent and upgrade-price factors and the rows they come from.
    struct Factors {
        float rent = 0;
        float upgrade = 0;
        const HouseTypeBaseInfo* type = nullptr;
        const MapBranchBaseInfo* branch = nullptr;
    };
    std::optional<Factors> GetFactors(const UserHouseInfos* owner = nullptr) const;

    static const SaveClass<UserHouseInfo>& SaveClassInfo();

private:
    static IdleNumPtr Zero() { return std::make_shared<NQ::Core::Num::IdleNum>(); }
    NQ::Core::Num::IdleNum Scaled(const IdleNumPtr& base, bool upgrade, const UserHouseInfos* owner) const;
};

} // namespace Nq::Game::Data
