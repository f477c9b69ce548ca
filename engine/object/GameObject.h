#pragma once
// An object in a scene: name, tag, layer, active flag, a Transform (always its first
// component) and further components, all owned by it. Children are owned through the Transform.
// Objects are made with GameObject::Create or Object::Instantiate, never on the stack.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace TesselEngine {

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // New active object under `parent`, or at the root of the current engine's active scene
    // (the scene being built while a scene loads). Null, with an error logged, without an engine.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a derived transform (for example a UI layout transform).
    static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    // Object by path from the scene roots ("Root/Child/Leaf", a leading '/' is allowed), or,
    // for a plain name, the first object with that name anywhere. Active objects only.
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation wakes (Awake, once) and enables the components of this object and its active
    // children, parent first; deactivation disables them in the same order.
    void SetActive(bool active);
    // True from the start of DestroyImmediate until the memory is gone.
    bool destroying() const { return destroying_; }

    // --- components ---
    // On an active object Awake and OnEnable run before this returns.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c), true);
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroying())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // First component whose registered type name is `typeName` (see ComponentRegistry).
    Component* GetComponentByTypeName(std::string_view typeName) const;
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroying())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first; inactive ones only on request.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (int i = 0; i < transform_->childCount(); ++i)
            if (auto* t = transform_->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(includeInactive, out);
        return out;
    }
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parentObject())
            if (includeInactive || g->activeInHierarchy_)
                if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    // --- children ---
    // Descendant by slash path, inactive ones included (see Transform::Find).
    GameObject* FindChild(std::string_view path) const;
    // First descendant with the given name, depth-first.
    GameObject* FindInChildren(std::string_view name, bool includeInactive = true) const;
    GameObject* parentObject() const;

    // Full path from the scene root, "Root/Child/Leaf".
    std::string path() const;

    // For builders (templates, clones): an object that belongs to no scene yet and stays
    // inactive in hierarchy until it is adopted. `transform` may be a derived transform.
    static std::unique_ptr<GameObject> CreateDetached(std::string name, std::unique_ptr<Transform> transform = {});
    // Adds a detached child under a detached or attached parent without running life-cycle calls;
    // the caller activates the tree with Adopt.
    static void AddDetachedChild(GameObject& parent, std::unique_ptr<GameObject> child);
    // Attaches a detached tree under `parent` (or as a root of `scene`, or of the default
    // scene), places it, then runs the life-cycle calls of the tree.
    struct Placement {
        bool world = false;  // position/rotation are world values
        bool set = false;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    static GameObject* Adopt(std::unique_ptr<GameObject> obj, Transform* parent, Scene* scene,
                             const Placement& placement);
    // Adds a component without life-cycle calls (builders; the tree is activated later).
    Component* AttachComponent(std::unique_ptr<Component> component, bool sync);

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class SceneCollection;

    GameObject(std::string name, std::unique_ptr<Transform> transform);

    template <typename T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->destroying())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (int i = 0; i < transform_->childCount(); ++i)
            transform_->GetChild(i)->gameObject()->CollectInChildren<T>(includeInactive, out);
    }

    bool ComputeActiveInHierarchy() const;
    // Recomputes activeInHierarchy for this subtree and delivers the resulting calls.
    void RefreshActivation();
    void CollectActivationChanges(std::vector<std::pair<GameObject*, LifeWatch>>& changed);
    void SyncComponents();
    void SetSceneRecursive(Scene* scene);
    void MarkDestroyingRecursive(std::vector<std::pair<GameObject*, LifeWatch>>& all);
    // The vector that owns this object (parent's children or scene roots); null when detached.
    std::vector<std::unique_ptr<GameObject>>* OwnerList() const;
    std::unique_ptr<GameObject> ReleaseFromOwner();

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

}  // namespace TesselEngine
