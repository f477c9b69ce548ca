/*
 * Builds, searches, activates and destroys the object trees of the scenes. A tree is put together
 * detached and enters through Adopt, which hands ownership to a parent or a scene, sets the scene
 * on the subtree, applies the placement and then refreshes activation. Activation and destruction
 * first walk the tree, noting each object with a LifeWatch, and then run callbacks from that list,
 * because a callback may destroy objects or change the tree.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/object/ComponentRegistry.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCollection.h"

namespace TesselEngine {
namespace {

using WatchedObjects = std::vector<std::pair<GameObject*, LifeWatch>>;

GameObject* findByName(GameObject& g, std::string_view name, bool includeInactive, bool checkSelf) {
    if (!includeInactive && !g.activeInHierarchy()) return nullptr;
    if (checkSelf && g.name() == name) return &g;
    Transform* t = g.transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* f = findByName(*t->GetChild(i)->gameObject(), name, includeInactive, true)) return f;
    return nullptr;
}

// With `all` null the first match ends the walk; with a list, matches are stored and the walk goes
// on below them, so the early return in the loop does not fire.
GameObject* findByTag(GameObject& g, std::string_view tag, std::vector<GameObject*>* all) {
    if (!g.activeInHierarchy()) return nullptr;
    if (g.CompareTag(tag)) {
        if (!all) return &g;
        all->push_back(&g);
    }
    Transform* t = g.transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* f = findByTag(*t->GetChild(i)->gameObject(), tag, all)) return f;
    return nullptr;
}

std::vector<Scene*> loadedScenes() {
    Engine* e = Engine::Current();
    return e ? e->scenes().allLoaded() : std::vector<Scene*>{};
}

}  // namespace

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : Object(std::move(name)) {
    if (!transform) transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then the components from the last added back to the Transform.
    transform_->children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (!parent && !Engine::Current()) {
        Debug::LogFormat(LogKind::Error, "GameObject::Create('{0}'): no engine is running", name);
        return nullptr;
    }
    return Adopt(CreateDetached(std::move(name)), parent, nullptr, {});
}

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    if (!parent && !Engine::Current()) {
        Debug::LogFormat(LogKind::Error, "GameObject::Create('{0}'): no engine is running", name);
        return nullptr;
    }
    return Adopt(CreateDetached(std::move(name), std::move(transform)), parent, nullptr, {});
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroying() && ComponentRegistry::NameOf(*c) == typeName) return c.get();
    return nullptr;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name, std::unique_ptr<Transform> transform) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
}

void GameObject::AddDetachedChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    if (!child) return;
    GameObject* raw = child.get();
    raw->transform_->parent_ = parent.transform_;
    raw->transform_->MoveColliderCount(nullptr, parent.transform_);
    raw->transform_->Touch();
    raw->SetSceneRecursive(parent.scene_);
    parent.transform_->children_.push_back(std::move(child));
    parent.transform_->ChildrenChanged();
    // Needs parent_ and scene_ set above. Under a detached parent activeInHierarchy_ is false, so
    // nothing changes and no callback runs until the whole tree is adopted.
    raw->RefreshActivation();
}

// Owns `obj` however it ends: when a check fails, the return frees the whole tree and the caller
// gets null. A given `parent` decides the scene, and `scene` is then ignored.
GameObject* GameObject::Adopt(std::unique_ptr<GameObject> obj, Transform* parent, Scene* scene,
                              const Placement& placement) {
    if (!obj) return nullptr;
    GameObject* raw = obj.get();
    if (parent) {
        if (!parent->IsAlive() || !parent->gameObject_ || parent->gameObject_->destroying_) {
            Debug::LogFormat(LogKind::Error, "'{0}' cannot be placed under a destroyed parent", raw->name());
            return nullptr;
        }
        raw->transform_->parent_ = parent;
        raw->transform_->MoveColliderCount(nullptr, parent);
        raw->transform_->Touch();
        raw->SetSceneRecursive(parent->gameObject_->scene_);
        parent->children_.push_back(std::move(obj));
        parent->ChildrenChanged();
    } else {
        Engine* e = Engine::Current();
        Scene* target = scene ? scene : (e ? e->scenes().defaultScene() : nullptr);
        if (!target) {
            Debug::LogFormat(LogKind::Error, "'{0}' has no scene to go to (no engine is running)", raw->name());
            return nullptr;
        }
        raw->transform_->parent_ = nullptr;
        raw->transform_->Touch();
        raw->SetSceneRecursive(target);
        target->roots_.push_back(std::move(obj));
    }
    // Placed after the link to the parent and before RefreshActivation, so that Awake and OnEnable
    // find the object at its final place.
    if (placement.set) {
        if (placement.world) {
            raw->transform_->SetPositionAndRotation(placement.position, placement.rotation);
        } else {
            raw->transform_->SetLocalPosition(placement.position);
            raw->transform_->SetLocalRotation(placement.rotation);
        }
    }
    // Awake or OnEnable may destroy the new object, so the watch is taken first and a dead object
    // is returned as null, not as a stale pointer.
    const LifeWatch w = raw->Watch();
    raw->RefreshActivation();
    return w.Alive() ? raw : nullptr;
}

GameObject* GameObject::Find(std::string_view path) {
    const bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    // "Lamp" is looked up at any depth, while "/Lamp" is rooted and matches root objects alone.
    if (!rooted && slash == std::string_view::npos) {
        for (Scene* s : loadedScenes())
            for (GameObject* r : s->GetRootGameObjects())
                if (GameObject* f = findByName(*r, path, false, true)) return f;
        return nullptr;
    }
    const std::string_view rootName = path.substr(0, slash);
    // "/Root/Child/Leaf" gives rootName "Root" and rest "Child/Leaf". "Root/" leaves rest empty
    // and so finds the root itself.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Scene* s : loadedScenes()) {
        for (GameObject* r : s->GetRootGameObjects()) {
            if (r->name() != rootName || !r->activeInHierarchy()) continue;
            if (rest.empty()) return r;
            Transform* t = r->transform()->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Scene* s : loadedScenes())
        for (GameObject* r : s->GetRootGameObjects())
            if (GameObject* f = findByTag(*r, tag, nullptr)) return f;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* s : loadedScenes())
        for (GameObject* r : s->GetRootGameObjects()) findByTag(*r, tag, &out);
    return out;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent the flag is stored but RefreshActivation finds no change; it takes
    // effect when the parent becomes active.
    activeSelf_ = active;
    RefreshActivation();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (dynamic_cast<Transform*>(component.get())) {
        Debug::LogFormat(LogKind::Error, "AddComponent: '{0}' already has its Transform", name());
        return nullptr;
    }
    return AttachComponent(std::move(component), true);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, bool sync) {
    if (!component) return nullptr;
    Component* raw = component.get();
    // Set before SyncState, whose callbacks may ask for the owner. With `sync` false the component
    // waits for the SyncComponents pass that runs when the object becomes active.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (sync) raw->SyncState();
    return raw;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform_->Find(path);
    return t ? t->gameObject() : nullptr;
}

GameObject* GameObject::FindInChildren(std::string_view name, bool includeInactive) const {
    for (int i = 0; i < transform_->childCount(); ++i)
        if (GameObject* f = findByName(*transform_->GetChild(i)->gameObject(), name, includeInactive, true)) return f;
    return nullptr;
}

GameObject* GameObject::parentObject() const {
    return transform_->parent_ ? transform_->parent_->gameObject_ : nullptr;
}

std::string GameObject::path() const {
    std::string p = name();
    for (const GameObject* g = parentObject(); g; g = g->parentObject()) p = g->name() + "/" + p;
    return p;
}

bool GameObject::ComputeActiveInHierarchy() const {
    if (!activeSelf_ || destroying_) return false;
    // Reads the parent's stored flag instead of climbing to the root, so a parent must be up to
    // date before its children are computed. A detached root has no scene and is inactive whatever
    // activeSelf_ says.
    if (const Transform* p = transform_->parent_) return p->gameObject_->activeInHierarchy_;
    return scene_ && scene_->isLoaded();
}

// The flags of the whole subtree settle before the first callback, so a callback that looks at
// another object here sees the new state, not a half-updated one.
void GameObject::RefreshActivation() {
    WatchedObjects changed;
    CollectActivationChanges(changed);
    for (auto& [g, w] : changed)
        if (w.Alive()) g->SyncComponents();
}

void GameObject::CollectActivationChanges(WatchedObjects& changed) {
    const bool want = ComputeActiveInHierarchy();
    // A child depends on its ancestors through this flag alone, so an unchanged flag means an
    // unchanged subtree. A child switched off by its own activeSelf_ stays off when its parent
    // turns on, and the walk stops there.
    if (want == activeInHierarchy_) return;
    activeInHierarchy_ = want;
    changed.emplace_back(this, Watch());
    for (auto& c : transform_->children_) c->CollectActivationChanges(changed);
}

// Callbacks may add or remove components, or destroy this object, so the loop runs over a copy and
// not over components_, whose storage could move. `self` ends the pass once the object is dead;
// components added meanwhile are not part of it.
void GameObject::SyncComponents() {
    const LifeWatch self = Watch();
    std::vector<std::pair<Component*, LifeWatch>> snapshot;
    snapshot.reserve(components_.size());
    for (auto& c : components_) snapshot.emplace_back(c.get(), c->Watch());
    for (auto& [c, w] : snapshot) {
        if (!self.Alive()) return;
        if (w.Alive()) c->SyncState();
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : transform_->children_) c->SetSceneRecursive(scene);
}

// Marks the whole subtree before any callback runs: a nested DestroyNow on one of these objects
// then returns at once, and Adopt refuses them as parents. The list comes out parent first.
void GameObject::MarkDestroyingRecursive(WatchedObjects& all) {
    destroying_ = true;
    all.emplace_back(this, Watch());
    for (auto& c : transform_->children_) c->MarkDestroyingRecursive(all);
}

std::vector<std::unique_ptr<GameObject>>* GameObject::OwnerList() const {
    if (transform_->parent_) return &transform_->parent_->children_;
    if (scene_) {
        auto& roots = scene_->roots_;
        for (auto& r : roots)
            if (r.get() == this) return &roots;
    }
    return nullptr;
}

std::unique_ptr<GameObject> GameObject::ReleaseFromOwner() {
    auto* list = OwnerList();
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> own = std::move(*it);
    list->erase(it);
    if (transform_->parent_) transform_->parent_->ChildrenChanged();
    return own;
}

// Works in phases over the list made at the start: disable, OnDestroy, kill the watches, then
// detach and bury. Each phase covers the subtree before the next begins, so OnDestroy runs before
// this call kills any watch.
void GameObject::DestroyNow() {
    if (destroying_) return;
    WatchedObjects all;
    MarkDestroyingRecursive(all);
    // OnDisable, parent first.
    for (auto& [g, w] : all) {
        if (!w.Alive() || !g->activeInHierarchy_) continue;
        g->activeInHierarchy_ = false;
        g->SyncComponents();
    }
    // OnDestroy for what had awoken, in the same order.
    for (auto& [g, w] : all) {
        if (!w.Alive()) continue;
        std::vector<std::pair<Component*, LifeWatch>> snapshot;
        for (auto& c : g->components_) snapshot.emplace_back(c.get(), c->Watch());
        for (auto& [c, cw] : snapshot) {
            // A component already being destroyed on its own is left out, and setting the flag
            // here keeps OnDestroy from running twice.
            if (!cw.Alive() || c->destroying_) continue;
            c->destroying_ = true;
            if (c->awoken_) c->OnDestroy();
        }
    }
    // Watches are killed after the last callback; from here later calls see the objects as gone
    // although their memory remains.
    for (auto& [g, w] : all) {
        if (!w.Alive()) continue;
        for (auto& c : g->components_) c->KillLife();
        g->KillLife();
    }
    // Must come before parent_ and scene_ are cleared, since OwnerList finds the owning vector
    // through them. A detached object has no owner list, so `own` stays null and whoever holds the
    // object keeps it.
    std::unique_ptr<GameObject> own = ReleaseFromOwner();
    transform_->MoveColliderCount(transform_->parent_, nullptr);
    transform_->parent_ = nullptr;
    transform_->stamp_ = ++Transform::epoch_;  // its subtree's kept world values no longer hold
    SetSceneRecursive(nullptr);
    if (own) Bury(std::move(own));
}

}  // namespace TesselEngine
