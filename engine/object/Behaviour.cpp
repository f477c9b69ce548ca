/*
 * Ties a component to the engine's frame call lists and to a routine scheduler.
 * Component::SyncState decides when the enable state changes or the object goes inactive, and the
 * hooks here pass that on to the engine and the process-wide observer. Coroutine and Invoke calls
 * look up the scheduler on each use and, apart from starting a coroutine, quietly do nothing when
 * there is none.
 */
#include "engine/object/Behaviour.h"

#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/routine/RoutineScheduler.h"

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

// Only the enabled flag carries over. The started flag, engine pointer and list slots take their
// defaults, so a copy never counts as listed and goes through its own Start.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

Behaviour::~Behaviour() {
    // Normally unlisted by OnDisable; this covers trees dropped without destruction.
    if (registeredEngine_ && listed_) registeredEngine_->OnBehaviourDisabled(*this);
}

void Behaviour::NoCall(FrameCall call) {
    // The bit is kept even with no engine registered. Example: with kUpdate (bit 1) already set,
    // kLateUpdate adds 1 << 2 and the mask goes from 1 to 5.
    emptyCalls_ = static_cast<unsigned char>(emptyCalls_ | (1u << call));
    if (registeredEngine_) registeredEngine_->DropCall(*this, call);
}

RoutineScheduler* Behaviour::scheduler() const {
    // The owning engine's scheduler comes first; the current one serves behaviours that are
    // detached or whose scene has no engine.
    if (Engine* e = engine()) return &e->routines();
    return RoutineScheduler::Current();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine, std::string name) {
    auto* s = scheduler();
    // A missing scheduler or object, or a destruction under way, is refused with this same
    // message. The enabled flag is not tested, so a disabled behaviour on an active object can
    // still start routines.
    if (!s || !gameObject() || !gameObject()->activeInHierarchy() || destroying()) {
        Debug::LogFormat(LogKind::Error, "Coroutine '{0}' couldn't be started because the game object '{1}' is inactive",
                         name, gameObject() ? gameObject()->name() : std::string("?"));
        return {};
    }
    // The watch goes along with the raw pointer, which by itself cannot tell whether its behaviour
    // still exists.
    return s->Start(this, Watch(), std::move(routine), std::move(name));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    if (auto* s = scheduler()) s->Stop(handle);
}

void Behaviour::StopCoroutine(const std::string& name) {
    if (auto* s = scheduler()) s->StopByName(this, name);
}

void Behaviour::StopAllCoroutines() {
    if (auto* s = scheduler()) s->StopAll(this);
}

void Behaviour::Invoke(std::string name, std::function<void()> fn, float delay) {
    // Unlike StartCoroutine, this has no active check: a call can be scheduled from an inactive
    // object.
    if (auto* s = scheduler()) s->Invoke(this, Watch(), std::move(name), std::move(fn), delay);
}

void Behaviour::InvokeRepeating(std::string name, std::function<void()> fn, float delay, float rate) {
    if (auto* s = scheduler()) s->InvokeRepeating(this, Watch(), std::move(name), std::move(fn), delay, rate);
}

void Behaviour::CancelInvoke() {
    if (auto* s = scheduler()) s->CancelInvoke(this);
}

void Behaviour::CancelInvoke(const std::string& name) {
    if (auto* s = scheduler()) s->CancelInvoke(this, name);
}

bool Behaviour::IsInvoking() const {
    auto* s = scheduler();
    return s && s->IsInvoking(this);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    auto* s = scheduler();
    return s && s->IsInvoking(this, name);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Must be stored before SyncState, which reads it through EnabledSelf(). On an active object
    // OnEnable or OnDisable runs before this method returns; on an inactive one only the flag
    // changes.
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
        // Uses the engine that listed the behaviour, not engine(), which follows the current scene
        // and may by now be null or another engine.
        registeredEngine_->OnBehaviourDisabled(*this);
    }
}

void Behaviour::OnObjectDeactivated() {
    const LifeWatch self = Watch();
    Engine* e = registeredEngine_ ? registeredEngine_ : engine();
    if (e) e->NotifyDeactivated(*this);
    // The engine's listeners may destroy this behaviour, so its life is checked before any further
    // use of it.
    if (self.Alive() && observer()) {
        auto copy = observer();  // the observer may replace itself
        copy(*this);
    }
}

}  // namespace TesselEngine
