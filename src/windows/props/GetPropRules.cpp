/*
 * Works out the panel's size and opens the props received window, handing it the props over the
 * board.
 */
#include "windows/props/GetPropRules.h"

#include "data/tables/ShopBaseInfos.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/view/UIManager.h"

TesselEngine::Vector2 GetPropRules::PanelSize(int propCount) {
    if (propCount <= kColumns) return {1080.0f, 700.0f};
    const int rows = (propCount - 1) / kColumns + 1;
    // Three rows give 500 + 200 * 3 = 1100. One row would give 700, the fixed height above, so the
    // steps are even.
    return {1080.0f, 500.0f + 200.0f * static_cast<float>(rows)};
}

void GetPropRules::Show(const Nq::Game::Data::GiftBagBaseInfo& bag, int mapId) {
    Show(bag.PropIds, bag.PropNums, mapId);
}

void GetPropRules::Show(const std::vector<int>& propIds, const std::vector<int>& propNums, int mapId) {
    // Set before the window is shown, because its controller reads the board on being enabled.
    PlayerprefsMg::Set(PlayerprefsStr::GET_PROPS_VIEW_INFO,
                       PlayerprefsDic{{"List_propID", propIds}, {"List_number", propNums}, {"mapID", mapId}});
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    TesselEngine::GameObject* view = nullptr;
    ui->GetView("Prefab/UI/MainScene", "GetPropView", view, true);
    if (view) ui->ShowView(view);
}
