/*
 * Connects the application object to the language manager and scene loader by filling its wiring
 * with lambdas. They run later, when the application object calls them, so WireGameMain itself
 * creates no component.
 */
#include "uikit/load/UIStartup.h"

#include "core/app/GameMain.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "uikit/lang/LanguageManager.h"
#include "uikit/load/SceneLoadManager.h"
#include "uikit/view/ViewRegistry.h"

void UIStartup::RegisterComponents() {
    ViewRegistry::RegisterFramework();
}

void UIStartup::WireGameMain(bool waitForLogin) {
    GameMain::Wiring& w = GameMain::Wire();
    w.addLanguageManager = [](TesselEngine::GameObject& go) {
        TesselEngine::Object::DontDestroyOnLoad(&go);
        go.AddComponent<LanguageManager>();
    };
    // waitForLogin is captured by value because the lambda outlives this call.
    w.addSceneLoadManager = [waitForLogin](TesselEngine::GameObject& go) {
        TesselEngine::Object::DontDestroyOnLoad(&go);
        SceneLoadManager* loader = go.AddComponent<SceneLoadManager>();
        // A run that starts no login has nothing to wait for: the bar fills at once.
        if (!waitForLogin) loader->SetLoginQuery([] { return true; });
    };
    w.addLoadSceneHandler = [](std::function<void(const std::string&)> handler) {
        SceneLoadManager* loader = SceneLoadManager::Instance();
        // Real handles start at 1, so 0 means that nothing was registered.
        return loader ? loader->AddLoadSceneEvent(std::move(handler)) : 0;
    };
    w.removeLoadSceneHandler = [](int handle) {
        // Uses Live, which never creates a loader, so a removal during shutdown cannot bring one
        // back.
        if (SceneLoadManager* loader = SceneLoadManager::Live()) loader->RemoveLoadSceneEvent(handle);
    };
}
