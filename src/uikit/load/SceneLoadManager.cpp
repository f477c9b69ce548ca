/*
 * Runs one scene load at a time as a coroutine that holds activation back until the bar is full.
 * AsyneLoadScene starts LoadScene, which publishes the operation and waits on canLoad; Update
 * steps the bar each frame and sets that flag. The coroutine then lets the scene activate, closes
 * the loading view and raises the load event.
 */
#include "uikit/load/SceneLoadManager.h"

#include <algorithm>

#include "core/app/GameMain.h"
#include "engine/base/Debug.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/view/UIManager.h"

using TesselEngine::Debug;
using TesselEngine::LogKind;

void SceneLoadManager::AsyneLoadScene(const std::string& sceneName) {
    if (isLoading) {
        Debug::LogFormat(LogKind::Warning, "异步加载场景{0}失败，当前正在加载场景", sceneName);
        return;
    }
    if (UIManager* ui = UIManager::Instance()) ui->CloseAllView(true);
    // May still be true from the previous load, in which case the wait in LoadScene would end at
    // once.
    canLoad = false;
    StartCoroutine(LoadScene(sceneName), "LoadScene");
}

// Takes the name by value so the coroutine frame owns it across the waits; the caller's string may
// be gone by then.
TesselEngine::Routine SceneLoadManager::LoadScene(std::string sceneName) {
    isLoading = true;
    asyneLoad = TesselEngine::SceneManager::LoadSceneAsync(sceneName);
    if (!asyneLoad) {
        // Unknown scene (logged by the scene manager): nothing to wait for.
        isLoading = false;
        co_return;
    }
    asyneLoad->SetAllowSceneActivation(false);
    m_Bar.Reset();
    m_barRunning = true;
    // Stored before ShowView, since the loading view's controller looks the operation up when it
    // is enabled.
    PlayerprefsMg::Set(PlayerprefsStr::LOADING_INFO, PlayerprefsDic{{"AsyneLoad", asyneLoad}});
    TesselEngine::ObjectRef<TesselEngine::GameObject> viewRef;
    if (UIManager* ui = UIManager::Instance()) {
        TesselEngine::GameObject* view = nullptr;
        if (ui->GetView("Prefab/UI/CommonView", "LoadingView", view, true) >= 0 && view) {
            ui->ShowView(view);
            viewRef = view;
        }
    }
    co_await TesselEngine::WaitUntil{[this] { return canLoad; }};
    co_await TesselEngine::EndOfFrame{};
    isLoading = false;
    m_barRunning = false;
    asyneLoad->SetAllowSceneActivation(true);
    if (TesselEngine::GameObject* view = viewRef.get())
        if (UIManager* ui = UIManager::Instance()) ui->CloseView(view);
    co_await TesselEngine::NextFrame{};
    co_await TesselEngine::EndOfFrame{};
    Raise(sceneName);
}

void SceneLoadManager::Update() {
    if (!m_barRunning) return;
    const auto* op = asyneLoad.get();
    // Example: if progress reaches 0.9 at 2 s with the login done, the bar stands near 0.2, fills
    // in about 0.8 s more, and reports full one frame after that.
    m_Bar.Step(TesselEngine::Time::deltaTime(), op != nullptr, op ? op->progress() : 0.0f, LoginSucceeded());
    if (m_Bar.IsFull()) canLoad = true;
}

bool SceneLoadManager::LoginSucceeded() const {
    if (m_loginQuery) return m_loginQuery();
    GameMain* main = GameMain::Instance();
    return main && main->IsLoginSuccess();
}

int SceneLoadManager::AddLoadSceneEvent(Handler handler) {
    const int h = nextHandle_++;
    handlers_.emplace_back(h, std::move(handler));
    return h;
}

void SceneLoadManager::RemoveLoadSceneEvent(int handle) {
    std::erase_if(handlers_, [handle](const auto& p) { return p.first == handle; });
}

void SceneLoadManager::Raise(const std::string& sceneName) {
    // Handlers may change the list while it is walked, so the loop runs over a copy. The lookup in
    // the live list skips a handler that an earlier one removed; one added meanwhile waits for the
    // next event.
    const auto snapshot = handlers_;
    for (const auto& [h, fn] : snapshot) {
        const bool still =
            std::any_of(handlers_.begin(), handlers_.end(), [h = h](const auto& p) { return p.first == h; });
        if (still && fn) fn(sceneName);
    }
}

void SceneLoadManager::OnDisable() {
    handlers_.clear();
    // Its routine stops with it; a later load must not be refused for a load that cannot end.
    isLoading = false;
    m_barRunning = false;
}
