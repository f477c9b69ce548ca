/*
 * Keeps the scenes of one engine and carries out loads, unloads and shutdown. Load and LoadAsync
 * check that the name exists; Load then builds at once or queues, while LoadAsync hands out an
 * operation that Advance moves forward. Requested loads are carried out in LoadNow, which swaps or
 * adds the scene, fills it and tells the listeners. Objects kept across loads live in a separate
 * scene outside scenes_, so a Single load doesn't touch them.
 */
#include "engine/scene/SceneCollection.h"

#include <algorithm>

#include "engine/scene/Assets.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/object/Template.h"
#include "engine/object/TemplateBuilder.h"

namespace TesselEngine {
namespace {

constexpr const char* kScenesFolder = "Scenes/";
// Frames an asynchronous load spends before it reaches 0.9.
constexpr int kLoadingFrames = 3;

}  // namespace

// One empty scene exists from the start, so new root objects have a place before the first load.
SceneCollection::SceneCollection(Engine& engine) : engine_(engine) {
    scenes_.push_back(std::make_unique<Scene>(&engine_, "Untitled", nextHandle_++));
    active_ = scenes_.back().get();
}

SceneCollection::~SceneCollection() = default;

bool SceneCollection::SetActive(Scene* scene) {
    // Only addresses are compared, so a pointer to a scene that is no longer loaded is refused
    // without being read. The DontDestroyOnLoad scene is not in scenes_ and can't become active.
    for (auto& s : scenes_)
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    return false;
}

Scene* SceneCollection::defaultScene() const {
    return building_ ? building_ : active_;
}

Scene* SceneCollection::dontDestroyOnLoadScene() {
    // Created on first use, with a handle from the same counter as the other scenes.
    if (!ddol_) ddol_ = std::make_unique<Scene>(&engine_, "DontDestroyOnLoad", nextHandle_++);
    return ddol_.get();
}

std::vector<Scene*> SceneCollection::allLoaded() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    if (ddol_) out.push_back(ddol_.get());
    return out;
}

Scene* SceneCollection::GetByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool SceneCollection::Exists(const std::string& name) {
    if (SceneManager::FindBuilder(name)) return true;
    return Assets::IsSafeRelativePath(name) && Assets::Resolve("Prefab/Scenes", name).has_value();
}

bool SceneCollection::Load(const std::string& name, LoadSceneMode mode) {
    if (!Exists(name)) {
        Debug::LogFormat(LogKind::Error, "Scene '{0}' cannot be loaded: no builder and no file Prefab/Scenes/{0}.json",
                         name);
        return false;
    }
    // Inside a frame the load waits for Advance, so running objects don't lose their scene midway.
    // True then means accepted, not yet loaded.
    if (engine_.inFrame())
        queuedLoads_.emplace_back(name, mode);
    else
        LoadNow(name, mode);
    return true;
}

