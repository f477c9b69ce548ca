/*
 * Keeps a component's effective enabled state in step with the engine that calls it. A change of
 * the flag goes through SyncState, while the engine's lists are updated in OnEnableStateChanged.
 * Deactivation is reported first to the engine and then to one process-wide observer.
 */
#include "engine/Behaviour.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace TesselEngine {
namespace {

Behaviour::DeactivationObserver& observer() {
    static Behaviour::DeactivationObserver o;
    return o;
}

}  // namespace

void Behaviour::SetDeactivationObserver(DeactivationObserver o) {
    observer() = std::move(o);
}

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

Behaviour::~Behaviour() {
    // Normally unlisted by OnDisable; this covers trees dropped without destruction.
    if (registeredEngine_ && updateSlot_ >= 0) registeredEngine_->OnBehaviourDisabled(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SyncState();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !destroying();
}

void Behaviour::OnEnableStateChanged(bool enabled) {
    if (enabled) {
        if (Engine* e = engine()) e->OnBehaviourEnabled(*this);
    } else if (registeredEngine_) {
        // Uses the engine recorded at registration, so unlisting does not depend on what engine()
        // returns by now.
        registeredEngine_->OnBehaviourDisabled(*this);
    }
}

void Behaviour::OnObjectDeactivated() {
    // The engine's notification may destroy this component, so the watch is checked before `this`
    // is used again.
    const LifeWatch self = Watch();
    Engine* e = registeredEngine_ ? registeredEngine_ : engine();
    if (e) e->NotifyDeactivated(*this);
    if (self.Alive() && observer()) {
        auto copy = observer();  // the observer may replace itself
        copy(*this);
    }
}

}  // namespace TesselEngine
