#pragma once
// The pop-up queue: windows the player must acknowledge (rewards, unlocks, events, offers)
// are requested with -251 and a PopViewInfo, kept at most one per priority, and shown one at
// a time in ascending priority while the player is on the main tab; the shown window's -252
// moves the queue on half a second later.
//
// Beyond the plain rules, nothing waiting for the queue (the tutorial, delayed actions) may
// stall: a window whose template cannot be loaded moves the queue on as its -252 would; the
// shown window's -252 counts whenever it comes (before or after the window closes), and only
// once; a shown window that goes away without posting is noticed on the next frame. A -252
// that names another window as its sender (one opened directly), or one sent while no queued
// window is open, is ignored instead of skipping a request.
//
// The UI root of every scene carries one ("UIRoot/WindowManager"), so requests are heard from
// the scene's first frame on.
#include <any>
#include <deque>
#include <map>
#include <memory>

#include "core/app/SingletonOfMono.h"
#include "core/bus/IBindable.h"
#include "core/bus/Message.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "uikit/popup/PopViewInfo.h"

class GameMain;

class WindowManager : public SingletonOfMono<WindowManager> {
public:
    static constexpr float kDefaultDelay = 0.1f;
    static constexpr float kNextWindowDelay = 0.5f;
    static constexpr float kMainTabPoll = 1.0f;

    class BindProcesser : public IBindable {
    public:
        explicit BindProcesser(WindowManager* owner) : m_owner(owner) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void Receive_Add_Pop_View_To_Show_Msg(Message& msg);
        void Receive_Close_Pop_View_Msg(Message& msg);

    private:
        TesselEngine::ObjectRef<WindowManager> m_owner;
    };

    bool IsShowIng() const { return m_IsShowIng; }
    bool IsShowActOver() const { return m_IsShowActOver; }

    // Queues the request unless one of its priority is pending; true when it was taken (also
    // written to info->IsAccepted). A run starts after delayTime seconds when idle.
    bool AddOnePopView(const PopViewInfoPtr& info, float delayTime);
    void ShowNextActivity();
    void ShowPopView(const PopViewInfoPtr& info);
    void LoadPopViewInfo();

    // The window shown last (null when none) and the request taken last.
    TesselEngine::GameObject* PopView() const { return m_PopView.get(); }
    const PopViewInfoPtr& CurPopViewInfo() const { return m_CurPopViewInfo; }
    size_t PendingCount() const { return m_CurPopViewSortDic.size(); }
    // True while the queue's window is open and its -252 is awaited.
    bool IsAwaitingClose() const { return m_AwaitingClose; }

    // A -252; `sender` is the closing window's object when the poster named it (PostClose).
    void OnClosePopView(const std::any& sender = {});

    // Posts -252 for a closing queued window, naming it as the sender.
    static void PostClose(TesselEngine::GameObject* view);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    TesselEngine::Routine WaitGuidEnd();
    // The shown window has closed: the next one comes half a second later.
    void MoveOn();

    std::map<int, PopViewInfoPtr> m_CurPopViewSortDic;
    std::deque<PopViewInfoPtr> m_WaitShowPopViewQue;
    PopViewInfoPtr m_CurPopViewInfo;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_PopView;
    bool m_IsShowIng = false;
    bool m_IsShowActOver = true;
    bool m_AwaitingClose = false;
    std::shared_ptr<BindProcesser> m_BindProcesser;
    int m_BindId = 0;
    // The application object whose bus gave m_BindId.
    TesselEngine::ObjectRef<GameMain> m_BindMain;
};
