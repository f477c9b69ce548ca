#pragma once
// Facts about the running app: its private data folder, version text, internet
// reachability, system language and target frame rate.
#include <string>
#include <string_view>

#include "engine/platform/NetworkReachability.h"
#include "engine/platform/SystemLanguage.h"

namespace TesselEngine {

class Application {
public:
    static constexpr const char* kDefaultVersion = "1.0.0";

    // Absolute, without a trailing slash, created on demand. Unless set (Platform::Init does,
    // from --data-dir), the first read resolves it from the environment (DataPath).
    static const std::string& persistentDataPath();
    // Makes the value absolute and tidy, creates the folder; false (path still taken) when
    // the folder cannot be created. Empty: back to the environment's choice.
    static bool SetPersistentDataPath(std::string_view path);

    static const std::string& version();
    static void SetVersion(std::string version);

    // Reachable via the local network unless told otherwise (by the backend, or a test).
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // From LC_ALL, LC_MESSAGES or LANG (the first one set) on first read, unless set.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    // -1: no cap. The frame loop reads it; the app only records it.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Same as AppEvents::RequestQuit().
    static void Quit();

    static void Reset();
};

} // namespace TesselEngine
