/*
 * Drives the five-tab main menu: which tab is current, which tabs are unlocked, and which scene
 * views are open. A switch arrives either as a button click or as a bus message; both close the
 * other scene views, record the new tab in curClickType and GameGlobal::IntoUISceneType, then let
 * ButtonAction open what the tab needs. The message route also checks the unlock list and waits
 * for the menu animation's callback. Message handling is bound on enable and released on disable
 * or destruction. The garden is opened and closed by posted messages instead of by showing a view.
 */
#include "screens/main/MainMenuControl.h"

#include <algorithm>
#include <any>

#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/bus/MessageHandlerTable.h"
#include "core/tools/CommonTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserInfo.h"
#include "data/stores/UserData.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/lang/LanguageManager.h"
#include "world/guide/GuideManager.h"
#include "uikit/view/UIManager.h"
#include "world/common/ResSpend.h"
#include "windows/shop/ShopSceneType.h"

using namespace Nq::Game::Data;

namespace {

constexpr const char* kMainScenePath = "Prefab/UI/MainScene";

// Real tabs are 1 to 5, so None and any stray number cast to the enum are rejected.
bool IsTab(MainMenuViewTipType t) {
    const int v = static_cast<int>(t);
    return v >= 1 && v <= 5;
}

// The obj of -1027 and -1028 as a tab; logs and gives None for anything else.
MainMenuViewTipType ReadTab(const Message& msg) {
    // The pointer form of any_cast gives null on an empty or differently typed obj instead of
    // throwing, so a bad payload reaches the log below.
    if (const auto* t = std::any_cast<MainMenuViewTipType>(&msg.obj); t && IsTab(*t)) return *t;
    // Describes the payload for the log: "null" when empty, the number when it is a tab type out
    // of range (a 7 prints as "7"), otherwise the name of the held type.
    std::string objText = !msg.obj.has_value() ? "null"
                          : std::any_cast<MainMenuViewTipType>(&msg.obj)
                              ? std::to_string(static_cast<int>(std::any_cast<MainMenuViewTipType>(msg.obj)))
                              : msg.obj.type().name();
    TesselEngine::Debug::LogError("格式化TipType失败->" + objText + "--" +
                                  (msg.obj.has_value() ? "not a tab" : "no obj"));
    return MainMenuViewTipType::None;
}

// Fetches the named view through the UI manager and shows it; a missing manager, a negative result
// or a null view makes the call do nothing.
void ShowView(const char* name) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    TesselEngine::GameObject* view = nullptr;
    if (ui->GetView(kMainScenePath, name, view, true) >= 0 && view) ui->ShowView(view);
}

}  // namespace

const MessageHandlerTable& MainMenuControl::BindProcesser_MMC::GetMessageHandlers() const {
    // Built once on first use and shared by all instances, since it holds member function pointers
    // and no control.
    static const MessageHandlerTable table =
        MessageHandlerTable("MainMenuControl+BindProcesser_MMC")
            .On(GameMessageDefine::Main_Menu_Change_Msg, "ReceiveMessageMainMenuChangeMsg",
                &BindProcesser_MMC::ReceiveMessageMainMenuChangeMsg)
            .On(GameMessageDefine::Unlock_Main_Menu_Msg, "ReceiveMessageUnlockMainMenuMsg",
                &BindProcesser_MMC::ReceiveMessageUnlockMainMenuMsg);
    return table;
}

void MainMenuControl::BindProcesser_MMC::ReceiveMessageMainMenuChangeMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
    MainMenuControl* c = m_control;
    if (!c) return;
    const TipType tab = ReadTab(msg);
    if (tab == TipType::None) return;
    if (!c->IsUnlocked(tab)) return;
    // Compares with the scene on record, so a request for the tab already open doesn't replay the
    // animation. Casting through int relies on both enums numbering the tabs alike.
    if (static_cast<int>(GameGlobal::IntoUISceneType) == static_cast<int>(tab)) return;
    // The callback holds a raw pointer to the control, so it also carries this weak pointer and
    // does nothing once the control's token has gone.
    std::weak_ptr<int> alive = c->m_alive;
    // State changes only inside the callback; until it runs, curClickType and the global scene
    // type still name the old tab.
    c->GetInterface()->SetMainMenuAnimation(static_cast<int>(tab), [c, alive, tab] {
        if (alive.expired()) return;
        c->SwitchTo(tab);
        c->ButtonAction(tab);
    });
}

