#pragma once
// Calls into the current phone activity (PlatformService<IPlatformActivity>), fetched at each
// call. Without an activity, or for a method it lacks, a call logs and gives false, "" or
// nothing.
#include <optional>
#include <string>

class ActivityBridge {
public:
    static void Call(const std::string& method, const std::optional<std::string>& arg);
    static bool CallBool(const std::string& method, const std::optional<std::string>& arg);
    static std::string CallString(const std::string& method, const std::optional<std::string>& arg);
};
