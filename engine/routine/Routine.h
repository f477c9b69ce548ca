#pragma once
// Timed routines: C++20 coroutines that a component runs across frames.
//
//   Routine Blink() {
//       while (true) { Toggle(); co_await WaitForSeconds{0.5f}; }
//   }
//
// A Routine only runs when started on a RoutineScheduler, which resumes it at the
// point the awaited wait names. Awaiting another Routine runs it as a sub-routine to its
// end (its first segment at once); awaiting a RoutineHandle waits for a routine started
// separately to end. An exception leaving a sub-routine comes out of the co_await in
// its parent; one leaving the outermost routine is logged and ends that routine.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/routine/RoutineHandle.h"

namespace TesselEngine {

struct RoutineTask;  // the scheduler's record of one started routine

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;           // set when started or awaited by a started routine
        std::coroutine_handle<> continuation;  // the awaiting parent, for sub-routines
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    Handle GetHandle() const { return h_; }

    // Runs this routine as a sub-routine of the awaiting one.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() && noexcept;

    void Reset() noexcept {
        if (h_) std::exchange(h_, {}).destroy();
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Awaiting a child routine: its frame lives in this awaiter, inside the parent's frame, so
// stopping the parent destroys the whole chain.
struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.h_ || child.h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
};

inline Routine::ChildAwaiter Routine::operator co_await() && noexcept {
    return ChildAwaiter{std::move(*this)};
}

// What a routine is suspended on; filled in by the awaitables below.
enum class RoutineWait : unsigned char {
    None,
    Seconds,
    SecondsRealtime,
    NextFrame,
    EndOfFrame,
    FixedStep,
    Until,
    While,
    Routine
};

namespace RoutineDetail {
// Records the wait on the routine's task (defined by the scheduler). Returns false when the
// routine should continue at once instead of suspending.
bool Suspend(Routine::Handle h, RoutineWait kind, float seconds, std::function<bool()> pred, RoutineHandle awaited);
}  // namespace RoutineDetail

// Seconds of game time (stands still while the game is suspended or time is frozen).
struct WaitForSeconds {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const {
        return RoutineDetail::Suspend(h, RoutineWait::Seconds, seconds, {}, {});
    }
    void await_resume() const noexcept {}
};

// Seconds of the unscaled real clock.
struct WaitForSecondsRealtime {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const {
        return RoutineDetail::Suspend(h, RoutineWait::SecondsRealtime, seconds, {}, {});
    }
    void await_resume() const noexcept {}
};

// The routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const {
        return RoutineDetail::Suspend(h, RoutineWait::NextFrame, 0.f, {}, {});
    }
    void await_resume() const noexcept {}
};

// After rendering, at the end of the current frame.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const {
        return RoutineDetail::Suspend(h, RoutineWait::EndOfFrame, 0.f, {}, {});
    }
    void await_resume() const noexcept {}
};

// The next fixed step.
struct FixedStep {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const {
        return RoutineDetail::Suspend(h, RoutineWait::FixedStep, 0.f, {}, {});
    }
    void await_resume() const noexcept {}
};

// Checked in the routine phase of each later frame; continues once it returns true.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const {
        return RoutineDetail::Suspend(h, RoutineWait::Until, 0.f, predicate, {});
    }
    void await_resume() const noexcept {}
};

// Checked in the routine phase of each later frame; continues once it returns false.
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const {
        return RoutineDetail::Suspend(h, RoutineWait::While, 0.f, predicate, {});
    }
    void await_resume() const noexcept {}
};

// Waits for a routine started separately to end (at once if it already has).
struct WaitForRoutine {
    RoutineHandle handle;
    bool await_ready() const noexcept { return !handle; }
    bool await_suspend(Routine::Handle h) const {
        return RoutineDetail::Suspend(h, RoutineWait::Routine, 0.f, {}, handle);
    }
    void await_resume() const noexcept {}
};

inline WaitForRoutine operator co_await(RoutineHandle h) noexcept {
    return WaitForRoutine{h};
}

}  // namespace TesselEngine
