/*
 * Sends each message to stderr, when the console is enabled, and then to the listeners. The Log
 * functions all end in Emit, which copies the listener list under the mutex and calls the copies
 * after releasing it, so a listener may itself log, add or remove listeners without deadlock.
 */
#include "engine/base/Debug.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace TesselEngine {
namespace {

struct Registry {
    std::mutex mutex;
    // Shared ownership keeps a listener alive for an Emit that has already copied it, even if it
    // is removed meanwhile.
    std::vector<std::pair<int, std::shared_ptr<Debug::Listener>>> listeners;
    int nextHandle = 1;
};

// Built on first use, so logging also works during the static initialisation of other files.
Registry& registry() {
    static Registry r;
    return r;
}

// Atomic because Emit reads it without holding the registry mutex.
std::atomic<bool> g_console{true};

const char* kindName(LogKind kind) {
    switch (kind) {
    case LogKind::Error: return "Error";
    case LogKind::Assert: return "Assert";
    case LogKind::Warning: return "Warning";
    case LogKind::Log: return "Log";
    case LogKind::Exception: return "Exception";
    }
    return "Log";
}

} // namespace

void Debug::Log(std::string_view m) { Emit(LogKind::Log, m, {}); }
void Debug::LogWarning(std::string_view m) { Emit(LogKind::Warning, m, {}); }
void Debug::LogError(std::string_view m) { Emit(LogKind::Error, m, {}); }
void Debug::LogAssert(std::string_view m) { Emit(LogKind::Assert, m, {}); }
void Debug::LogException(std::string_view m, std::string_view st) { Emit(LogKind::Exception, m, st); }

int Debug::AddLogListener(Listener listener) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    int h = r.nextHandle++;
    r.listeners.emplace_back(h, std::make_shared<Listener>(std::move(listener)));
    return h;
}

void Debug::RemoveLogListener(int handle) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // An unknown handle removes nothing. An Emit that took its copy earlier may still call the
    // listener after this returns.
    std::erase_if(r.listeners, [&](const auto& p) { return p.first == handle; });
}

void Debug::SetConsoleEnabled(bool enabled) { g_console = enabled; }
bool Debug::ConsoleEnabled() { return g_console; }

void Debug::Emit(LogKind kind, std::string_view message, std::string_view stackTrace) {
    std::vector<std::shared_ptr<Listener>> copy;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        copy.reserve(r.listeners.size());
        for (auto& p : r.listeners) copy.push_back(p.second);
    }
    // A string_view need not end in a null, which "%s" requires; listeners also take std::string.
    std::string cond(message);
    std::string st(stackTrace);
    if (g_console) {
        std::fprintf(stderr, "[%s] %s\n", kindName(kind), cond.c_str());
        if (!st.empty()) std::fprintf(stderr, "%s\n", st.c_str());
    }
    for (auto& l : copy) (*l)(cond, st, kind);
}

} // namespace TesselEngine
