#pragma once
// The garden of a map: the kinds of item and the purchase steps that place their models.
#include <string>
#include <string_view>
#include <vector>

#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"
#include "data/persist/FixedBaseInfo.h"
#include "data/persist/JsonField.h"
#include "data/persist/RowSearch.h"

// One purchase step. This row type lives in the global namespace.
struct GardenSeqBaseInfo {
    int MapId = 0;
    int BranchId = 0;
    int SeqId = 0;
    int ItemId = 0;
    // Steps that must have been bought first; 0 entries are ignored.
    std::vector<int> UnlockPrepIds;
    std::string ModelPath;
    Nq::Game::Data::GameResType BuyNeedResType = Nq::Game::Data::GameResType::Gold;
    int DiamondBuyPiece = 0;
    NQ::Core::Num::IdleNum BuyPiece;
    NQ::Core::Num::IdleNum AddEarn;
};
TW_DATA_FIELDS(GardenSeqBaseInfo, MapId, BranchId, SeqId, ItemId, UnlockPrepIds, ModelPath, BuyNeedResType,
               DiamondBuyPiece, BuyPiece, AddEarn)

namespace Nq::Game::Data {

struct GardenItemBaseInfo {
    int MapId = 0;
    int ItemId = 0;
    GardenItemType ItemType = GardenItemType::House;
    int NameId = 0;
    std::string Desc;
    int MaxBuyNum = 0;
    // Index = branch - 1: purchases that come with each branch.
    std::vector<int> BranchAddNum;
    // Index = purchase count: SeqId of the step the next purchase buys.
    std::vector<int> ItemSeqIds;

    // Bounds-checked: the step of the purchase after `buyCount` purchases, or null.
    const int* GetItemSeqId(int buyCount) const { return At(ItemSeqIds, buyCount); }
};
TW_DATA_FIELDS(GardenItemBaseInfo, MapId, ItemId, ItemType, NameId, Desc, MaxBuyNum, BranchAddNum, ItemSeqIds)

class GardenBaseInfo : public FixedBaseInfo {
public:
    static constexpr std::string_view kTypeName = "GardenBaseInfo";
    static constexpr std::string_view kFullName = "Nq.Game.Data.GardenBaseInfo";

    int MapId = 0;
    std::vector<::GardenSeqBaseInfo> GardenSeqBaseInfo_List;
    std::vector<GardenItemBaseInfo> GardenItemBaseInfo_List;

    const GardenItemBaseInfo* GetGardenItemBaseInfo(int itemId) const {
        return FindFirst(GardenItemBaseInfo_List, [&](const GardenItemBaseInfo& r) { return r.ItemId == itemId; });
    }
    std::vector<const GardenItemBaseInfo*> GetItemBaseInfoByType(GardenItemType itemtype) const {
        return FindAll(GardenItemBaseInfo_List, [&](const GardenItemBaseInfo& r) { return r.ItemType == itemtype; });
    }
    const ::GardenSeqBaseInfo* GetGardenSeqBaseInfo(int SeqId) const {
        return FindFirst(GardenSeqBaseInfo_List, [&](const ::GardenSeqBaseInfo& r) { return r.SeqId == SeqId; });
    }
};
TW_DATA_FIELDS(GardenBaseInfo, MapId, GardenSeqBaseInfo_List, GardenItemBaseInfo_List)

} // namespace Nq::Game::Data
