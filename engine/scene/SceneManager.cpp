/*
 * Forwards static calls to the scene collection of the current engine and holds the table of scene
 * builders. The table is independent of an engine, so builders can be registered before one runs.
 * Requests made without an engine log an error through current, while plain queries quietly return
 * null, zero or false.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCollection.h"

namespace TesselEngine {
namespace {

// Built on first use, so a registration made during static initialization in another source file
// finds a ready map.
std::map<std::string, SceneManager::Builder>& builders() {
    static std::map<std::string, SceneManager::Builder> b;
    return b;
}

SceneCollection* current(const char* what) {
    Engine* e = Engine::Current();
    if (!e) {
        Debug::LogFormat(LogKind::Error, "SceneManager.{0}: no engine is running", what);
        return nullptr;
    }
    return &e->scenes();
}

}  // namespace

void SceneManager::RegisterSceneBuilder(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder; an empty builder removes the entry.
    if (builder)
        builders()[name] = std::move(builder);
    else
        builders().erase(name);
}

void SceneManager::UnregisterSceneBuilder(const std::string& name) {
    builders().erase(name);
}

const SceneManager::Builder* SceneManager::FindBuilder(const std::string& name) {
    auto it = builders().find(name);
    // The pointer refers into the map. Adding other names leaves it valid, but removing this name
    // ends its life.
    return it == builders().end() ? nullptr : &it->second;
}

bool SceneManager::SceneExists(const std::string& name) {
    return SceneCollection::Exists(name);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto* s = current("LoadScene");
    return s && s->Load(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto* s = current("LoadSceneAsync");
    return s ? s->LoadAsync(name, mode) : nullptr;
}

bool SceneManager::UnloadScene(const std::string& name) {
    auto* s = current("UnloadScene");
    return s && s->Unload(name);
}

Scene* SceneManager::GetActiveScene() {
    Engine* e = Engine::Current();
    return e ? e->scenes().active() : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    Engine* e = Engine::Current();
    return e && e->scenes().SetActive(scene);
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    Engine* e = Engine::Current();
    return e ? e->scenes().GetByName(name) : nullptr;
}

int SceneManager::sceneCount() {
    Engine* e = Engine::Current();
    return e ? static_cast<int>(e->scenes().loaded().size()) : 0;
}

Scene* SceneManager::GetSceneAt(int index) {
    Engine* e = Engine::Current();
    // The index follows load order and shifts when an earlier scene is unloaded. Negative or too
    // large values give null.
    if (!e || index < 0 || static_cast<size_t>(index) >= e->scenes().loaded().size()) return nullptr;
    return e->scenes().loaded()[static_cast<size_t>(index)].get();
}

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
    auto* s = current("AddSceneLoadedListener");
    // Real handles start at 1, so 0 marks a listener that was not added.
    return s ? s->AddLoadedListener(std::move(listener)) : 0;
}

void SceneManager::RemoveSceneLoadedListener(int handle) {
    if (Engine* e = Engine::Current()) e->scenes().RemoveLoadedListener(handle);
}

}  // namespace TesselEngine
