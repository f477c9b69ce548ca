#pragma once
// Scene loading on the current engine. A scene named N is built by the builder registered
// under N, else from the template file assets/Prefab/Scenes/N.json ({"roots": [node, ...]}
// or a single node). Unknown scenes log an error and load nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"

namespace TesselEngine {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;

    // Builders create the scene's root objects (GameObject::Create / Instantiate put new roots
    // into the scene being built). Registration is global, shared by every engine.
    static void RegisterSceneBuilder(const std::string& name, Builder builder);
    static void UnregisterSceneBuilder(const std::string& name);
    static bool SceneExists(const std::string& name);

    // Loads at once when called outside a frame, else at the end of the current frame.
    // False (with an error logged) when the scene is unknown or there is no engine.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (with an error logged) when the scene is unknown or there is no engine.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys a loaded scene's objects and removes it. The last loaded scene stays.
    static bool UnloadScene(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    // Loaded scenes, not counting the DontDestroyOnLoad scene.
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // Called after a scene's objects are built and awake, before their Start.
    static int AddSceneLoadedListener(LoadedListener listener);
    static void RemoveSceneLoadedListener(int handle);

    static const Builder* FindBuilder(const std::string& name);
};

}  // namespace TesselEngine
