/*
 * Delivers the life-cycle callbacks and makes template-based copies. SyncState compares the
 * present state of object and component with flags recording what was already delivered, and sends
 * only the difference. DestroyNow reuses it by first marking the component as destroying, which
 * makes it count as inactive. Callbacks may destroy the component, so a LifeWatch is consulted
 * before work continues after them.
 */
#include "engine/object/Component.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace TesselEngine {

Component::Component() = default;

// The const template entry is shared, not duplicated; the object pointer and life-cycle flags
// start at their defaults.
Component::Component(const Component& other) : Object(other), templateData_(other.templateData_) {}

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (gameObject_)
        gameObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

Engine* Component::engine() const {
    return gameObject_ && gameObject_->scene() ? gameObject_->scene()->engine() : nullptr;
}

void Component::ReadProperties(const nlohmann::json&) {}

std::unique_ptr<Component> Component::Clone() const {
    auto copy = ComponentRegistry::CreateLike(*this);
    if (!copy) return nullptr;
    if (templateData_) {
        try {
            // If this throws, the copy is still returned, with the members read so far and
            // defaults for the rest.
            copy->ReadProperties(*templateData_);
        } catch (const std::exception& e) {
            Debug::LogFormat(LogKind::Error, "Instantiate: copying component '{0}' failed: {1}",
                             ComponentRegistry::NameOf(*this), e.what());
        }
    }
    copy->templateData_ = templateData_;
    return copy;
}

void Component::SyncState() {
    const LifeWatch self = Watch();
    // A lambda because the answer is needed twice: Awake may deactivate the object or start
    // destruction.
    auto objectActive = [this] { return gameObject_ && gameObject_->activeInHierarchy() && !destroying_; };
    bool active = objectActive();
    bool deactivated = false;
    if (active) {
        activeSeen_ = true;
    } else if (activeSeen_) {
        // Tracked apart from enableDelivered_, so a disabled component on an active object gets no
        // OnDisable when that object goes inactive, yet still gets OnObjectDeactivated.
        activeSeen_ = false;
        deactivated = true;
    }
    if (active && !awoken_) {
        awoken_ = true;
        Awake();
        if (!self.Alive()) return;
    }
    const bool want = objectActive() && EnabledSelf();
    if (want && !enableDelivered_) {
        // Set before the callbacks so that a nested SyncState sees it. If OnEnable calls
        // SetEnabled(false), the inner pass delivers OnDisable instead of a second OnEnable.
        enableDelivered_ = true;
        OnEnableStateChanged(true);
        OnEnable();
    } else if (!want && enableDelivered_) {
        enableDelivered_ = false;
        OnEnableStateChanged(false);
        OnDisable();
    }
    if (deactivated && self.Alive()) OnObjectDeactivated();
}

void Component::DestroyNow() {
    if (destroying_) return;
    GameObject* g = gameObject_;
    // An object being destroyed takes its components with it.
    if (g && g->destroying()) return;
    // Set before SyncState so that OnDisable precedes OnDestroy, and so that a repeated call from
    // a callback returns at the top.
    destroying_ = true;
    const LifeWatch self = Watch();
    SyncState();
    if (!self.Alive()) return;
    if (awoken_) OnDestroy();
    if (!self.Alive()) return;
    KillLife();
    if (!g) return;
    auto& list = g->components_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    // Ownership is taken out before the erase, which would otherwise delete this component inside
    // its own member function; Bury then receives it.
    std::unique_ptr<Component> own = std::move(*it);
    list.erase(it);
    Bury(std::move(own));
}

}  // namespace TesselEngine
