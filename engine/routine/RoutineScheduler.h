#pragma once
// Runs timed routines and delayed calls for their owners (components), keyed by an
// opaque owner pointer and guarded by the owner's LifeWatch: nothing is resumed or
// called once the owner is dead.
//
// The frame loop drives it, in frame order:
//   BeginFrame(gameTime, realTime)   once the frame's clocks are known (before fixed steps);
//                                    opens the frame, so waits begun from here on count from it
//   OnFixedStep()                    after each fixed step's FixedUpdate
//   OnFrame(gameTime, realTime)      after Update: next-frame, seconds and predicate waits,
//                                    awaited routines, then delayed calls
//   OnEndOfFrame()                   after rendering
// A routine only ever continues at a later point than the one it suspended at: a wait
// begun during a pass is not served by that same pass, and next-frame, seconds and
// predicate waits are served from the following frame on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/LifeToken.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineTask.h"

namespace TesselEngine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // The scheduler of the running engine, set by whoever owns it (null when none).
    static RoutineScheduler* Current();
    static void SetCurrent(RoutineScheduler* scheduler);

    // Runs the routine's first segment now. Returns an empty handle for an empty routine or a
    // dead owner; a routine that ends in its first segment returns a handle that is not running.
    RoutineHandle Start(const void* owner, LifeWatch life, Routine routine, std::string name = {});
    void Stop(RoutineHandle handle);
    void StopByName(const void* owner, const std::string& name);
    void StopAll(const void* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const { return index_.size(); }
    std::size_t RunningCount(const void* owner) const;

    // Delayed calls, in game time.
    void Invoke(const void* owner, LifeWatch life, std::string name, std::function<void()> fn, float delay);
    void InvokeRepeating(const void* owner, LifeWatch life, std::string name, std::function<void()> fn, float delay,
                         float rate);
    void CancelInvoke(const void* owner);
    void CancelInvoke(const void* owner, const std::string& name);
    bool IsInvoking(const void* owner) const;
    bool IsInvoking(const void* owner, const std::string& name) const;

    // Frame loop entry points (see above).
    void BeginFrame(float gameTime, float realTime);
    void OnFixedStep();
    void OnFrame(float gameTime, float realTime);
    void OnEndOfFrame();

    float GameTime() const { return gameTime_; }
    float RealTime() const { return realTime_; }

    // Used by the awaitables; not for callers.
    bool SuspendTask(RoutineTask& task, std::coroutine_handle<> leaf, RoutineWait kind, float seconds,
                     std::function<bool()> pred, RoutineHandle awaited);

private:
    struct InvokeEntry {
        const void* owner = nullptr;
        LifeWatch life;
        std::string name;
        std::function<void()> fn;
        float next = 0.f;
        float rate = 0.f;
        bool repeating = false;
        bool cancelled = false;
        std::uint64_t frame = 0;
    };

    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void RunInvokes();
    void Compact();
    bool Ready(RoutineTask& task, RoutineWait phase, std::uint64_t serialLimit);
    void AddInvoke(const void* owner, LifeWatch life, std::string name, std::function<void()> fn, float delay,
                   float rate, bool repeating);

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::unordered_map<std::uint64_t, RoutineTask*> index_;  // running tasks by id
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    std::uint64_t nextId_ = 1;
    std::uint64_t serial_ = 0;
    std::uint64_t frame_ = 0;
    bool frameOpen_ = false;  // BeginFrame ran and OnFrame has not served that frame yet
    int depth_ = 0;           // nesting of passes and resumes; compaction waits for zero
    float gameTime_ = 0.f;
    float realTime_ = 0.f;
};

}  // namespace TesselEngine
