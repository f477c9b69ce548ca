/*
 * Forwards named calls to the installed platform activity and turns every failure into a plain
 * default value. The three calls share one lookup, which logs when no activity is installed.
 */
#include "services/bridge/ActivityBridge.h"

#include "engine/base/Debug.h"
#include "services/PlatformService.h"
#include "services/bridge/IPlatformActivity.h"
#include "services/bridge/PlatformMessages.h"

namespace {

// The method name is used only for the log line; callers must handle a null return.
IPlatformActivity* activity(const std::string& method) {
    IPlatformActivity* a = PlatformService<IPlatformActivity>::Get();
    if (!a)
        TesselEngine::Debug::LogError("no platform activity for the call " + PlatformMessages::ForLog(method));
    return a;
}

}  // namespace

void ActivityBridge::Call(const std::string& method, const std::optional<std::string>& arg) {
    if (IPlatformActivity* a = activity(method)) a->Call(method, arg);
}

bool ActivityBridge::CallBool(const std::string& method, const std::optional<std::string>& arg) {
    bool result = false;
    // A refused call may have written to result, so it is put back to false.
    if (IPlatformActivity* a = activity(method))
        if (!a->CallBool(method, arg, result)) result = false;
    return result;
}

std::string ActivityBridge::CallString(const std::string& method, const std::optional<std::string>& arg) {
    std::string result;
    if (IPlatformActivity* a = activity(method))
        if (!a->CallString(method, arg, result)) result.clear();
    return result;
}
