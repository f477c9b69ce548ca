/*
 * Runs the game frame by frame: Step advances the clocks, then takes phase hooks, behaviour calls,
 * deferred destroys and scene changes through one fixed order. Behaviours enter through
 * OnBehaviourEnabled, wait in a start queue, and are then listed per frame call until disabled.
 * Callbacks may add, remove or destroy things in mid-frame, so the loops walk by index, over
 * copies or with LifeWatch checks, and the call lists are compacted only when no walk is on. One
 * global pointer names the current engine; a frame sets it and puts the old one back.
 */
#include "engine/loop/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/object/Behaviour.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/loop/Input.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCollection.h"
#include "engine/tween/TweenManager.h"

namespace TesselEngine {
namespace {

Engine* g_current = nullptr;
// Counted over all engines, since one engine may be stepped inside another's frame.
int g_framesRunning = 0;

// In construction order, so the back is the newest engine still alive; the destructor falls back
// on it.
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> v;
    return v;
}

// The current engine's routines and tweens are the current ones too.
void setCurrent(Engine* e) {
    g_current = e;
    RoutineScheduler::SetCurrent(e ? &e->routines() : nullptr);
    TweenManager::SetCurrent(e ? &e->tweens() : nullptr);
}

// Restores the current engine when a frame of another engine ends.
class CurrentScope {
public:
    explicit CurrentScope(Engine* e) : saved_(g_current) { setCurrent(e); }
    ~CurrentScope() { setCurrent(saved_); }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    Engine* saved_;
};

// Goes depth first, parent before children; an inactive object cuts off its whole subtree. The
// LifeWatch goes along because a callback sent later may destroy behaviours still waiting in the
// list.
void collectBehaviours(GameObject& g, std::vector<std::pair<Behaviour*, LifeWatch>>& out) {
    if (!g.activeInHierarchy()) return;
    for (size_t i = 0; i < g.componentCount(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(g.GetComponentAt(i)))
            if (b->isActiveAndEnabled()) out.emplace_back(b, b->Watch());
    Transform* t = g.transform();
    for (int i = 0; i < t->childCount(); ++i) collectBehaviours(*t->GetChild(i)->gameObject(), out);
}

}  // namespace

// The scheduler and the tween manager must exist before setCurrent, which dereferences both.
Engine::Engine()
    : routines_(std::make_unique<RoutineScheduler>()), tweens_(std::make_unique<TweenManager>()) {
    liveEngines().push_back(this);
    scenes_ = std::make_unique<SceneCollection>(*this);
    setCurrent(this);
    InstallServiceHooks();
}

// Input, routines and tweens run at their fixed places of the frame, ahead of any hook
// added later.
void Engine::InstallServiceHooks() {
    // Step has already advanced the clocks here, so input and routines see the new frame's time.
    // Input gets the unscaled clock, which keeps tap timing independent of the time scale.
    AddPhaseHook(FramePhase::Input, [this] {
        Input::BeginFrame(unscaledTime_);
        routines_->BeginFrame(static_cast<float>(time_), static_cast<float>(realtime_));
    });
    AddPhaseHook(FramePhase::AfterFixedStep, [this] { routines_->OnFixedStep(); });
    AddPhaseHook(FramePhase::Routines,
                 [this] { routines_->OnFrame(static_cast<float>(time_), static_cast<float>(realtime_)); });
    AddPhaseHook(FramePhase::Tweens, [this] { tweens_->Update(deltaTime_, unscaledDeltaTime_); });
    AddPhaseHook(FramePhase::EndOfFrame, [this] { routines_->OnEndOfFrame(); });
    // A behaviour's routines end when its object goes inactive or it is destroyed.
    AddDeactivationListener([this](Behaviour& b) { routines_->StopAll(&b); });
}

Engine::~Engine() {
    {
        CurrentScope scope(this);
        // Routines and tweens first, so none of them runs against half-destroyed objects.
        routines_->StopEverything();
        tweens_->KillEverything();
        scenes_->DestroyAll();
        Object::FlushDestroyed();
        // OnDisable and OnDestroy calls may have started new routines or tweens, so both are
        // cleared a second time before the scenes go.
        routines_->StopEverything();
        tweens_->KillEverything();
        scenes_.reset();
    }
    auto& live = liveEngines();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (g_current == this) {
        setCurrent(live.empty() ? nullptr : live.back());
    } else if (RoutineScheduler::Current() == routines_.get() || TweenManager::Current() == tweens_.get()) {
        setCurrent(g_current);
    }
}

Engine* Engine::Current() {
    return g_current;
}

void Engine::MakeCurrent() {
    setCurrent(this);
}

bool Engine::AnyFrameRunning() {
    return g_framesRunning > 0;
}

void Engine::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    realtime_ += dt;
    if (suspended_) return;
    if (inFrame_) {
        Debug::LogError("Engine::Step: called from inside a frame; ignored");
        return;
    }
    CurrentScope scope(this);
    inFrame_ = true;
    ++g_framesRunning;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    // With dt 0.02 and time scale 0.5, time_ moves by 0.01 while unscaledTime_ moves by 0.02.
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;

