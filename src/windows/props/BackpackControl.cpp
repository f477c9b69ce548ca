/*
 * Drives the backpack window from the stored backpack record. Enabling fetches and sorts that
 * record, has the view lay it out and binds a receiver to the message bus; a prop-used message
 * then comes back through Refresh, which redraws the cells. Disabling or destroying the controller
 * drops the binding. The close and shop buttons both end in CloseView, which clears the new marks
 * before the window goes.
 */
#include "windows/props/BackpackControl.h"

#include <any>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/tools/CommonTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserBackPackInfo.h"
#include "data/stores/UserBackPackData.h"
#include "data/tables/MainMenuViewTipType.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/view/UIManager.h"
#include "windows/props/BackpackRules.h"
#include "windows/shop/ShopSceneType.h"
#include "world/common/ResSpend.h"
#include "world/common/WindowTools.h"

using Nq::Game::Data::UserBackPackData;
using Nq::Game::Data::UserDataRoot;

const MessageHandlerTable& BackpackControl::BindProcesser::GetMessageHandlers() const {
    // Built on the first call and shared by all receivers: it holds member function pointers, not
    // an instance.
    static const MessageHandlerTable table =
        MessageHandlerTable("BackpackControl+BindProcesser")
            .On(GameMessageDefine::Backpack_Use_Prop_Sucess, "Receive_Backpack_Use_Prop_Sucess_Message",
                &BindProcesser::Receive_Backpack_Use_Prop_Sucess_Message);
    return table;
}

void BackpackControl::BindProcesser::Receive_Backpack_Use_Prop_Sucess_Message(Message&) {
    // Unbind nulls the owner, so a receiver still held elsewhere by its shared_ptr ignores a late
    // message instead of reaching a destroyed controller.
    if (m_owner) m_owner->Refresh();
}

BackpackControl::~BackpackControl() {
    Unbind();
}

void BackpackControl::onViewControlAwake() {
    // Set at awake rather than at each enable, because the view adds a listener per call and a
    // second one would run the click twice.
    GetInterface()->SetCloseViewClick([this] { CloseClick(); });
    GetInterface()->SetOpenUsePropClick([this](const std::string& uid) { OpenUsePropClick(uid); });
    GetInterface()->SetOpenShopClick([this] { ShopClick(); });
    userBackPackInfo = UserDataRoot::Instance().GetData<UserBackPackData>().GetInfo(-1);
}

void BackpackControl::LanguageChange(TesselEngine::SystemLanguage) {
    GetInterface()->SetTexts();
}

void BackpackControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    // The same live record, unless the stores were read afresh since the view was made.
    userBackPackInfo = UserDataRoot::Instance().GetData<UserBackPackData>().GetInfo(-1);
    // Must come before the layout, since cells are matched to props by index. It reorders the
    // record's own list, so a later Refresh walks the same order.
    BackpackRules::Sort(userBackPackInfo->UserPropInfos);
    GetInterface()->InitViewShow(userBackPackInfo->UserPropInfos);
    // Bind alone would let go of an earlier receiver but leave its owner set; this cuts both.
    Unbind();
    m_BindProcesser = std::make_shared<BindProcesser>(this);
    m_Binding.Bind(m_BindProcesser);
}

void BackpackControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    Unbind();
}

void BackpackControl::Unbind() {
    // The owner goes first, so the receiver already counts as invalid while the bus is letting go
    // of it.
    if (m_BindProcesser) m_BindProcesser->m_owner = nullptr;
    m_Binding.Unbind();
    m_BindProcesser.reset();
}

void BackpackControl::Refresh() {
    if (userBackPackInfo) GetInterface()->UpdateViewShow(userBackPackInfo->UserPropInfos);
}

void BackpackControl::OpenUsePropClick(const std::string& propUid) {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    // The uid travels over the board, so it has to be there before the use-prop window is shown.
    PlayerprefsMg::Set(PlayerprefsStr::USE_PROP_VIEW_INFO, PlayerprefsDic{{"UserPropUid", propUid}});
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The window is fetched on first use and kept by reference; when the reference yields null it
    // is fetched again.
    TesselEngine::GameObject* view = m_UsePropView.get();
    if (!view) {
        ui->GetView("Prefab/UI/CommonView", "UsePropView", view, true);
        m_UsePropView = view;
    }
    if (view) ui->ShowView(view);
}

void BackpackControl::CloseClick() {
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    CommonTool::NormalGameRecord("Branch_close");
    CloseView();
}

void BackpackControl::ShopClick() {
    // Once the window no longer counts as open, a repeated click neither posts the menu change nor
    // closes again.
    if (!WindowTools::IsOpen(GetInterface()->GetView())) return;
    CommonTool::NormalGameRecord("Shop_open_backpack");
    PlayerprefsMg::Set(PlayerprefsStr::SHOP_SCENE_VIEW_INFO, PlayerprefsDic{{"ShopSceneType", ShopSceneType::Null}});
    ResSpend::Post(
        MessageFactory::CreateMessage(GameMessageDefine::Main_Menu_Change_Msg, std::any(MainMenuViewTipType::Shop)));
    CloseView();
}

void BackpackControl::CloseView() {
    // The marks are cleared for good: the store is stamped so that the file learns it too.
    if (userBackPackInfo && BackpackRules::ClearNewMarks(*userBackPackInfo))
        UserDataRoot::Instance().GetData<UserBackPackData>().UpdateInfo(userBackPackInfo, -1);
    WindowTools::CloseView(GetInterface()->GetView());
}
