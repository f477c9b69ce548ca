#pragma once
// A component with an enabled flag and per-frame calls. Start runs once, before the first
// Update after the behaviour is first active and enabled; Update, FixedUpdate and
// LateUpdate run while it is active and enabled (and started).
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace TesselEngine {

class RoutineScheduler;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in hierarchy (and not being destroyed).
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // One process-wide observer told when a behaviour's object goes inactive in hierarchy or
    // the behaviour is destroyed (not when it is merely disabled), after the engine's own
    // deactivation listeners. Pass an empty function to clear it.
    using DeactivationObserver = std::function<void(Behaviour&)>;
    static void SetDeactivationObserver(DeactivationObserver observer);

    // Timed routines owned by this behaviour, on its engine's scheduler. They stop when the
    // object goes inactive or the behaviour is destroyed (not when it is merely disabled).
    // Starting one on an inactive object is refused with an error, and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    // Delayed calls in game time; they end with the behaviour.
    void Invoke(std::string name, std::function<void()> fn, float delay);
    void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // Sent to active, enabled behaviours when the app is suspended/resumed and before it quits.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool EnabledSelf() const override { return enabled_; }
    void OnEnableStateChanged(bool enabled) override;
    void OnObjectDeactivated() override;

private:
    friend class Engine;

    RoutineScheduler* scheduler() const;

    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    Engine* registeredEngine_ = nullptr;  // engine whose update list holds this behaviour
    int updateSlot_ = -1;                 // index in that list, -1 when not listed
};

}  // namespace TesselEngine