    RunHooks(FramePhase::Input);
    RunFixedSteps();
    // Must come before the Update walk: a behaviour started here is listed in time for Update in
    // the same frame. The fixed steps are already over, so its first FixedUpdate comes in a later
    // frame.
    RunPendingStarts();
    WalkUpdating(Behaviour::kUpdate, [](Behaviour* b) { b->Update(); });
    RunHooks(FramePhase::Routines);
    RunHooks(FramePhase::Tweens);
    WalkUpdating(Behaviour::kLateUpdate, [](Behaviour* b) { b->LateUpdate(); });
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
    RunDeferredDestroys();
    scenes_->Advance();
    CompactUpdating();

    inFrame_ = false;
    --g_framesRunning;
    // Only the outermost frame flushes; a step made inside another engine's frame leaves it to
    // that frame, whose loops may still be using objects.
    if (g_framesRunning == 0) Object::FlushDestroyed();
}

// The 1e-4 absorbs float error in the division: 0.3 s at 0.1 gives about 3.00000007, which would
// round up to 4 steps without it and gives 3 with it. A real remainder still costs a full step:
// 0.25 s at 0.1 runs 3.
void Engine::RunFor(float seconds, float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f) dt = 1.0f / 60.0f;
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    // A frame count fixed up front: a zero time scale or a suspension cannot make it hang.
    const double frames = std::ceil(static_cast<double>(seconds) / dt - 1e-4);
    for (double i = 0; i < frames; ++i) Step(dt);
}

void Engine::RunRealtime(const std::function<bool()>& shouldStop, float targetFps) {
    using Clock = std::chrono::steady_clock;
    if (!std::isfinite(targetFps) || targetFps <= 0.0f) targetFps = 60.0f;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps));
    auto last = Clock::now();
    auto next = last;
    while (!quitRequested_ && !(shouldStop && shouldStop())) {
        const auto now = Clock::now();
        Step(std::chrono::duration<float>(now - last).count());
        last = now;
        // The deadline moves by whole frames, not from the time of waking, so late wake-ups do not
        // add up. At 60 fps the pacing restarts once it is more than about 67 ms behind; a smaller
        // lag is made up by not sleeping.
        next += frame;
        // After a stall, pace from now instead of racing to catch up.
        const auto after = Clock::now();
        if (next < after - 4 * frame) next = after;
        std::this_thread::sleep_until(next);
    }
}

// The flag is set before the callbacks run, so a callback that asks for the same state again
// returns at once instead of recursing.
void Engine::SetSuspended(bool suspended) {
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    SendApplicationEvent([suspended](Behaviour& b) { b.OnApplicationPause(suspended); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    SendApplicationEvent([](Behaviour& b) { b.OnApplicationQuit(); });
}

// An invalid value leaves the old step in place. The lower bound keeps the step above zero, which
// the loop in RunFixedSteps needs in order to end.
void Engine::SetFixedDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) fixedDeltaTime_ = std::max(seconds, 0.0001f);
}

// Unlike the fixed step, an invalid scale is not ignored: it becomes 0 and stops game time.
void Engine::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) scale = 0.0f;
    timeScale_ = std::min(scale, 100.0f);
}

