#pragma once
// Loads a scene in the background with its activation held back while the loading view shows
// a bar; the bar waits at most 9 s for the login and lets the scene activate only when it is
// full. Created by the application object on an object of its own that survives the change of
// scene.
//
// The bar's rule runs here, not in the loading view: a load completes even when the loading
// view cannot be shown.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/SingletonOfMono.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "uikit/load/LoadingProgress.h"

class SceneLoadManager : public SingletonOfMono<SceneLoadManager> {
public:
    using Handler = std::function<void(const std::string&)>;

    std::shared_ptr<TesselEngine::AsyncOperation> asyneLoad;
    bool isLoading = false;
    bool canLoad = false;

    // Closes every view of the current scene and loads sceneName behind the loading view;
    // while a load runs, only the warning "异步加载场景{0}失败，当前正在加载场景".
    void AsyneLoadScene(const std::string& sceneName);

    // LoadSceneEvent, raised one frame after a loaded scene has been activated. A handler may
    // remove itself (or others) while the event runs.
    int AddLoadSceneEvent(Handler handler);
    void RemoveLoadSceneEvent(int handle);
    size_t LoadSceneEventCount() const { return handlers_.size(); }

    // The bar of the load in progress (or of the last load).
    const LoadingProgress& Progress() const { return m_Bar; }
    // The login's state as the bar waits for it (the application object's unless replaced).
    void SetLoginQuery(std::function<bool()> query) { m_loginQuery = std::move(query); }
    // The live loader, never making one (for handlers that go when the program ends).
    static SceneLoadManager* Live() { return live_.get(); }

protected:
    void Awake() override { live_ = this; }
    void Update() override;
    void OnDisable() override;

private:
    TesselEngine::Routine LoadScene(std::string sceneName);
    void Raise(const std::string& sceneName);
    bool LoginSucceeded() const;

    LoadingProgress m_Bar;
    bool m_barRunning = false;
    std::function<bool()> m_loginQuery;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextHandle_ = 1;
    static inline TesselEngine::ObjectRef<SceneLoadManager> live_;
};
