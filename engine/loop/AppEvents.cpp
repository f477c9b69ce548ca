/*
 * Holds the pause, focus and quit state and tells the matching listeners when it changes. The
 * notifying calls ignore repeats, store the new state and then go through dispatch. A signal only
 * leaves its number in an atomic, and the quit follows when PollSignals is next called. Nothing
 * else here is locked, so apart from the signal handler, use must stay on one thread.
 */
#include "engine/loop/AppEvents.h"

#include <atomic>
#include <csignal>
#include <memory>
#include <variant>
#include <vector>

#include "engine/base/Debug.h"

namespace TesselEngine {
namespace {

enum class Kind { Pause, Focus, Quit };

struct Entry {
    // Drawn from one counter for all kinds, so RemoveListener needs no kind.
    int handle;
    Kind kind;
    // The alternative held must match `kind`: QuitListener for Quit, StateListener otherwise. The
    // std::get calls below throw on a mismatch.
    std::shared_ptr<std::variant<AppEvents::StateListener, AppEvents::QuitListener>> fn;
};

struct State {
    std::vector<Entry> listeners;
    int nextHandle = 1;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
};

State& S() {
    static State s;
    return s;
}

// Written by the signal handler; lock-free atomics are async-signal-safe.
std::atomic<int> g_pendingSignal{0};
// A lock inside the handler could deadlock with the thread it interrupted, so the build fails if
// the atomic would need one.
static_assert(std::atomic<int>::is_always_lock_free);

struct SavedHandlers {
    bool installed = false;
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
};

SavedHandlers& saved() {
    static SavedHandlers s;
    return s;
}

// Only stores the number, because logging and running listeners are not allowed in a signal
// handler. A second signal before the next poll overwrites the first.
extern "C" void onQuitSignal(int signo) { g_pendingSignal.store(signo, std::memory_order_relaxed); }

int add(Kind kind, std::variant<AppEvents::StateListener, AppEvents::QuitListener> fn) {
    auto& s = S();
    const int h = s.nextHandle++;
    s.listeners.push_back({h, kind, std::make_shared<decltype(fn)>(std::move(fn))});
    return h;
}

bool stillRegistered(int handle) {
    for (const auto& e : S().listeners)
        if (e.handle == handle) return true;
    return false;
}

template <typename Call>
void dispatch(Kind kind, Call&& call) {
    // Walk a snapshot; the shared pointers keep a listener alive while it removes itself.
    std::vector<Entry> snapshot;
    for (const auto& e : S().listeners)
        if (e.kind == kind) snapshot.push_back(e);
    for (const auto& e : snapshot) {
        // Skips a listener that an earlier one removed during this round. One added during the
        // round is not in the snapshot and waits for the next event.
        if (!stillRegistered(e.handle)) continue;
        call(*e.fn);
    }
}

} // namespace

int AppEvents::AddPauseListener(StateListener l) { return add(Kind::Pause, std::move(l)); }
int AppEvents::AddFocusListener(StateListener l) { return add(Kind::Focus, std::move(l)); }
int AppEvents::AddQuitListener(QuitListener l) { return add(Kind::Quit, std::move(l)); }

void AppEvents::RemoveListener(int handle) {
    std::erase_if(S().listeners, [&](const Entry& e) { return e.handle == handle; });
}

void AppEvents::NotifyPause(bool paused) {
    if (S().paused == paused) return;
    // Stored before the dispatch, so a listener that asks IsPaused sees the new value, and
    // repeating the same notification from a listener returns at once.
    S().paused = paused;
    dispatch(Kind::Pause, [&](auto& fn) {
        // An empty function may be registered; it is skipped instead of throwing when called.
        if (auto& f = std::get<StateListener>(fn)) f(paused);
    });
}

void AppEvents::NotifyFocus(bool focused) {
    if (S().focused == focused) return;
    S().focused = focused;
    dispatch(Kind::Focus, [&](auto& fn) {
        if (auto& f = std::get<StateListener>(fn)) f(focused);
    });
}

bool AppEvents::IsPaused() { return S().paused; }
bool AppEvents::HasFocus() { return S().focused; }

void AppEvents::RequestQuit() {
    // Quit listeners run at most once until Reset clears the flag.
    if (S().quitRequested) return;
    S().quitRequested = true;
    dispatch(Kind::Quit, [](auto& fn) {
        if (auto& f = std::get<QuitListener>(fn)) f();
    });
}

bool AppEvents::QuitRequested() { return S().quitRequested; }

void AppEvents::InstallSignalHandlers() {
    auto& sv = saved();
    struct sigaction sa {};
    sa.sa_handler = onQuitSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESETHAND restores the default action after the first delivery, so a second Ctrl+C ends
    // the process even if the loop has stopped polling. SA_RESTART lets interrupted system calls
    // that support it resume.
    sa.sa_flags = SA_RESETHAND | SA_RESTART;
    struct sigaction oldInt {}, oldTerm {};
    sigaction(SIGINT, &sa, &oldInt);
    sigaction(SIGTERM, &sa, &oldTerm);
    if (!sv.installed) {  // keep the originals across repeated installs
        // A repeated install may read back onQuitSignal as the old handler; saving that would lose
        // the one to restore.
        sv.oldInt = oldInt;
        sv.oldTerm = oldTerm;
        sv.installed = true;
    }
}

void AppEvents::RestoreSignalHandlers() {
    auto& sv = saved();
    if (!sv.installed) return;
    sigaction(SIGINT, &sv.oldInt, nullptr);
    sigaction(SIGTERM, &sv.oldTerm, nullptr);
    // Lets a later install save the handlers in force at that time.
    sv.installed = false;
}

bool AppEvents::PollSignals() {
    // Reads and clears in one step, so a signal arriving between a separate load and store cannot
    // be lost.
    const int signo = g_pendingSignal.exchange(0, std::memory_order_relaxed);
    if (signo == 0) return false;
    Debug::LogFormat(LogKind::Log, "Received signal {0}, quitting", signo);
    RequestQuit();
    return true;
}

void AppEvents::Reset() {
    const int next = S().nextHandle;  // stale handles must never match a new listener
    // Drops the listeners and returns the flags to their defaults. Installed signal handlers stay,
    // since they are kept in saved().
    S() = State{};
    S().nextHandle = next;
    g_pendingSignal.store(0);
}

} // namespace TesselEngine
