/*
 * Lays out the branch map: the items are collected once on awake, the grid is scaled to the screen
 * height on enable, and SetInfo gives the items their faces and click actions. SetInfo works by
 * elimination on its own copy of the table rows. Opened branches and the branches on offer are
 * taken out first, and what remains is shown locked, so the order of its steps matters. Rows and
 * items meet through the item's object name.
 */
#include "screens/main/MapBranchView.h"

#include <algorithm>

#include "data/records/UserBanchInfo.h"
#include "data/records/UserMapInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserResData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "screens/main/MapBranchControl.h"
#include "screens/main/MapBranchItem.h"
#include "uikit/view/UIManager.h"

using namespace Nq::Game::Data;

void MapBranchView::onViewAwake() {
    SetViewControl(std::make_unique<MapBranchControl>(this));
    go_Grid = FindWidgetObject("BG/Scroll/Grid");
    if (auto* grid = go_Grid.get()) {
        TesselEngine::Transform* t = grid->transform();
        // The grid's first child is its head, not an item; the garden button sits among them.
        for (int i = 1; i < t->childCount(); ++i)
            if (auto* item = t->GetChild(i)->gameObject()->GetComponent<MapBranchItem>()) mapBranchItemList.push_back(item);
    }
    m_Widgets.AddButton("Exit", FindWidget<TesselEngine::Button>("BG/Exit"));
    m_Widgets.AddButton("Ant", FindWidget<TesselEngine::Button>("BG/Ant"));
    m_Widgets.AddButton("Garden", FindWidget<TesselEngine::Button>("BG/Scroll/Grid/Garden"));
}

void MapBranchView::onViewEnable() {
    auto* grid = go_Grid.get();
    UIManager* ui = UIManager::Instance();
    if (!grid || !ui) return;
    auto* gridRect = grid->GetComponent<TesselEngine::RectTransform>();
    TesselEngine::Transform* parent = ui->gameObject()->transform()->parent();
    auto* parentRect = parent ? parent->gameObject()->GetComponent<TesselEngine::RectTransform>() : nullptr;
    // A grid without height yet would divide by zero below, so the scale is left as it is.
    if (!gridRect || !parentRect || gridRect->rect().height <= 0.0f) return;
    // Fits the grid into the parent's height less 150: a parent of 1650 and a grid of 1000 give
    // (1650 - 150) / 1000 = 1.5. A parent of 150 or less gives no positive scale and is ignored.
    const float s = (parentRect->rect().height - 150.0f) / gridRect->rect().height;
    if (s > 0.0f) grid->transform()->SetLocalScale(TesselEngine::Vector3(s, s, 1.0f));
}

void MapBranchView::ButtonAddAction(const std::string& name, std::function<void()> action) {
    m_Widgets.ButtonAddAction(name, std::move(action));
}

MapBranchItem* MapBranchView::ItemOf(const MapBranchBaseInfo& row) const {
    // Items are found by their name, which is their branch; a table row without an item of its
    // own in the grid has no face rather than taking another branch's.
    const std::string name = std::to_string(row.MapId) + "-" + std::to_string(row.BranchId);
    // Map 2, branch 3 looks for "2-3", without padding. References whose item is gone are passed
    // over, and the first match wins.
    for (const auto& ref : mapBranchItemList)
        if (MapBranchItem* item = ref.get(); item && item->gameObject()->name() == name) return item;
    return nullptr;
}

void MapBranchView::SetInfo(std::vector<MapBranchBaseInfo> rows, const UserMapInfos& userMapInfos,
                            BranchAction switchAction, BranchAction unlockAction) {
    auto res = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1);
    const int medals = res ? res->MedalNum : 0;
    // Finds a row and removes it from rows, so each later step sees only what is still undecided.
    // The row is copied before erase, which invalidates the iterator; asking again for a row
    // already taken gives nothing.
    auto take = [&](int mapId, int branchId) -> std::optional<MapBranchBaseInfo> {
        for (auto it = rows.begin(); it != rows.end(); ++it)
            if (it->MapId == mapId && it->BranchId == branchId) {
                MapBranchBaseInfo r = *it;
                rows.erase(it);
                return r;
            }
        return std::nullopt;
    };
    // Every row of the table, for the rule below on the first branch of a new map.
    const std::vector<MapBranchBaseInfo> all = rows;
    auto offer = [&](const MapBranchBaseInfo& next) {
        MapBranchItem* item = ItemOf(next);
        if (!item) return;
        item->Init();
        const int m = next.MapId, br = next.BranchId;
        // The action outlives this call, so it holds copies of the callback and the two ids
        // instead of references to next. It is attached for both faces, so a tap while the medals
        // are short reaches unlockAction too.
        item->AddListener([unlockAction, m, br] {
            if (unlockAction) unlockAction(m, br);
        });
        // Having exactly the price is enough: with a price of 50, 49 medals show Unlocking and 50
        // show Unlock.
        if (medals < next.UnlockResNum)
            item->SetMapBranchItemUnlocking(true, next.UnlockResNum);
        else
            item->SetMapBranchItemUnlock(true, next.UnlockResNum);
    };
    // 1.
    for (const auto& map : userMapInfos.UserMapInfo_List) {
        if (!map) continue;
        for (const auto& b : map->CurOpenBranchs) {
            if (!b) continue;
            auto row = take(b->MapId, b->BranchId);
            // A recorded branch that the table does not have gets no face.
            if (!row) continue;
            if (MapBranchItem* item = ItemOf(*row)) {
                item->Init();
                const int m = row->MapId, br = row->BranchId;
                item->AddListener([switchAction, m, br] {
                    if (switchAction) switchAction(m, br);
                });
                item->SetMapBranchItemMap(b->BranchId);
            }
        }
        // Relies on branch numbers running from 1 without gaps: with branches 1 and 2 open the
        // size is 2, so branch 3 is offered. When the last one is open there is no such row and
        // nothing is offered.
        auto next = take(map->MapId, static_cast<int>(map->CurOpenBranchs.size()) + 1);
        if (next) offer(*next);
    }
    // A map that has no record yet is reached through its first branch, offered as the next branch
    // once every branch of the map before it is open (until then it shows locked, below).
    for (int m = 2;; ++m) {
        const auto first = std::find_if(all.begin(), all.end(),
                                        [m](const MapBranchBaseInfo& r) { return r.MapId == m && r.BranchId == 1; });
        if (first == all.end()) break;
        // A map with a record already had its next branch offered in the loop above.
        if (userMapInfos.GetUserMapInfo(m)) continue;
        // Rows of other maps pass at once, so only the branches of map m - 1 decide. This reads
        // all and not rows, from which the opened branches are already gone.
        const bool previousOpen = std::all_of(all.begin(), all.end(), [&](const MapBranchBaseInfo& r) {
            return r.MapId != m - 1 || userMapInfos.GetUserBanchInfo(r.MapId, r.BranchId) != nullptr;
        });
        // The search ends at the first map without a record, whether or not it can be offered, so
        // at most one new map is on offer.
        if (!previousOpen) break;
        if (auto row = take(m, 1)) offer(*row);
        break;
    }
    // 2.
    for (const auto& row : rows) {
        // A second table row for an opened branch would still be here, and must not turn its item
        // back to locked.
        if (userMapInfos.GetUserBanchInfo(row.MapId, row.BranchId)) continue;
        if (MapBranchItem* item = ItemOf(row)) {
            item->Init();
            item->SetMapBranchItemLock();
        }
    }
}
