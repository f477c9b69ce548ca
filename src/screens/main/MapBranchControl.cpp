/*
 * Runs the map branch window, where the player unlocks branches and switches between them.
 * Enabling it calls UpdatePanel, which gives the view the rows and the two callbacks that lead
 * back to UnlockClickAction and SwitchClickAction. An unlock refreshes the open panel, while a
 * switch closes the window and asks for the Main tab. The control keeps no data of its own: each
 * action reads the stores again, and other screens are reached by posted messages.
 */
#include "screens/main/MapBranchControl.h"

#include <any>

#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserMapInfos.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/stores/UserData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserShopData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "data/tables/MapBranchData.h"
#include "engine/object/Object.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/popup/PopViewInfo.h"
#include "uikit/view/UILayerType.h"
#include "uikit/view/UIManager.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"
#include "world/GameManager.h"

using namespace Nq::Game::Data;

namespace {
// The any holds a MainMenuViewTipType, so a receiver must cast to exactly that type; std::any_cast
// to int would fail.
void PostTab(MainMenuViewTipType tab, int what) { ResSpend::Post(MessageFactory::CreateMessage(what, std::any(tab))); }
// Searched for on each call and not kept, so no stale pointer can remain; callers skip their step
// on null.
Nq::Game::GameManager* Gm() { return TesselEngine::Object::FindObjectOfType<Nq::Game::GameManager>(); }
}  // namespace

// The lambdas hold a bare this, so the control has to live as long as the buttons can call them.
void MapBranchControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    GetInterface()->ButtonAddAction("Ant", [this] { AntClickAction(); });
    GetInterface()->ButtonAddAction("Garden", [this] { GardenClickAction(); });
}

void MapBranchControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    UpdatePanel();
    // Paired with the reset message in onViewControlDisable; a change to one needs the same change
    // to the other.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Change_Game_Res_View_Layer_Msg,
                                                 std::any(UILayerType::UILT_TipView)));
}

void MapBranchControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // Posted on every disable, whatever closed the window, so the Waiter unlock does not hang on a
    // particular button.
    PostTab(MainMenuViewTipType::Waiter, GameMessageDefine::Unlock_Main_Menu_Msg);
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Close_Map_Branch_View_Msg));
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Reset_Game_Res_View_Layer_Msg));
}

// Without map records the method returns early and the view keeps the rows it had.
void MapBranchControl::UpdatePanel() {
    auto maps = UserDataRoot::Instance().GetData<UserMapData>().GetInfo(-1);
    if (!maps) return;
    std::vector<MapBranchBaseInfo> rows = ModelDataRoot::Instance().GetData<MapBranchData>().GetSortInfo();
    // The rows are this method's own copy and can be moved into the view; the map and branch
    // numbers come back through the callbacks.
    GetInterface()->SetInfo(std::move(rows), *maps, [this](int m, int b) { SwitchClickAction(m, b); },
                            [this](int m, int b) { UnlockClickAction(m, b); });
}

// The tap is recorded first, even if the window is already closed; the check then keeps a second
// tap from closing it again.
void MapBranchControl::ExitClickAction() {
    CommonTool::NormalGameRecord("Branch_close");
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    WindowTools::CloseView(GetInterface()->GetView());
}

void MapBranchControl::AntClickAction() {
    CommonTool::NormalGameRecord("Distribute_click");
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // Starts as null and is tested after GetView, so a view that could not be had is simply not
    // shown.
    TesselEngine::GameObject* view = nullptr;
    ui->GetView("Prefab/UI/MainScene", "AntDistributionView", view, true);
    if (view) ui->ShowView(view);
}

// Only posts the request for the tab; the window is not closed here.
void MapBranchControl::GardenClickAction() { PostTab(MainMenuViewTipType::Garden, GameMessageDefine::Main_Menu_Change_Msg); }

// A medal count equal to the cost is enough: at a cost of 50, 50 medals go on and 49 get the
// toast. The count is only compared here, not reduced. A missing row or missing resource record
// ends the tap without a message.
void MapBranchControl::UnlockClickAction(int mapId, int branchId) {
    const MapBranchBaseInfo* row = ModelDataRoot::Instance().GetData<MapBranchData>().GetBranchBaseInfo(mapId, branchId);
    auto res = UserDataRoot::Instance().GetData<UserResData>().GetInfo(-1);
    if (!row || !res) return;
    // 2.
    if (res->MedalNum < row->UnlockResNum) {
        WindowTools::Toast(1700);
        return;
    }
    // 3.
    if (auto* gm = Gm()) gm->UnlockMapBranch(mapId, branchId);
    // 4.
    if (branchId == 3) CommonTool::NormalGameRecord("Branch_3_unlock");
    if (branchId == 2) CommonTool::NormalGameRecord("Branch_2_unlock");
    // 5.
    UpdatePanel();
}

// Saves the gift in the shop record before queueing its window, so the window never announces a
// gift that is not stored. Without a shop record nothing is offered.
void MapBranchControl::OfferStageGift() {
    auto& shopStore = UserDataRoot::Instance().GetData<UserShopData>();
    auto shop = shopStore.GetInfo(-1);
    if (!shop) return;
    auto gift = std::make_shared<UserStageGiftInfo>(8);
    shop->UserStageGiftInfoList.push_back(gift);
    shopStore.UpdateInfo(shop, -1);
    // The list and the parameters share one gift object, so a change through either is seen by
    // both.
    PlayerprefsDic param{{"UserStageGiftInfo", gift}};
    PlayerprefsMg::Set(PlayerprefsStr::STAGE_GIFT_VIEW_INFO, param);
    // The priority follows the gift's id: an id of 2 would give 5. The key and parameters are the
    // ones just stored with PlayerprefsMg.
    auto pop = std::make_shared<PopViewInfo>(static_cast<PopViewPriority>(gift->GiftId + 3), "Prefab/UI/MainScene",
                                             "StageGiftView", PlayerprefsStr::STAGE_GIFT_VIEW_INFO, param);
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, std::any(PopViewInfoPtr(pop))));
}

// Switches the map first, then closes the window and asks for the Main tab. Map 2 with branch 3 is
// recorded as "2-3".
void MapBranchControl::SwitchClickAction(int mapId, int branchId) {
    // 1.
    CommonTool::NormalGameRecord("BranchSelect_{0}", std::to_string(mapId) + "-" + std::to_string(branchId));
    // 2.
    if (auto* gm = Gm()) gm->SwitchMapBranch(mapId, branchId);
    // 3.
    auto& userStore = UserDataRoot::Instance().GetData<UserData>();
    if (auto info = userStore.GetInfo(-1)) {
        if (!info->StageGiftBranch2) {
            info->StageGiftBranch2 = true;
            userStore.UpdateInfo(info, -1);
            OfferStageGift();
        }
        if (!info->StageGiftBranch3) {
            info->StageGiftBranch3 = true;
            userStore.UpdateInfo(info, -1);
            OfferStageGift();
        }
    }
    // 4.
    if (WindowTools::IsOpen(GetInterface()->GetView())) WindowTools::CloseView(GetInterface()->GetView());
    // Posted last and outside the check, so the Main tab is asked for even if the window was
    // already closed.
    PostTab(MainMenuViewTipType::Main, GameMessageDefine::Main_Menu_Change_Msg);
}
