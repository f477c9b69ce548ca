#pragma once
// The engine instance: owns the scenes, runs the frame loop and keeps the clocks. One engine
// is "current" at a time (the last constructed one still alive); the static facades Time and
// SceneManager, and GameObject::Create/Find, act on it. Tests make their own and step it.
// Everything here runs on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/FramePhase.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {

class Behaviour;
class Object;
class RoutineScheduler;
class SceneCollection;
class TweenManager;

class Engine {
public:
    Engine();
    // Destroys every scene's objects (with their OnDisable/OnDestroy); if it was current, the
    // most recently constructed engine still alive becomes current.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    void MakeCurrent();
    // True while any engine is inside Step.
    static bool AnyFrameRunning();

    // --- running frames ---
    // One frame in which `dt` seconds of real time have passed. While suspended only the real
    // clock advances and no frame runs. Negative or non-finite dt counts as 0.
    void Step(float dt);
    // Steps ceil(seconds / dt) frames of `dt` (deterministic; at time scale 1 that is `seconds`
    // of game time). A zero time scale or a suspension cannot make it hang.
    void RunFor(float seconds, float dt = 1.0f / 60.0f);
    // The program's loop: steps by measured real time, paced to `targetFps`, until
    // shouldStop() returns true or Quit() is called. Not for tests.
    void RunRealtime(const std::function<bool()>& shouldStop, float targetFps = 60.0f);

    // App suspension: game time stands still; active behaviours get OnApplicationPause.
    void SetSuspended(bool suspended);
    bool suspended() const { return suspended_; }
    // Sends OnApplicationQuit to active behaviours and makes RunRealtime return.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    bool inFrame() const { return inFrame_; }
    // Upper bound of fixed steps run in one frame; time beyond it is dropped.
    void SetMaxFixedStepsPerFrame(int n) { maxFixedSteps_ = n < 1 ? 1 : n; }
    int maxFixedStepsPerFrame() const { return maxFixedSteps_; }

    // --- hooks for other systems ---
    // Called at the given point of every frame, in the order added. Returns a handle.
    // A hook added while hooks run is first called at the next run of its phase; a removed
    // hook is not called again, even later in the same run.
    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int handle);
    // Called when a behaviour's object goes inactive in hierarchy or the behaviour is destroyed
    // (not when it is merely disabled): the moment its routines must stop.
    int AddDeactivationListener(std::function<void(Behaviour&)> listener);
    void RemoveDeactivationListener(int handle);

    // --- clocks (read through Time) ---
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds);
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    std::int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // This engine's timed routines and tweens; they are current while the engine is.
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }

    SceneCollection& scenes() { return *scenes_; }
    const SceneCollection& scenes() const { return *scenes_; }
    // Objects in all loaded scenes, children included.
    size_t CountGameObjects() const;
    // Behaviours currently receiving Update (for diagnostics and tests).
    size_t updatingBehaviourCount() const { return listedCount_; }

private:
    friend class Object;
    friend class Behaviour;

    // Called by the object model.
    void ScheduleDestroy(Object* obj, float delay);
    void OnBehaviourEnabled(Behaviour& b);
    void OnBehaviourDisabled(Behaviour& b);
    void ListBehaviour(Behaviour& b);
    // Takes a behaviour off one call's list (its own is the empty one).
    void DropCall(Behaviour& b, int call);
    void NotifyDeactivated(Behaviour& b);

    struct Hook {
        int handle;
        FramePhase phase;
        std::shared_ptr<std::function<void()>> fn;
        bool removed = false;
    };
    struct PendingDestroy {
        ObjectRef<Object> target;
        double due;
    };
    struct Listener {
        int handle;
        std::shared_ptr<std::function<void(Behaviour&)>> fn;
    };

    void RunHooks(FramePhase phase);
    void RunFixedSteps();
    void RunPendingStarts();
    template <typename Fn>
    void WalkUpdating(int list, Fn&& call);
    void CompactUpdating();
    void RunDeferredDestroys();
    void SendApplicationEvent(const std::function<void(Behaviour&)>& send);

    void InstallServiceHooks();

    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SceneCollection> scenes_;

    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, realtime_ = 0, fixedAccumulator_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
    int maxFixedSteps_ = 16;
    bool inFixedStep_ = false;
    bool inFrame_ = false;
    bool suspended_ = false;
    bool quitRequested_ = false;

    // The started, active and enabled behaviours in enable order, one list per frame call
    // (Update, FixedUpdate, LateUpdate), without the ones whose call is the empty one.
    std::vector<Behaviour*> calls_[3];
    size_t callHoles_[3] = {0, 0, 0};
    size_t listedCount_ = 0;
    int walking_ = 0;
    std::vector<std::pair<Behaviour*, LifeWatch>> pendingStart_;

    std::vector<Hook> hooks_;
    int hookDepth_ = 0;
    std::vector<Listener> deactivationListeners_;
    int nextHandle_ = 1;
    std::vector<PendingDestroy> pendingDestroys_;
};

}  // namespace TesselEngine
