#pragma once
// The scenes of one engine: the loaded ones, the active one, the DontDestroyOnLoad scene,
// queued loads and the scene-loaded listeners. SceneManager is its static front.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"

namespace TesselEngine {

class Engine;
class GameObject;
class Scene;

class SceneCollection {
public:
    using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;

    explicit SceneCollection(Engine& engine);
    ~SceneCollection();

    Scene* active() const { return active_; }
    bool SetActive(Scene* scene);
    // Where new root objects go: the scene being built while a load runs, else the active one.
    Scene* defaultScene() const;
    Scene* dontDestroyOnLoadScene();
    // Loaded scenes, without the DontDestroyOnLoad scene.
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return scenes_; }
    // Every scene whose objects count as loaded, the DontDestroyOnLoad scene last.
    std::vector<Scene*> allLoaded() const;
    Scene* GetByName(const std::string& name) const;

    // A builder is registered or the scene file exists.
    static bool Exists(const std::string& name);
    bool Load(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name, LoadSceneMode mode);
    bool Unload(const std::string& name);
    void KeepOnLoad(GameObject* obj);

    int AddLoadedListener(LoadedListener listener);
    void RemoveLoadedListener(int handle);

    // End of frame: queued loads and the progress of asynchronous ones.
    void Advance();
    // Destroys every object of every scene (engine shutdown).
    void DestroyAll();

private:
    void LoadNow(const std::string& name, LoadSceneMode mode);

    Engine& engine_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> ddol_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    int nextHandle_ = 1;
    std::vector<std::pair<std::string, LoadSceneMode>> queuedLoads_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::vector<std::pair<int, LoadedListener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace TesselEngine
