/*
 * Resumes suspended routines and runs delayed calls from three frame passes: fixed step, frame and
 * end of frame. Start stores a RoutineTask and runs its first segment; each co_await then comes
 * back through SuspendTask, which records the wait that a later pass tests with Ready before
 * calling Resume. Routine code may start, stop or cancel anything while a pass is iterating, so
 * ended entries are only marked, and Compact erases them once depth_ is back to zero. Three
 * counters keep the order: serial_ numbers suspensions, frame_ numbers frames and depth_ counts
 * nesting.
 */
#include "engine/routine/RoutineScheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Debug.h"

namespace TesselEngine {
namespace {

std::string Describe(const RoutineTask& t) {
    return t.name.empty() ? fmt::format("in routine #{0}", t.id) : fmt::format("in routine \"{0}\"", t.name);
}

// Must be called from inside a catch block: the bare throw re-raises the exception being handled
// to learn its type, and with none in flight it would terminate the program.
void LogCurrentException(const std::string& where) {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e.what(), where);
    } catch (...) {
        Debug::LogException("unknown exception", where);
    }
}

RoutineScheduler*& CurrentSlot() {
    static RoutineScheduler* current = nullptr;
    return current;
}

}  // namespace

RoutineScheduler* RoutineScheduler::Current() {
    return CurrentSlot();
}
void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) {
    CurrentSlot() = scheduler;
}

RoutineScheduler::~RoutineScheduler() {
    // Cleared before the routines are destroyed, so destructors of their locals that ask for
    // Current() get null instead of a scheduler being torn down.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
    StopEverything();
    tasks_.clear();
    invokes_.clear();
}

RoutineHandle RoutineScheduler::Start(const void* owner, LifeWatch life, Routine routine, std::string name) {
    if (!routine.Valid() || routine.Done() || !life.Alive()) return {};
    auto task = std::make_unique<RoutineTask>();
    RoutineTask& t = *task;
    t.id = nextId_++;
    t.owner = owner;
    t.life = std::move(life);
    t.name = std::move(name);
    t.scheduler = this;
    t.root = std::move(routine);
    // The promise needs its task before the first resume, because the awaitables reach SuspendTask
    // through it.
    t.root.GetHandle().promise().task = &t;
    t.leaf = t.root.GetHandle();
    tasks_.push_back(std::move(task));
    index_[t.id] = &t;

    // The raised depth holds off Compact in nested calls, so t outlives Resume even if the routine
    // ends in its first segment, and its id can still be read for the handle.
    ++depth_;
    Resume(t);
    --depth_;
    RoutineHandle h{t.id};
    if (depth_ == 0) Compact();
    return h;
}

// Returning false makes the awaiting routine continue at once; that happens for a wait on itself,
// which could not end, and for a handle whose routine is no longer running.
bool RoutineScheduler::SuspendTask(RoutineTask& t, std::coroutine_handle<> leaf, RoutineWait kind, float seconds,
                                   std::function<bool()> pred, RoutineHandle awaited) {
    if (kind == RoutineWait::Routine) {
        if (awaited.id == t.id) {
            Debug::LogWarning(fmt::format("A routine cannot wait for itself ({0})", Describe(t)));
            return false;
        }
        if (!IsRunning(awaited)) return false;
    }
    if (std::isnan(seconds)) seconds = 0.f;  // a NaN wait would never end
    t.leaf = leaf;
    t.wait = kind;
    // Deadlines are absolute: a 0.5 second wait begun at game time 2.0 is due at 2.5. A negative
    // wait is already due, yet still waits for a later frame.
    t.until = kind == RoutineWait::Seconds           ? gameTime_ + seconds
              : kind == RoutineWait::SecondsRealtime ? realTime_ + seconds
                                                     : 0.f;
    t.predicate = std::move(pred);
    t.awaited = awaited;
    // A pass notes serial_ when it starts. If that limit is 7, a routine that suspends again
    // during the pass gets 8 and is left for a later pass.
    t.serial = ++serial_;
    t.frame = frame_;
    return true;
}

