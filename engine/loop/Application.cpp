/*
 * Keeps app-wide facts in one function-local State that the static getters and setters share
 * without a lock. The data path and the system language are worked out on first read and then
 * cached until they are set or Reset() is called; quitting is passed on to AppEvents.
 */
#include "engine/loop/Application.h"

#include <cstdlib>
#include <optional>

#include "engine/loop/AppEvents.h"
#include "engine/platform/DataPath.h"

namespace TesselEngine {
namespace {

struct State {
    std::optional<std::string> dataPath;
    std::string version = Application::kDefaultVersion;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<SystemLanguage> language;
    int targetFrameRate = -1;
};

State& S() {
    static State s;
    return s;
}

// The first variable that is set and not empty decides, and later ones are not looked at: with
// LC_ALL empty, LC_MESSAGES unset and LANG=de_DE, LANG is used.
SystemLanguage languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v != nullptr && *v != '\0') return SystemLanguageFromLocale(v);
    }
    return SystemLanguage::Unknown;
}

} // namespace

// The returned reference points into the shared state, so copy the text before setting the path or
// calling Reset().
const std::string& Application::persistentDataPath() {
    auto& s = S();
    if (!s.dataPath) {
        s.dataPath = DataPath::ResolveFromEnvironment();
        DataPath::EnsureExists(*s.dataPath);
    }
    return *s.dataPath;
}

bool Application::SetPersistentDataPath(std::string_view path) {
    if (path.empty()) {  // back to the environment's choice, on next read
        S().dataPath.reset();
        return true;
    }
    // Resolving an explicit value only makes it absolute and tidy.
    S().dataPath = DataPath::ResolveFromEnvironment(path);
    return DataPath::EnsureExists(*S().dataPath);
}

const std::string& Application::version() { return S().version; }
void Application::SetVersion(std::string version) { S().version = std::move(version); }

NetworkReachability Application::internetReachability() { return S().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { S().reachability = r; }

SystemLanguage Application::systemLanguage() {
    auto& s = S();
    if (!s.language) s.language = languageFromEnvironment();
    return *s.language;
}
void Application::SetSystemLanguage(SystemLanguage language) { S().language = language; }

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

void Application::Quit() { AppEvents::RequestQuit(); }

// Replacing the whole state also empties both cached values, so the next reads look at the
// environment again.
void Application::Reset() { S() = State{}; }

} // namespace TesselEngine