// Handles come from one counter shared with the deactivation listeners, so a number is never used
// for both.
int Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    const int h = nextHandle_++;
    hooks_.push_back(Hook{h, phase, std::make_shared<std::function<void()>>(std::move(hook))});
    return h;
}

// While hooks run, the entry is only marked, because erasing would shift the indices RunHooks is
// walking; RunHooks erases it when the outermost run ends.
void Engine::RemovePhaseHook(int handle) {
    for (auto& h : hooks_)
        if (h.handle == handle) h.removed = true;
    if (hookDepth_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

int Engine::AddDeactivationListener(std::function<void(Behaviour&)> listener) {
    const int h = nextHandle_++;
    deactivationListeners_.push_back(
        Listener{h, std::make_shared<std::function<void(Behaviour&)>>(std::move(listener))});
    return h;
}

// Can erase at once, because NotifyDeactivated works on a copy. A listener removed during a
// notification may therefore still be called by it.
void Engine::RemoveDeactivationListener(int handle) {
    std::erase_if(deactivationListeners_, [handle](const Listener& l) { return l.handle == handle; });
}

size_t Engine::CountGameObjects() const {
    size_t n = 0;
    for (Scene* s : scenes_->allLoaded()) n += s->CountObjects();
    return n;
}

// The due time is on the scaled clock, so a delayed destroy waits while the time scale is 0. At
// time 10, a delay of 0.5 is due at 10.5, and a NaN or infinite delay counts as 0.
void Engine::ScheduleDestroy(Object* obj, float delay) {
    if (!obj) return;
    if (!std::isfinite(delay) || delay < 0.0f) delay = 0.0f;
    pendingDestroys_.push_back(PendingDestroy{ObjectRef<Object>(obj), time_ + delay});
}

// A behaviour that has not started is queued once, however often it is toggled before its Start;
// one that has started goes straight back to the lists.
void Engine::OnBehaviourEnabled(Behaviour& b) {
    b.registeredEngine_ = this;
    if (!b.started_) {
        if (!b.startQueued_) {
            b.startQueued_ = true;
            pendingStart_.emplace_back(&b, b.Watch());
        }
        return;
    }
    ListBehaviour(b);
}

// Bit k of emptyCalls_ keeps the behaviour off list k: with bits 0 and 2 set, it joins list 1
// only. The stored slot lets DropCall find the entry without a search.
void Engine::ListBehaviour(Behaviour& b) {
    if (b.listed_) return;
    b.listed_ = true;
    ++listedCount_;
    for (int k = 0; k < Behaviour::kFrameCalls; ++k) {
        if (b.emptyCalls_ & (1u << k)) continue;
        b.callSlots_[k] = static_cast<int>(calls_[k].size());
        calls_[k].push_back(&b);
    }
}

// Leaves a null instead of erasing, so a walk in progress keeps its indices. The slot is checked
// against the list and then set to -1, so dropping twice counts one hole.
void Engine::DropCall(Behaviour& b, int call) {
    const int slot = b.callSlots_[call];
    auto& list = calls_[call];
    if (slot >= 0 && static_cast<size_t>(slot) < list.size() && list[static_cast<size_t>(slot)] == &b) {
        list[static_cast<size_t>(slot)] = nullptr;
        ++callHoles_[call];
    }
    b.callSlots_[call] = -1;
}

void Engine::OnBehaviourDisabled(Behaviour& b) {
    if (b.listed_ && listedCount_ > 0) --listedCount_;
    b.listed_ = false;
    for (int k = 0; k < Behaviour::kFrameCalls; ++k) DropCall(b, k);
}

void Engine::NotifyDeactivated(Behaviour& b) {
    if (deactivationListeners_.empty()) return;
    std::vector<std::shared_ptr<std::function<void(Behaviour&)>>> copy;
    for (auto& l : deactivationListeners_) copy.push_back(l.fn);
    const LifeWatch w = b.Watch();
    for (auto& fn : copy) {
        // An earlier listener may have destroyed the behaviour, and then the reference must not be
        // passed on.
        if (!w.Alive()) return;
        (*fn)(b);
    }
}

void Engine::RunHooks(FramePhase phase) {
    ++hookDepth_;
    const size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i) {
        if (hooks_[i].phase != phase || hooks_[i].removed) continue;
        // Holding a copy of the pointer keeps the function alive if the hook adds others and
        // hooks_ reallocates during the call.
        auto fn = hooks_[i].fn;
        (*fn)();
    }
    if (--hookDepth_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

// Carries leftover time between frames. With a step of 0.02 and frames of 0.05, the first frame
// runs 2 steps and keeps 0.01; the next has 0.06 and runs 3. The step length is read once, so a
// change made in FixedUpdate counts from the next frame.
void Engine::RunFixedSteps() {
    const double fdt = fixedDeltaTime_;
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    // The small tolerance keeps float sums such as 50 x 0.02 from losing a step.
    while (fixedAccumulator_ >= fdt - 1e-9) {
        if (steps >= maxFixedSteps_) {
            // Drops the whole steps still owed and keeps only the fraction. A 1 s frame at 0.02
            // owes 50 steps; with the default limit 16 run and fixedTime_ moves by 0.32.
            fixedAccumulator_ = std::fmod(fixedAccumulator_, fdt);
            break;
        }
        fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - fdt);
        fixedTime_ += fdt;
        inFixedStep_ = true;
        WalkUpdating(Behaviour::kFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
        RunHooks(FramePhase::AfterFixedStep);
        inFixedStep_ = false;
        ++steps;
    }
}

void Engine::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // Behaviours enabled by a Start call land in the emptied queue and wait for the next frame.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& [b, w] : batch) {
        if (!w.Alive()) continue;
        // Cleared before the checks, so a behaviour skipped because it is disabled can be queued
        // again when next enabled.
        b->startQueued_ = false;
        if (b->started_ || !b->isActiveAndEnabled() || b->registeredEngine_ != this) continue;
        // Set before the call, so a behaviour that toggles itself inside Start is listed directly
        // and does not get a second Start.
        b->started_ = true;
        b->Start();
        if (w.Alive() && b->isActiveAndEnabled()) ListBehaviour(*b);
    }
}

template <typename Fn>
void Engine::WalkUpdating(int list, Fn&& call) {
    // Index walk over the behaviours listed when it began: ones enabled meanwhile are appended
    // past the end, ones disabled or destroyed leave a null slot.
    ++walking_;
    const auto& behaviours = calls_[list];
    const size_t n = behaviours.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours[i]) call(b);
    --walking_;
}

