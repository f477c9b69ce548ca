/*
 * Shows queued pop-ups one after another, driven by two bus messages, delayed calls and a
 * per-frame check. An add message puts the request into a map sorted by priority, from which the
 * waiting queue is rebuilt; ShowNextActivity takes the front request and ShowPopView opens it. A
 * close message, or Update noticing that the window is gone, leads to MoveOn, which schedules the
 * next step. m_IsShowIng keeps a second run from starting, and m_AwaitingClose lets one window
 * advance the queue only once.
 */
#include "uikit/popup/WindowManager.h"

#include <any>

#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "engine/base/Debug.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/view/UIManager.h"
#include "uikit/view/ViewClass.h"

using TesselEngine::Debug;
using TesselEngine::LogKind;

const MessageHandlerTable& WindowManager::BindProcesser::GetMessageHandlers() const {
    static const MessageHandlerTable table =
        MessageHandlerTable("WindowManager+BindProcesser")
            .On(GameMessageDefine::Add_Pop_View_To_Show_Msg, "Receive_Add_Pop_View_To_Show_Msg",
                &BindProcesser::Receive_Add_Pop_View_To_Show_Msg)
            .On(GameMessageDefine::Close_Pop_View_Msg, "Receive_Close_Pop_View_Msg",
                &BindProcesser::Receive_Close_Pop_View_Msg);
    return table;
}

void WindowManager::BindProcesser::Receive_Add_Pop_View_To_Show_Msg(Message& msg) {
    Debug::Log("收到消息" + std::to_string(msg.what));
    WindowManager* owner = m_owner.get();
    if (!owner) return;
    // A payload of another kind throws here; the bus logs it and nothing is queued.
    PopViewInfoPtr info;
    // A plain PopViewInfo is copied, so IsAccepted is written to the copy and its sender cannot
    // read the answer there; a sender that needs it must post a PopViewInfoPtr.
    if (const auto* plain = std::any_cast<PopViewInfo>(&msg.obj))
        info = std::make_shared<PopViewInfo>(*plain);
    else
        info = std::any_cast<PopViewInfoPtr>(msg.obj);
    if (!info) throw std::bad_any_cast();
    // arg1 is the delay in hundredths of a second: 50 gives 0.5 s. Zero selects the default of 0.1
    // s, so an immediate start cannot be requested this way.
    const float delay = msg.arg1 != 0 ? static_cast<float>(msg.arg1) / 100.0f : kDefaultDelay;
    owner->AddOnePopView(info, delay);
}

void WindowManager::BindProcesser::Receive_Close_Pop_View_Msg(Message& msg) {
    Debug::Log("收到消息" + std::to_string(msg.what));
    if (WindowManager* owner = m_owner.get()) owner->OnClosePopView(msg.obj);
}

void WindowManager::Awake() {
    m_CurPopViewSortDic.clear();
    m_WaitShowPopViewQue.clear();
    m_IsShowIng = false;
    m_IsShowActOver = true;
}

void WindowManager::OnEnable() {
    if (!m_BindProcesser) m_BindProcesser = std::make_shared<BindProcesser>(this);
    GameMain* main = GameMain::Instance();
    m_BindMain = main;
    // 0 stands for no binding; OnDisable tests for it before unbinding.
    m_BindId = main ? main->bindToMessage(m_BindProcesser) : 0;
}

void WindowManager::OnDisable() {
    // Bind ids count per bus: the id goes back to the application object that gave it, never
    // to whichever one is current now. One that is gone took its bindings with it.
    if (GameMain* main = m_BindMain.get(); main && m_BindId != 0) main->unbindToMessage(m_BindId);
    m_BindMain.reset();
    m_BindId = 0;
}

bool WindowManager::AddOnePopView(const PopViewInfoPtr& info, float delayTime) {
    if (!info) return false;
    const int priority = info->Priority();
    // emplace leaves an existing entry untouched, so the pending request of that priority wins and
    // the newcomer is refused.
    const bool accepted = m_CurPopViewSortDic.emplace(priority, info).second;
    info->IsAccepted = accepted;
    LoadPopViewInfo();
    m_IsShowActOver = false;
    // Requests that arrive during a run only join the queue. Scheduling again here would let two
    // chains of ShowNextActivity take requests side by side. With priorities 20 and then 5 added
    // before the delay ends, 5 opens first.
    if (!m_IsShowIng) {
        m_IsShowIng = true;
        Invoke(
            "ShowNextActivity", [this] { ShowNextActivity(); }, delayTime);
    }
    return accepted;
}

