#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/RoutineTask.h"

namespace TesselEngine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // A sub-routine ended: its parent goes on in the same resume.
        if (p.task) p.task->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.h_.promise();
    cp.task = parent.promise().task;
    cp.continuation = parent;
    if (cp.task) cp.task->leaf = child.h_;
    return child.h_;  // the child's first segment runs now
}

void Routine::ChildAwaiter::await_resume() {
    if (child.h_ && child.h_.promise().error) std::rethrow_exception(child.h_.promise().error);
}

bool RoutineDetail::Suspend(Routine::Handle h, RoutineWait kind, float seconds, std::function<bool()> pred,
                            RoutineHandle awaited) {
    RoutineTask* t = h.promise().task;
    if (!t || !t->scheduler) return true;  // never started: stays suspended until destroyed
    return t->scheduler->SuspendTask(*t, h, kind, seconds, std::move(pred), awaited);
}

}  // namespace TesselEngine