// Closes the holes in place, keeping the order, and rewrites each moved slot: [A, null, C] becomes
// [A, C] with C at slot 1. During a walk this would make it skip or repeat entries, so it waits.
void Engine::CompactUpdating() {
    if (walking_ > 0) return;
    for (int k = 0; k < Behaviour::kFrameCalls; ++k) {
        if (callHoles_[k] == 0) continue;
        auto& list = calls_[k];
        size_t j = 0;
        for (Behaviour* b : list) {
            if (!b) continue;
            b->callSlots_[k] = static_cast<int>(j);
            list[j++] = b;
        }
        list.resize(j);
        callHoles_[k] = 0;
    }
}

void Engine::RunDeferredDestroys() {
    // Destroys requested by OnDestroy calls run in the same frame, a few rounds deep.
    for (int round = 0; round < 8 && !pendingDestroys_.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroys_) (p.due <= time_ + 1e-9 ? due : later).push_back(std::move(p));
        // Put back before anything is destroyed, so requests made by OnDestroy join the queue for
        // the next round. What is still due after 8 rounds waits for the next frame.
        pendingDestroys_ = std::move(later);
        if (due.empty()) break;
        for (auto& p : due)
            if (Object* o = p.target.get()) Object::DestroyImmediate(o);
    }
}

// Collects the receivers first and checks each again before sending, since a callback may disable
// or destroy later ones. Behaviours that appear during the sending are not told.
void Engine::SendApplicationEvent(const std::function<void(Behaviour&)>& send) {
    CurrentScope scope(this);
    std::vector<std::pair<Behaviour*, LifeWatch>> all;
    for (Scene* s : scenes_->allLoaded())
        for (GameObject* r : s->GetRootGameObjects()) collectBehaviours(*r, all);
    for (auto& [b, w] : all)
        if (w.Alive() && b->isActiveAndEnabled()) send(*b);
}

}  // namespace TesselEngine