void WindowManager::LoadPopViewInfo() {
    m_WaitShowPopViewQue.clear();
    // The map iterates in ascending priority, which gives the queue its order. A request already
    // taken by ShowNextActivity but still waiting to be shown remains in the map, so it is left
    // out here or it would be queued twice.
    for (const auto& [priority, info] : m_CurPopViewSortDic)
        if (info != m_CurPopViewInfo) m_WaitShowPopViewQue.push_back(info);
}

void WindowManager::ShowNextActivity() {
    if (m_IsShowActOver) return;
    if (m_WaitShowPopViewQue.empty()) {
        // Back to idle: the next AddOnePopView schedules a new run with its own delay.
        m_IsShowIng = false;
        m_IsShowActOver = true;
        m_AwaitingClose = false;
        return;
    }
    // Leaves the queue but not the map: until ShowPopView erases it, another request of the same
    // priority is still refused.
    m_CurPopViewInfo = m_WaitShowPopViewQue.front();
    m_WaitShowPopViewQue.pop_front();
    if (GameGlobal::IntoUISceneType == UISceneType::Main || GameGlobal::IsHideWindowShow)
        ShowPopView(m_CurPopViewInfo);
    else
        StartCoroutine(WaitGuidEnd(), "WaitGuidEnd");
}

TesselEngine::Routine WindowManager::WaitGuidEnd() {
    while (true) {
        if (m_IsShowActOver) co_return;
        co_await TesselEngine::WaitForSeconds{kMainTabPoll};
        if (GameGlobal::IntoUISceneType == UISceneType::Main && !GameGlobal::IsHideWindowShow) {
            ShowPopView(m_CurPopViewInfo);
            co_return;
        }
    }
}

void WindowManager::ShowPopView(const PopViewInfoPtr& info) {
    if (!info) return;
    // From here on a new request of this priority is accepted, even while this window is open.
    m_CurPopViewSortDic.erase(info->Priority());
    // The parameters go on the board before the view is fetched and shown, so the window can read
    // them as it opens.
    if (info->IsHaveParam) PlayerprefsMg::Set(info->ParamKey, info->ParamValue);
    TesselEngine::GameObject* view = nullptr;
    UIManager* ui = UIManager::Instance();
    if (ui && ui->GetView(info->ViewPath, info->ViewName, view, true) >= 0 && view) {
        m_PopView = view;
        // Set before ShowView, so a close reported while the window is still opening is counted.
        m_AwaitingClose = true;
        ui->ShowView(view);
        return;
    }
    // No window to wait for: go on as if it had been closed at once.
    Debug::LogFormat(LogKind::Error, "WindowManager: pop-up {0}/{1} cannot be shown; the queue goes on", info->ViewPath,
                     info->ViewName);
    m_PopView.reset();
    m_AwaitingClose = false;
    Invoke(
        "ShowNextActivity", [this] { ShowNextActivity(); }, kNextWindowDelay);
}

void WindowManager::OnClosePopView(const std::any& sender) {
    if (m_IsShowActOver) return;
    if (!m_AwaitingClose) {
        Debug::LogFormat(LogKind::Warning, "WindowManager: a close while no pop-up is open is ignored");
        return;
    }
    // The sender is compared only when the message carries an object reference. A close without
    // one is taken to mean the window now shown.
    if (const auto* from = std::any_cast<TesselEngine::ObjectRef<TesselEngine::GameObject>>(&sender);
        from && from->get() != m_PopView.get()) {
        Debug::LogFormat(LogKind::Warning, "WindowManager: a close that is not the shown pop-up's is ignored");
        return;
    }
    MoveOn();
}

void WindowManager::MoveOn() {
    // Cleared at once, not when the next window opens: a second close, or Update on the following
    // frames, would otherwise schedule another step and run through the queue too fast.
    m_AwaitingClose = false;
    Invoke(
        "ShowNextActivity", [this] { ShowNextActivity(); }, kNextWindowDelay);
}

void WindowManager::Update() {
    if (!m_AwaitingClose || m_IsShowActOver) return;
    TesselEngine::GameObject* view = m_PopView.get();
    // A window that is merely inactive counts as closed too, so deactivating a shown pop-up moves
    // the queue on.
    if (view && view->activeSelf() && !view->destroying()) return;
    // Closed (or destroyed) without a -252 of its own.
    Debug::Log("WindowManager: the shown pop-up closed without reporting it; the queue goes on");
    MoveOn();
}

void WindowManager::PostClose(TesselEngine::GameObject* view) {
    GameMain* main = GameMain::Instance();
    if (!main) return;
    // The view travels as an ObjectRef because OnClosePopView looks for exactly that type; a raw
    // pointer would not be recognised as a sender.
    main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Close_Pop_View_Msg,
                                                            TesselEngine::ObjectRef<TesselEngine::GameObject>(view)));
}
