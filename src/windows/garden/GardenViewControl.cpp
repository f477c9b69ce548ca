/*
 * Chooses the map to show, hands its records to the view and turns card presses into purchases.
 * Enabling loads or refreshes the records and binds a message handler, which disabling unbinds. A
 * press on a card that can be bought puts its record in m_CurBuyItemInfo and opens the
 * confirmation; payment waits for the confirm button. That pointer refers to a record of
 * m_UserGardenInfo, so it is reset when another map's info replaces it.
 */
#include "windows/garden/GardenViewControl.h"

#include <algorithm>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/MessageHandlerTable.h"
#include "core/tools/CommonTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserGardenInfo.h"
#include "data/records/UserGardenItemInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/stores/UserData.h"
#include "data/stores/UserGardenData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserShopData.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageDefine.h"
#include "uikit/popup/PopViewInfo.h"
#include "uikit/toast/ToastManager.h"
#include "windows/garden/GardenCatalogueRules.h"
#include "windows/garden/GardenWindowTexts.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using namespace Nq::Game::Data;

// The table is built on the first call and shared by all instances of the handler.
const MessageHandlerTable& GardenViewControl::BindProcesser_GardenViewControl::GetMessageHandlers() const {
    static const MessageHandlerTable table =
        MessageHandlerTable("GardenViewControl+BindProcesser_GardenViewControl")
            .On(GameMessageDefine::Open_Garden_Item_Buy_View, "ReceiveOpenGardenItemBuyView",
                &BindProcesser_GardenViewControl::ReceiveOpenGardenItemBuyView);
    return table;
}

void GardenViewControl::BindProcesser_GardenViewControl::ReceiveOpenGardenItemBuyView(Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
    GardenViewControl* c = m_ViewControl;
    // The pointer is null once the control has been disabled or destroyed, so a message that still
    // arrives is dropped.
    if (!c) return;
    // A purchase hides the content while the view stays open; this brings it back. The cards are
    // refreshed before the list scrolls on to the next item.
    c->GetInterface()->SetViewVisiable(true);
    c->GetInterface()->UpdViewShow();
    c->AutoMoveToItemPos();
}

// Covers a control destroyed without having been disabled. After onViewControlDisable both members
// are empty and nothing is left to do here.
GardenViewControl::~GardenViewControl() {
    if (m_BindProcesser) m_BindProcesser->m_ViewControl = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
}

void GardenViewControl::onViewControlAwake() {
    IGardenView* view = GetInterface();
    // The view matches these names literally and logs an error for one it does not know.
    view->ButtonAddAction("Exit", [this] { ExitClickAction(); });
    view->ButtonAddAction("SureBuySucc", [this] { SureBuySuccClickAction(); });
    view->ButtonAddAction("CloseBuySucc", [this] { CloseBuySuccClickAction(); });
    view->SetOnUnlockItemClick([this] { UnlockItemClickAciton(); });
    view->SetOnUnCanBuyItemClick([this](int branchId) { UnCanBuyItemClickAciton(branchId); });
    view->SetOnBuyItemClick([this](int itemId) { SetOnBuyItemClickAction(itemId); });
    // Stands for no map loaded yet, so the first enable builds the catalogue instead of refreshing
    // it.
    curMapId = -1;
}

// Before the first enable there are no records, so just the fixed labels are set.
void GardenViewControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetText("Title", WindowTools::Text(GardenWindowTexts::kCatalogueTitle));
    GetInterface()->SetText("ConfirmTitle", WindowTools::Text(GardenWindowTexts::kConfirmTitle));
    GetInterface()->SetText("ConfirmOk", WindowTools::Text(GardenWindowTexts::kConfirmOk));
    // The cards' names and titles follow the language too.
    if (m_UserGardenInfo) GetInterface()->UpdViewShow();
}

void GardenViewControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // 1.
    int mapId = 1, branchId = 1;
    // Without a saved scene both ids stay 1, and an entry missing from the scene falls back to 1
    // on its own: a scene with just MapId 2 gives map 2, branch 1.
    if (auto scene = PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::LOAD_GAME_SCENE_INFO)) {
        mapId = PlayerprefsMg::Entry<int>(*scene, "MapId").value_or(1);
        branchId = PlayerprefsMg::Entry<int>(*scene, "BranchId").value_or(1);
    }
    auto& users = UserDataRoot::Instance();
    // Returning to the same map keeps the cards and scrolls to the focus item. With map 1 loaded
    // and map 2 saved, the other branch rebuilds everything.
    if (mapId == curMapId && m_UserGardenInfo) {
        // 2.
        curBranchId = branchId;
        GetInterface()->UpdViewShow();
        AutoMoveToItemPos();
    } else {
        // 3.
        curMapId = mapId;
        curBranchId = branchId;
        m_UserGardenInfo = users.GetData<UserGardenData>().GetInfo(curMapId);
        m_UserResInfo = users.GetData<UserResData>().GetInfo(-1);
        // Points into the info that was just replaced, so it must not survive the change of map.
        m_CurBuyItemInfo = nullptr;
        GetInterface()->InitViewShow(m_UserGardenInfo->UserGardenItemInfo_List);
        auto user = users.GetData<UserData>().GetInfo(-1);
        // True when the guide has ended or its list holds the buying step. Without a user record
        // it is false, and the list starts at kGuideItemId.
        const bool guided = user && (user->isEndGuide || std::find(user->GuideList.begin(), user->GuideList.end(),
                                                                   kGuideBuyStep) != user->GuideList.end());
        const UserGardenItemInfo* start = guided ? GardenCatalogueRules::FocusItem(m_UserGardenInfo.get())
                                                 : m_UserGardenInfo->GetUserGardenItemInfo(kGuideItemId);
        // Called after InitViewShow, whose layout routine is still waiting and picks the request
        // up. A map without the item simply gets no jump.
        if (start) GetInterface()->SetGirdPosition(start);
    }
    // 4.
    m_BindProcesser = std::make_shared<BindProcesser_GardenViewControl>(this);
    // The GameMain that issued the id is remembered with it, so that unbinding goes to the same
    // object.
    if (GameMain* main = GameMain::Instance()) {
        m_BindID = main->bindToMessage(m_BindProcesser);
        m_BindMain = main;
    }
    // 5.
    GetInterface()->SetViewVisiable(true);
}

void GardenViewControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    // The link back is cut before unbinding, so a handler that someone still holds can't reach
    // this control.
    if (m_BindProcesser) m_BindProcesser->m_ViewControl = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
    m_BindMain.reset();
    m_BindID = 0;
    m_BindProcesser.reset();
}

void GardenViewControl::AutoMoveToItemPos() {
    if (const UserGardenItemInfo* focus = GardenCatalogueRules::FocusItem(m_UserGardenInfo.get()))
        GetInterface()->AutoMoveToItemPos(focus);
}

void GardenViewControl::SetOnBuyItemClickAction(int itemId) {
    // 1.
    UserGardenItemInfo* item = m_UserGardenInfo ? m_UserGardenInfo->GetUserGardenItemInfo(itemId) : nullptr;
    // An unknown id, or a press before the records are loaded, does nothing.
    if (!item || !m_UserResInfo) return;
    // 2.
    switch (GardenCatalogueRules::PressItem(*item, *m_UserResInfo)) {
        case GardenCatalogueRules::Press::ShortGold:
            WindowTools::Toast(LanguageDefine::MainNoMoney);
            return;
        case GardenCatalogueRules::Press::ShortDiamond:
            WindowTools::Toast(LanguageDefine::MainNoDiamond);
            return;
        case GardenCatalogueRules::Press::Nothing:
            return;
        case GardenCatalogueRules::Press::OpenPanel:
            break;
    }
    // 3.
    m_CurBuyItemInfo = item;
    GetInterface()->SetBuySuccPanel(true, item);
}