void MainMenuControl::BindProcesser_MMC::ReceiveMessageUnlockMainMenuMsg(Message& msg) {
    TesselEngine::Debug::Log("收到消息：" + std::to_string(msg.what));
    MainMenuControl* c = m_control;
    if (!c) return;
    const TipType tab = ReadTab(msg);
    if (tab == TipType::None) return;
    auto& store = UserDataRoot::Instance().GetData<UserData>();
    // Fetches the record again before editing, so the unlock is added to what the store returns
    // now and IsUnlocked sees the same list afterwards.
    c->userInfo = store.GetInfo(-1);
    if (!c->userInfo) return;
    auto& list = c->userInfo->UnlockTipTypeList;
    // Keeps each tab in the list once, so a repeated unlock message adds nothing.
    if (std::find(list.begin(), list.end(), tab) == list.end()) list.push_back(tab);
    store.UpdateInfo(c->userInfo, -1);
    c->GetInterface()->SetUnlockTipType(list);
}

MainMenuControl::~MainMenuControl() {
    // Clearing the back pointer makes handlers return early if the bus still holds the processer.
    // After a normal disable both members are already empty and this destructor has nothing left
    // to release.
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
}

void MainMenuControl::onViewControlAwake() {
    GetInterface()->ButtonAddAction(TipType::Map, [this] { MapClickAction(); });
    GetInterface()->ButtonAddAction(TipType::Waiter, [this] { WaiterAntClickAction(); });
    GetInterface()->ButtonAddAction(TipType::Main, [this] { MainClickAction(); });
    GetInterface()->ButtonAddAction(TipType::Garden, [this] { GardenClickAction(); });
    GetInterface()->ButtonAddAction(TipType::Shop, [this] { ShopClickAction(); });
}

void MainMenuControl::onViewControlEnable() {
    ViewBaseControl::onViewControlEnable();
    m_BindProcesser = std::make_shared<BindProcesser_MMC>(this);
    if (GameMain* main = GameMain::Instance()) {
        m_BindID = main->bindToMessage(m_BindProcesser);
        m_BindMain = main;
    }
    // Must come before ButtonAction, which writes HireType into this record.
    userInfo = UserDataRoot::Instance().GetData<UserData>().GetInfo(-1);
    curClickType = TipType::Main;
    GameGlobal::IntoUISceneType = UISceneType::Main;
    // Called directly because MainClickAction would return at once, curClickType being Main
    // already.
    ButtonAction(TipType::Main);
    if (userInfo) GetInterface()->SetUnlockTipType(userInfo->UnlockTipTypeList);
}

void MainMenuControl::onViewControlDisable() {
    ViewBaseControl::onViewControlDisable();
    if (m_BindProcesser) m_BindProcesser->m_control = nullptr;
    if (GameMain* main = m_BindMain.get()) main->unbindToMessage(m_BindID);
    m_BindMain.reset();
    m_BindID = 0;
    m_BindProcesser.reset();
}

void MainMenuControl::LanguageChange(TesselEngine::SystemLanguage language) {
    LanguageManager* lang = LanguageManager::Instance();
    if (!lang) return;
    // A repeated call in the language already shown is no change: the locks keep their "???".
    if (m_hasLanguage && m_language == language) return;
    m_hasLanguage = true;
    m_language = language;
    // Tab t takes text 122 + t, so tab 1 uses 123 and tab 5 uses 127.
    for (int t = 1; t <= 5; ++t) GetInterface()->SetText(static_cast<TipType>(t), lang->GetTextInfo(122 + t));
}

