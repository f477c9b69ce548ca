#pragma once
// A part attached to a GameObject. The object owns its components; a component's life-cycle
// follows its object: Awake once when the object is first active in hierarchy, OnEnable at
// every activation, OnDisable at every deactivation (and before destruction), OnDestroy at
// destruction if it had awoken. Behaviour adds the enabled flag and the per-frame calls.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace TesselEngine {

class Engine;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // A component shares its object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shortcuts to the same lookups on the owning object (G is only there to defer lookup).
    template <typename T, typename G = GameObject>
    T* GetComponent() const {
        return gameObject_ ? static_cast<G*>(gameObject_)->template GetComponent<T>() : nullptr;
    }
    template <typename T, typename G = GameObject>
    std::vector<T*> GetComponents() const {
        return gameObject_ ? static_cast<G*>(gameObject_)->template GetComponents<T>() : std::vector<T*>{};
    }
    template <typename T, typename G = GameObject>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return gameObject_ ? static_cast<G*>(gameObject_)->template GetComponentInChildren<T>(includeInactive)
                           : nullptr;
    }
    template <typename T, typename G = GameObject>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return gameObject_ ? static_cast<G*>(gameObject_)->template GetComponentsInChildren<T>(includeInactive)
                           : std::vector<T*>{};
    }
    template <typename T, typename G = GameObject>
    T* GetComponentInParent(bool includeInactive = false) const {
        return gameObject_ ? static_cast<G*>(gameObject_)->template GetComponentInParent<T>(includeInactive) : nullptr;
    }

    // Reads the component's own members from its template entry ({"type": "X", ...}).
    // Absent members keep their defaults. Called after the component is attached to its
    // (not yet active) object and before Awake.
    virtual void ReadProperties(const nlohmann::json& props);

    // Copy used by Instantiate(GameObject). The default makes a fresh instance of the
    // registered type and re-reads the template entry it was built from (so runtime changes
    // of its members are not carried over); override to copy live state. Null = not copyable.
    virtual std::unique_ptr<Component> Clone() const;

    // The template entry this component was read from, if any.
    const std::shared_ptr<const nlohmann::json>& templateData() const { return templateData_; }
    void SetTemplateData(std::shared_ptr<const nlohmann::json> data) { templateData_ = std::move(data); }

    bool awoken() const { return awoken_; }
    // True while destruction is under way (its OnDisable/OnDestroy are being delivered).
    bool destroying() const { return destroying_; }

    // The engine that runs this component's object (null while detached).
    Engine* engine() const;

protected:
    Component();
    // Copies start detached and un-awoken.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Whether the component itself wants to be enabled (Behaviour's flag; always true here).
    virtual bool EnabledSelf() const { return true; }
    // Engine-side reactions to the enable state turning on/off and to the object going inactive.
    virtual void OnEnableStateChanged(bool /*enabled*/) {}
    virtual void OnObjectDeactivated() {}
    // After the object's transform moved under another parent.
    virtual void OnTransformParentChanged() {}

    // Brings the delivered state (Awake, OnEnable/OnDisable) in line with the current state
    // of the object and the component.
    void SyncState();

    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Transform;
    friend class TemplateBuilder;

    GameObject* gameObject_ = nullptr;
    std::shared_ptr<const nlohmann::json> templateData_;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool activeSeen_ = false;
    bool destroying_ = false;
};

}  // namespace TesselEngine