// Resumes the innermost frame, which may run on into its parents before control returns here.
// Afterwards the task has either ended, been stopped from within, or suspended again with a new
// wait recorded.
void RoutineScheduler::Resume(RoutineTask& t) {
    t.wait = RoutineWait::None;
    t.predicate = nullptr;
    t.running = true;
    ++depth_;
    t.leaf.resume();
    --depth_;
    t.running = false;
    if (t.root.Done()) {
        // Only an error that left the outermost routine shows up here; one from a sub-routine is
        // rethrown in its parent first.
        if (auto err = t.root.GetHandle().promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (...) {
                LogCurrentException(Describe(t));
            }
        }
        Finish(t);
    } else if (t.finished) {
        Finish(t);  // stopped while it ran: its frame can go now that it is suspended
    }
}

// May run twice for one task. Stopping a routine while it runs only marks it and drops it from
// index_, since a running coroutine frame must not be destroyed; Resume calls again after it
// suspends, and that call frees the frame.
void RoutineScheduler::Finish(RoutineTask& t) {
    if (!t.finished) {
        t.finished = true;
        index_.erase(t.id);
    }
    if (!t.running && t.root.Valid()) {
        // Destructors of the routine's locals may call back into the scheduler.
        Routine dead = std::move(t.root);
        // Root was moved out first, so a nested Finish on this task finds nothing to destroy, and
        // the raised depth keeps Compact from freeing t meanwhile.
        ++depth_;
        dead.Reset();
        --depth_;
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = index_.find(handle.id);
    if (it != index_.end()) Finish(*it->second);
}

void RoutineScheduler::StopByName(const void* owner, const std::string& name) {
    // Indexed rather than iterated, because destructors run by Finish may start routines and make
    // tasks_ reallocate; the records themselves stay put behind their unique_ptr.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (!t.finished && t.owner == owner && t.name == name) Finish(t);
    }
}

void RoutineScheduler::StopAll(const void* owner) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (!t.finished && t.owner == owner) Finish(t);
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (!t.finished) Finish(t);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return index_.count(handle.id) != 0;
}

std::size_t RoutineScheduler::RunningCount(const void* owner) const {
    std::size_t n = 0;
    for (const auto& [id, t] : index_)
        if (t->owner == owner) ++n;
    return n;
}

bool RoutineScheduler::Ready(RoutineTask& t, RoutineWait phase, std::uint64_t serialLimit) {
    if (t.finished || t.running || t.serial > serialLimit) return false;
    // Fixed-step and end-of-frame waits depend on the serial alone, so they can be served within
    // the frame they began in. The other kinds need a later frame: a wait begun in frame 5 is
    // first tested in frame 6.
    const bool laterFrame = t.frame < frame_;
    switch (t.wait) {
        case RoutineWait::FixedStep:
            return phase == RoutineWait::FixedStep;
        case RoutineWait::EndOfFrame:
            return phase == RoutineWait::EndOfFrame;
        default:
            break;
    }
    if (phase != RoutineWait::NextFrame || !laterFrame) return false;
    switch (t.wait) {
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::Seconds:
            return gameTime_ >= t.until;
        case RoutineWait::SecondsRealtime:
            return realTime_ >= t.until;
        case RoutineWait::Until:
            // An empty predicate counts as satisfied, so the routine goes on instead of hanging.
            return !t.predicate || t.predicate();
        case RoutineWait::While:
            return !t.predicate || !t.predicate();
        case RoutineWait::Routine:
            return !IsRunning(t.awaited);
        default:
            return false;
    }
}

void RoutineScheduler::BeginFrame(float gameTime, float realTime) {
    ++frame_;
    frameOpen_ = true;
    gameTime_ = gameTime;
    realTime_ = realTime;
}

void RoutineScheduler::OnFixedStep() {
    ++depth_;
    const std::uint64_t limit = serial_;
    // Tasks added during the pass lie beyond n and are not visited; no index below n shifts,
    // because Compact waits for depth zero.
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.wait != RoutineWait::FixedStep || t.finished || t.running) continue;  // the frame pass sweeps the dead
        if (!t.life.Alive()) {
            Finish(t);
            continue;
        }
        if (Ready(t, RoutineWait::FixedStep, limit)) Resume(t);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::OnFrame(float gameTime, float realTime) {
    if (!frameOpen_) ++frame_;  // BeginFrame was not called: this pass opens a frame of its own
    frameOpen_ = false;
    gameTime_ = gameTime;
    realTime_ = realTime;
    ++depth_;
    const std::uint64_t limit = serial_;
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished || t.running) continue;
        if (!t.life.Alive()) {
            Finish(t);
            continue;
        }
        bool ready = false;
        try {
            // Ready runs the caller's predicate in this pass, and one that throws ends its
            // routine.
            ready = Ready(t, RoutineWait::NextFrame, limit);
        } catch (...) {
            LogCurrentException(Describe(t));
            Finish(t);
            continue;
        }
        // The predicate may have stopped its own routine, whose frame is then gone and must not be
        // resumed.
        if (ready && !t.finished) Resume(t);
    }
    RunInvokes();
    --depth_;
    if (depth_ == 0) Compact();
}

