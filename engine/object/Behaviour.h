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
    // Sent to active, enabled behaviours when the app is suspended/resumed and before it quits.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool EnabledSelf() const override { return enabled_; }
    void OnEnableStateChanged(bool enabled) override;
    void OnObjectDeactivated() override;

private:
    friend class Engine;

    // The per-frame calls. Overrides may be public or protected; these empty ones are private,
    // so that no override calls them: the first time the engine finds one of them is a
    // behaviour's own, it takes the behaviour off that call's list.
    virtual void Update() { NoCall(kUpdate); }
    virtual void FixedUpdate() { NoCall(kFixedUpdate); }
    virtual void LateUpdate() { NoCall(kLateUpdate); }
    enum FrameCall { kUpdate, kFixedUpdate, kLateUpdate, kFrameCalls };
    void NoCall(FrameCall call);

    RoutineScheduler* scheduler() const;

    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    bool listed_ = false;                 // on the frame call lists of registeredEngine_
    unsigned char emptyCalls_ = 0;        // bits of the FrameCalls found to be the empty ones
    Engine* registeredEngine_ = nullptr;  // engine whose update lists hold this behaviour
    int callSlots_[kFrameCalls] = {-1, -1, -1};  // index in each call's list, -1 when not there
};

}  // namespace TesselEngine