std::shared_ptr<AsyncOperation> SceneCollection::LoadAsync(const std::string& name, LoadSceneMode mode) {
    if (!Exists(name)) {
        Debug::LogFormat(LogKind::Error, "Scene '{0}' cannot be loaded: no builder and no file Prefab/Scenes/{0}.json",
                         name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>(name, mode);
    asyncLoads_.push_back(op);
    return op;
}

bool SceneCollection::Unload(const std::string& name) {
    Scene* s = GetByName(name);
    if (!s) return false;
    if (scenes_.size() == 1) {
        Debug::LogFormat(LogKind::Warning, "Scene '{0}' is the only loaded scene and stays", name);
        return false;
    }
    // Callbacks run while the scene is still in scenes_ and can be found by name; it is removed
    // only afterwards.
    s->DestroyAllRoots();
    std::erase_if(scenes_, [s](const auto& p) { return p.get() == s; });
    // The longest loaded of the remaining scenes takes over as the active one.
    if (active_ == s) active_ = scenes_.front().get();
    return true;
}

void SceneCollection::KeepOnLoad(GameObject* obj) {
    if (!obj) return;
    // The whole tree moves, even when obj is a child deep inside it, because scenes own only
    // roots.
    GameObject* root = obj->transform()->root()->gameObject();
    Scene* ddol = dontDestroyOnLoadScene();
    if (root->scene() == ddol || !root->scene()) return;
    auto& roots = root->scene()->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [root](const auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    // Ownership is taken out before the slot is erased. The object changes owner without being
    // destroyed, and its address stays the same.
    std::unique_ptr<GameObject> own = std::move(*it);
    roots.erase(it);
    root->SetSceneRecursive(ddol);
    ddol->roots_.push_back(std::move(own));
}

int SceneCollection::AddLoadedListener(LoadedListener listener) {
    const int h = nextListener_++;
    listeners_.emplace_back(h, std::move(listener));
    return h;
}

void SceneCollection::RemoveLoadedListener(int handle) {
    std::erase_if(listeners_, [handle](const auto& p) { return p.first == handle; });
}

void SceneCollection::LoadNow(const std::string& name, LoadSceneMode mode) {
    const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
    std::shared_ptr<const Template> tpl;
    if (!builder) {
        // The template is read before the old scenes are destroyed, so a file that fails to load
        // leaves the current scenes in place.
        tpl = Template::Load(kScenesFolder + name);
        if (!tpl) return;  // logged by the loader
    }
    if (mode == LoadSceneMode::Single) {
        // The scenes leave the collection before their objects are destroyed. Callbacks then find
        // no active scene and no scene by name, while old keeps the scenes alive until the block
        // ends.
        auto old = std::move(scenes_);
        scenes_.clear();
        active_ = nullptr;
        for (auto& s : old) s->DestroyAllRoots();
        // Objects made during those destructions landed nowhere; nothing else to keep.
    }
    scenes_.push_back(std::make_unique<Scene>(&engine_, name, nextHandle_++));
    Scene* scene = scenes_.back().get();
    if (mode == LoadSceneMode::Single || !active_) active_ = scene;

    // While building_ is set, defaultScene returns the new scene, so roots made by a builder land
    // there even after an Additive load that left another scene active. Restoring the earlier
    // value lets a load started from within a builder return to the outer one.
    Scene* savedBuilding = building_;
    building_ = scene;
    if (builder) {
        (*builder)(*scene);
    } else {
        const nlohmann::json& root = tpl->root();
        auto roots = root.is_object() ? root.find("roots") : root.end();
        if (roots != root.end() && roots->is_array()) {
            for (const auto& node : *roots)
                if (auto obj = TemplateBuilder::BuildNode(*tpl, node))
                    GameObject::Adopt(std::move(obj), nullptr, scene, {});
        } else if (roots != root.end()) {
            Debug::LogFormat(LogKind::Error, "Scene '{0}': 'roots' must be an array", name);
        } else if (auto obj = TemplateBuilder::Build(*tpl)) {
            GameObject::Adopt(std::move(obj), nullptr, scene, {});
        }
    }
    building_ = savedBuilding;

    // A copy is walked because a listener may add or remove listeners. One added during the calls
    // first hears of the next load; one removed may still be called this time.
    auto listeners = listeners_;
    for (auto& [h, fn] : listeners)
        if (fn) fn(*scene, mode);
}

void SceneCollection::Advance() {
    // The queue is emptied first, so a load queued by one of these loads waits for the next
    // Advance.
    auto loads = std::move(queuedLoads_);
    queuedLoads_.clear();
    for (auto& [name, mode] : loads) LoadNow(name, mode);

    // One asynchronous load at a time, in request order.
    if (asyncLoads_.empty()) return;
    auto op = asyncLoads_.front();
    // Progress goes 0.3, 0.6, 0.9 over three calls, and the fourth call is the earliest that can
    // build the scene.
    if (op->framesLoading_ < kLoadingFrames) {
        ++op->framesLoading_;
        // The held value is exactly 0.9: callers compare against it (a product and quotient of
        // floats can land one step below).
        op->progress_ = op->framesLoading_ == kLoadingFrames
                            ? 0.9f
                            : 0.9f * static_cast<float>(op->framesLoading_) / kLoadingFrames;
        return;
    }
    // An operation held back here stays at the front and also holds up those behind it.
    if (!op->allowSceneActivation_) return;
    // Taken off the list before the load, whose callbacks may request more; op keeps it alive
    // until Complete.
    asyncLoads_.erase(asyncLoads_.begin());
    LoadNow(op->sceneName_, op->mode_);
    op->Complete();
}

void SceneCollection::DestroyAll() {
    // Pending loads are dropped and their operations don't complete. The DontDestroyOnLoad scene
    // is emptied last, so its objects outlive those of the ordinary scenes.
    queuedLoads_.clear();
    asyncLoads_.clear();
    auto old = std::move(scenes_);
    scenes_.clear();
    active_ = nullptr;
    for (auto& s : old) s->DestroyAllRoots();
    if (ddol_) ddol_->DestroyAllRoots();
    old.clear();
    ddol_.reset();
}

}  // namespace TesselEngine