// Without a user record every tab counts as locked.
bool MainMenuControl::IsUnlocked(TipType tab) const {
    if (!userInfo) return false;
    const auto& list = userInfo->UnlockTipTypeList;
    return std::find(list.begin(), list.end(), tab) != list.end();
}

void MainMenuControl::JudgeCloseGarden() {
    if (curClickType == TipType::Garden)
        ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Close_Garden_Scene));
}

void MainMenuControl::SwitchTo(TipType tab) {
    // Has to run before curClickType is overwritten, because it decides from the old tab whether
    // the garden needs closing.
    JudgeCloseGarden();
    curClickType = tab;
    if (UIManager* ui = UIManager::Instance()) ui->CloseOtherSceneView(static_cast<UISceneType>(static_cast<int>(tab)));
    GameGlobal::IntoUISceneType = static_cast<UISceneType>(static_cast<int>(tab));
}

// Opens the content of a tab without touching the current-tab state; callers set that first. None
// falls to default and opens nothing.
void MainMenuControl::ButtonAction(TipType tab) {
    switch (tab) {
        case TipType::Map:
            ShowView("MapBranchView");
            break;
        case TipType::Waiter:
            ShowView("AntWaiterView");
            break;
        case TipType::Main:
            // Opening Main puts the hire type back to Price, before MainView is shown.
            if (userInfo) userInfo->HireType = MainViewHireType::Price;
            for (const char* name : {"MainView", "TopMenuView", "RightMenuView", "LeftMenuView", "MiniMapView"})
                ShowView(name);
            break;
        case TipType::Garden:
            ResSpend::Post(MessageFactory::CreateMessage(GameMessageDefine::Open_Garden_Scene));
            break;
        case TipType::Shop:
            ShowView("ShopSceneView");
            break;
        default:
            break;
    }
}

void MainMenuControl::MapClickAction() {
    if (curClickType == TipType::Map) return;
    SwitchTo(TipType::Map);
    CommonTool::NormalGameRecord("Branch_click");
    ButtonAction(TipType::Map);
}

void MainMenuControl::WaiterAntClickAction() {
    if (curClickType == TipType::Waiter) return;
    SwitchTo(TipType::Waiter);
    CommonTool::NormalGameRecord("Waiterant_click");
    ButtonAction(TipType::Waiter);
}

void MainMenuControl::MainClickAction() {
    if (curClickType == TipType::Main) return;
    // Remembered now because curClickType is overwritten below.
    const bool fromGarden = curClickType == TipType::Garden;
    JudgeCloseGarden();
    // The guide starts only when this click leaves the garden, after the close message is posted;
    // a switch by message goes through SwitchTo and skips it.
    if (fromGarden)
        if (GuideManager* guide = GuideManager::Instance()) guide->StartGuide(81, nullptr);
    curClickType = TipType::Main;
    if (UIManager* ui = UIManager::Instance()) ui->CloseOtherSceneView(UISceneType::Main);
    GameGlobal::IntoUISceneType = UISceneType::Main;
    ButtonAction(TipType::Main);
}

void MainMenuControl::GardenClickAction() {
    // Past this check the old tab can't be Garden, so no close message is needed here.
    if (curClickType == TipType::Garden) return;
    curClickType = TipType::Garden;
    if (UIManager* ui = UIManager::Instance()) ui->CloseOtherSceneView(UISceneType::Garden);
    GameGlobal::IntoUISceneType = UISceneType::Garden;
    ButtonAction(TipType::Garden);
}

void MainMenuControl::ShopClickAction() {
    if (curClickType == TipType::Shop) return;
    SwitchTo(TipType::Shop);
    CommonTool::NormalGameRecord("Waiterant_click");
    // Written before the shop view is shown, so the entry is already in place when it opens.
    PlayerprefsMg::Set(PlayerprefsStr::SHOP_SCENE_VIEW_INFO, PlayerprefsDic{{"ShopSceneType", ShopSceneType::Null}});
    ButtonAction(TipType::Shop);
}