// Does nothing without a chosen item, so a second confirm after a finished purchase buys nothing
// more, because the choice is cleared at the end.
void GardenViewControl::SureBuySuccClickAction() {
    UserGardenItemInfo* item = m_CurBuyItemInfo;
    if (!item || !m_UserGardenInfo) return;
    const int itemId = item->ItemId;
    // 1, 2.
    const bool diamond = item->BuyNeedResType == GameResType::Diamond;
    // Currency and price are read before Purchase gets the record, so the log entry shows what was
    // asked for even if the record changes. For 20 diamonds and item 302 it reads
    // "DiaC_20_Garden_302".
    const int diamonds = item->CurDiamondBuyPiece;
    const auto bought = GardenCatalogueRules::Purchase(*m_UserGardenInfo, *item);
    // The chosen item is kept as well, so confirming again repeats the attempt.
    if (bought != GardenCatalogueRules::Buy::Bought) return;  // the panel stays open
    if (diamond) CommonTool::NormalGameRecord("DiaC_{0}_Garden_{1}", diamonds, itemId);
    // 3.
    ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Garden_Buy_New_Item, itemId));
    // 4.
    GrantStageGift();
    // 5.
    GetInterface()->SetViewVisiable(false);
    // 6.
    CommonTool::NormalGameRecord("Garden_buy_{0}", itemId);
    // 7.
    m_CurBuyItemInfo = nullptr;
    GetInterface()->SetBuySuccPanel(false, nullptr);
}

void GardenViewControl::CloseBuySuccClickAction() {
    m_CurBuyItemInfo = nullptr;
    GetInterface()->SetBuySuccPanel(false, nullptr);
}

// Relies on the caller having checked m_UserGardenInfo, which is dereferenced here without a test.
void GardenViewControl::GrantStageGift() {
    auto& users = UserDataRoot::Instance();
    auto& userStore = users.GetData<UserData>();
    auto user = userStore.GetInfo(-1);
    if (!user || !GardenCatalogueRules::TakeGiftDue(*user, *m_UserGardenInfo)) return;
    // The user is stored before the shop is looked up, so this update stands even if there is no
    // shop record to take the gift.
    userStore.UpdateInfo(user, -1);
    auto& shopStore = users.GetData<UserShopData>();
    auto shop = shopStore.GetInfo(-1);
    if (!shop) return;
    // The shop's list, the stored parameters and the pop-up all share this one gift object.
    auto gift = std::make_shared<UserStageGiftInfo>(GardenCatalogueRules::kGardenGiftId);
    shop->UserStageGiftInfoList.push_back(gift);
    shopStore.UpdateInfo(shop, -1);
    PlayerprefsDic param{{"UserStageGiftInfo", gift}};
    PlayerprefsMg::Set(PlayerprefsStr::STAGE_GIFT_VIEW_INFO, param);
    auto pop =
        std::make_shared<PopViewInfo>(static_cast<PopViewPriority>(gift->GiftId + 3), WindowTools::kMainScenePath,
                                      "StageGiftView", PlayerprefsStr::STAGE_GIFT_VIEW_INFO, param);
    // std::any gives its content back just for the exact type, so a receiver has to ask for
    // PopViewInfoPtr.
    ResSpend::Post(
        MessageFactory::CreateMessage(GameMessageDefine::Add_Pop_View_To_Show_Msg, std::any(PopViewInfoPtr(pop))));
}

void GardenViewControl::UnlockItemClickAciton() {
    if (ToastManager* toast = ToastManager::Instance())
        toast->ShowToast(GardenWindowTexts::Format(LanguageDefine::GardenView_UnCanlock_Tip));
}

// The branch id comes from the card that was pressed and is filled into the toast's text.
void GardenViewControl::UnCanBuyItemClickAciton(int branchId) {
    if (ToastManager* toast = ToastManager::Instance())
        toast->ShowToast(GardenWindowTexts::Format(LanguageDefine::GardenView_UnCanBuy_Tip, branchId));
}

// Closes the view itself, whereas a purchase merely hides its content and leaves the message
// handler bound.
void GardenViewControl::ExitClickAction() {
    CommonTool::NormalGameRecord("Branch_close");
    WindowTools::CloseView(GetInterface()->GetView());
}