void RoutineScheduler::OnEndOfFrame() {
    ++depth_;
    const std::uint64_t limit = serial_;
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.wait != RoutineWait::EndOfFrame || t.finished || t.running) continue;  // the frame pass sweeps the dead
        if (!t.life.Alive()) {
            Finish(t);
            continue;
        }
        if (Ready(t, RoutineWait::EndOfFrame, limit)) Resume(t);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

// Run only at depth zero, when no pass or resume still holds a reference into either list.
void RoutineScheduler::Compact() {
    std::erase_if(tasks_, [](const auto& t) { return t->finished && !t->running && !t->root.Valid(); });
    std::erase_if(invokes_, [](const auto& e) { return e->cancelled; });
}

// ---- delayed calls ----

void RoutineScheduler::AddInvoke(const void* owner, LifeWatch life, std::string name, std::function<void()> fn,
                                 float delay, float rate, bool repeating) {
    if (!fn || !life.Alive()) return;
    auto e = std::make_unique<InvokeEntry>();
    e->owner = owner;
    e->life = std::move(life);
    e->name = std::move(name);
    e->fn = std::move(fn);
    e->next = gameTime_ + std::max(delay, 0.f);
    e->rate = std::max(rate, 0.f);
    e->repeating = repeating;
    // Keeps a call with zero delay from running in the frame that scheduled it.
    e->frame = frame_;
    invokes_.push_back(std::move(e));
}

void RoutineScheduler::Invoke(const void* owner, LifeWatch life, std::string name, std::function<void()> fn,
                              float delay) {
    AddInvoke(owner, std::move(life), std::move(name), std::move(fn), delay, 0.f, false);
}

void RoutineScheduler::InvokeRepeating(const void* owner, LifeWatch life, std::string name, std::function<void()> fn,
                                       float delay, float rate) {
    AddInvoke(owner, std::move(life), std::move(name), std::move(fn), delay, rate, true);
}

// Only marks entries, so a delayed call may cancel itself or others while RunInvokes walks the
// list.
void RoutineScheduler::CancelInvoke(const void* owner) {
    for (auto& e : invokes_)
        if (e->owner == owner) e->cancelled = true;
}

void RoutineScheduler::CancelInvoke(const void* owner, const std::string& name) {
    for (auto& e : invokes_)
        if (e->owner == owner && e->name == name) e->cancelled = true;
}

bool RoutineScheduler::IsInvoking(const void* owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const auto& e) { return !e->cancelled && e->owner == owner && e->life.Alive(); });
}

bool RoutineScheduler::IsInvoking(const void* owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& e) {
        return !e->cancelled && e->owner == owner && e->name == name && e->life.Alive();
    });
}

void RoutineScheduler::RunInvokes() {
    const std::size_t n = invokes_.size();
    for (std::size_t i = 0; i < n; ++i) {
        InvokeEntry& e = *invokes_[i];
        if (e.cancelled) continue;
        if (!e.life.Alive()) {
            e.cancelled = true;
            continue;
        }
        if (e.frame >= frame_ || gameTime_ < e.next) continue;
        // With next 1.0 and rate 0.5, a call made at 1.1 sets next to 1.5, so lateness does not
        // add up. Made at 2.0 it sets 2.0, dropping the missed calls rather than bunching them.
        if (e.repeating) {
            // Keep the cadence; when frames are longer than the rate, call once a frame.
            e.next = std::max(e.next + e.rate, gameTime_);
            e.frame = frame_;
        } else {
            // Marked before the call, so IsInvoking no longer counts this entry while its function
            // runs.
            e.cancelled = true;
        }
        try {
            e.fn();  // the entry stays in place until compaction, even if cancelled meanwhile
        } catch (...) {
            // A repeating call that throws stays scheduled.
            LogCurrentException(fmt::format("in delayed call \"{0}\"", e.name));
        }
    }
}

}  // namespace TesselEngine
