#pragma once
// One garden item: purchases made and possible, and the step, branch and price of the next
// purchase.
#include <memory>

#include "core/num/IdleNum.h"
#include "core/save/SaveClass.h"
#include "data/tables/DataEnums.h"

struct GardenSeqBaseInfo;

namespace Nq::Game::Data {

struct GardenItemBaseInfo;
class UserGardenInfo;
class UserMapInfos;

class UserGardenItemInfo {
public:
    int MapId = 0;
    int ItemId = 0;
    GardenItemType ItemType = GardenItemType::House;
    int CurBuyNum = 0;
    int MaxBuyNum = 0;
    int CurSeqId = 0;
    int CurBranchId = 0;
    GameResType BuyNeedResType = GameResType::Gold;
    int CurDiamondBuyPiece = 0;
    std::shared_ptr<NQ::Core::Num::IdleNum> CurBuyPiece = std::make_shared<NQ::Core::Num::IdleNum>();
    std::shared_ptr<NQ::Core::Num::IdleNum> CurAddEarn = std::make_shared<NQ::Core::Num::IdleNum>();

    UserGardenItemInfo() = default;
    // Copies the row's ids and limit and sets the purchase count to 0; the maker then calls
    // SetPiece with the step of CurSeqId.
    explicit UserGardenItemInfo(const GardenItemBaseInfo& gardenItemBaseInfo);

    // The purchase count and the step and branch of the next purchase. A negative count is
    // refused; a step list too short for the count logs and keeps the step as it was.
    bool SetBuyNum(const GardenItemBaseInfo& gardenItemBaseInfo, int buyNum);
    void SetPiece(const ::GardenSeqBaseInfo& gardenSeqBaseInfo);
    // Every non-zero prerequisite step of CurSeqId has been bought (the map's garden record
    // from UserRecordSources unless given). False when the step row or record is missing.
    bool IsCanUnlock(const UserGardenInfo* garden = nullptr) const;
    // The branch of the next purchase is open on the map.
    bool IsCanBuy(const UserMapInfos* maps = nullptr) const;

    static const SaveClass<UserGardenItemInfo>& SaveClassInfo();
};

} // namespace Nq::Game::Data
