/*
 * Decides what the garden catalogue shows and carries out its purchases on the player's records.
 * State, FocusItem and PressItem only read: they judge an item by its count, its branch, its
 * earlier steps and its price. Purchase pays and then lets Advance record the step, move the item
 * on and update the garden store. The gift methods work from the length of the list of bought
 * steps that Advance extends, so they are to be asked after a purchase.
 */
#include "windows/garden/GardenCatalogueRules.h"

#include <cmath>

#include "core/num/IdleNum.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserGardenItemInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserMapData.h"
#include "data/tables/GardenData.h"
#include "world/common/ResSpend.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

namespace {

// The live records when none are given: the map's garden and the opened branches.
const UserGardenInfo* GardenOf(const UserGardenItemInfo& item, const UserGardenInfo* garden) {
    return garden ? garden : UserDataRoot::Instance().GetData<UserGardenData>().GetInfo(item.MapId).get();
}

const UserMapInfos* MapsOr(const UserMapInfos* maps) {
    return maps ? maps : UserDataRoot::Instance().GetData<UserMapData>().GetInfo(-1).get();
}

bool OnSale(const UserGardenItemInfo& item, const UserGardenInfo* garden, const UserMapInfos* maps) {
    return item.CurBuyNum < item.MaxBuyNum && item.IsCanBuy(maps) && item.IsCanUnlock(garden);
}

// A missing price counts as zero, so such an item goes ahead of dearer ones in FocusItem.
IdleNum Price(const UserGardenItemInfo& item) {
    return item.CurBuyPiece ? *item.CurBuyPiece : IdleNum::zero;
}

}  // namespace

ItemShowState GardenCatalogueRules::State(const UserGardenItemInfo& item, const UserGardenInfo* garden,
                                          const UserMapInfos* maps) {
    if (item.CurBuyNum == item.MaxBuyNum) return ItemShowState::SellOut;
    // The branch is judged before the earlier steps, so an item that fails both tests is shown as
    // waiting for its branch.
    if (item.IsCanBuy(MapsOr(maps)))
        return item.IsCanUnlock(GardenOf(item, garden)) ? ItemShowState::CanBuy : ItemShowState::UnCanUnlock;
    return ItemShowState::UnCanBuy;
}

UserGardenItemInfo* GardenCatalogueRules::FocusItem(const UserGardenInfo* garden, const UserMapInfos* maps) {
    if (!garden) return nullptr;
    maps = MapsOr(maps);
    UserGardenItemInfo* best = nullptr;
    for (const auto& item : garden->UserGardenItemInfo_List) {
        if (!item || item->BuyNeedResType != GameResType::Gold || !OnSale(*item, garden, maps)) continue;
        // Strictly cheaper: on a tie the earlier item stays.
        if (!best || Price(*item) < Price(*best)) best = item.get();
    }
    return best;
}

// With 500 of blocks before, index 7 and a grid of 3000, the item is in row 2, so the offset is 2
// * 388 - 388 = 388 and the result 888, below the upper limit of 1706.3. Index 0 of the first
// block gives -388 and is raised to 0. A grid of 1000 has an upper limit of -293.7, which the last
// line lifts back to 0.
float GardenCatalogueRules::GridPosition(float blocksBefore, int index, float gridHeight) {
    const float offset =
        index >= 0 ? static_cast<float>(index / kColumns) * kRowHeight - kRowHeight : -2.0f * kRowHeight;
    const float upper = gridHeight - kVisibleHeight;
    float y = blocksBefore + offset;
    if (y < 0.0f)
        y = 0.0f;
    else if (y > upper)
        y = upper;
    // A grid shorter than the visible list has nothing to scroll: it stays at its top.
    return y < 0.0f ? 0.0f : y;
}

float GardenCatalogueRules::ScrollSeconds(float from, float to) {
    // The distance is taken without its sign, so scrolling up or down by 1500 takes 1.5 seconds
    // either way.
    return std::fabs(to - from) / kScrollSpeed;
}

GardenCatalogueRules::Press GardenCatalogueRules::PressItem(const UserGardenItemInfo& item, const UserResInfo& res) {
    if (item.CurBuyNum >= item.MaxBuyNum) return Press::Nothing;
    switch (item.BuyNeedResType) {
        case GameResType::Gold:
            return (res.Gold ? *res.Gold : IdleNum::zero) >= Price(item) ? Press::OpenPanel : Press::ShortGold;
        case GameResType::Diamond:
            return res.Diamond >= item.CurDiamondBuyPiece ? Press::OpenPanel : Press::ShortDiamond;
        default:
            return Press::Nothing;
    }
}

GardenCatalogueRules::Buy GardenCatalogueRules::Purchase(UserGardenInfo& garden, UserGardenItemInfo& item) {
    if (item.CurBuyNum >= item.MaxBuyNum) return Buy::Nothing;
    auto& table = ModelDataRoot::Instance().GetData<GardenData>();
    const GardenItemBaseInfo* row = table.GetGardenItemBaseInfo(item.MapId, item.ItemId);
    // Looked up before paying, although Advance does it again: otherwise a missing row would cost
    // the player the price and give no step.
    if (!row) return Buy::Nothing;
    // 1. Paid first: a price that cannot be met changes nothing.
    switch (item.BuyNeedResType) {
        case GameResType::Diamond:
            if (!ResSpend::SpendDiamond(item.CurDiamondBuyPiece)) return Buy::Short;
            break;
        case GameResType::Gold:
            if (!ResSpend::SpendGold(Price(item))) return Buy::Short;
            break;
        default:
            return Buy::Nothing;
    }
    // 2.
    Advance(garden, item);
    // Advance's result is not needed, as both of its reasons to refuse were ruled out above.
    return Buy::Bought;
}

bool GardenCatalogueRules::Advance(UserGardenInfo& garden, UserGardenItemInfo& item) {
    if (item.CurBuyNum >= item.MaxBuyNum) return false;
    auto& table = ModelDataRoot::Instance().GetData<GardenData>();
    const GardenItemBaseInfo* row = table.GetGardenItemBaseInfo(item.MapId, item.ItemId);
    if (!row) return false;
    // The bought step must be recorded before SetBuyNum, because CurSeqId is read again after it
    // to find the next step's price.
    garden.UnlockGardenSeq_List.push_back(item.CurSeqId);
    item.SetBuyNum(*row, item.CurBuyNum + 1);
    // Without a row for that step the item keeps the price it had.
    if (const ::GardenSeqBaseInfo* step = table.GetGardenSeqBaseInfo(item.MapId, item.CurSeqId)) item.SetPiece(*step);
    auto& store = UserDataRoot::Instance().GetData<UserGardenData>();
    // The store is given its own record of the map, so `garden` is expected to be that live record
    // and not a copy.
    store.UpdateInfo(store.GetInfo(item.MapId), item.MapId);
    return true;
}

int GardenCatalogueRules::GiftsEarned(const UserGardenInfo& garden) {
    // Whole division drops the started stage: 29 steps give 0 gifts, 30 give 1 and 65 give 2.
    return static_cast<int>(garden.UnlockGardenSeq_List.size() / kStepsPerGift);
}

bool GardenCatalogueRules::TakeGiftDue(UserInfo& user, const UserGardenInfo& garden) {
    const int earned = GiftsEarned(garden);
    if (user.StageGiftGardenNum >= earned) return false;
    // The count jumps to the full number earned. With 0 taken and 65 steps bought it becomes 2 in
    // one call, and the next call returns false.
    user.StageGiftGardenNum = earned;
    return true;
}
