/*
 * Passes calls by method name to the phone activity through ActivityBridge, and takes calls back
 * through ReceivePlatformMessage, which PlatformMessages::Send reaches by the object's name. Awake
 * sets the one shared instance that instance() hands out. A pause also asks NotificationMain to
 * clear notifications.
 */
#include "services/bridge/PlatformHelper.h"

#include "engine/base/Debug.h"
#include "engine/platform/SystemInfo.h"
#include "services/bridge/ActivityBridge.h"
#include "services/bridge/PlatformMessages.h"
#include "services/notify/NotificationMain.h"

using TesselEngine::Debug;

PlatformHelper* PlatformHelper::instance() { return s_instance.get(); }

void PlatformHelper::Awake() { s_instance = this; }

// Any answer but "0" counts as true, an empty text included.
bool PlatformHelper::isEU() { return ActivityBridge::CallString("isEU", std::nullopt) != "0"; }

void PlatformHelper::sendToAndroid(const std::string& functionName, const std::string& data) {
    ActivityBridge::Call(functionName, data);
}

bool PlatformHelper::getBoolByAndroid(const std::string& functionName, const std::string& msg) {
    return ActivityBridge::CallBool(functionName, msg);
}

std::string PlatformHelper::getStringByAndroid(const std::string& functionName, const std::string& msg) {
    return ActivityBridge::CallString(functionName, msg);
}

std::string PlatformHelper::getGetDeviceID() { return TesselEngine::SystemInfo::deviceUniqueIdentifier(); }

void PlatformHelper::receiveAndroidMsg(const std::string& msg) {
    Debug::Log("receiveAndroidMsg " + PlatformMessages::ForLog(msg));
}

bool PlatformHelper::ReceivePlatformMessage(const std::string& method, const std::string& text) {
    // False lets PlatformMessages::Send go on to the object's next receiver.
    if (method != "receiveAndroidMsg") return false;
    receiveAndroidMsg(text);
    return true;
}

void PlatformHelper::OnApplicationPause(bool paused) {
    if (!paused) return;
    Debug::Log("PlatformHelper: the game pauses; local notifications are cleared");
    // GameNotificationHandler schedules reminders on the same pause, so this clear has to be the
    // conditional one: an unconditional clear that ran second would wipe them.
    if (NotificationMain* main = NotificationMain::getInst()) main->ClearAllUnlessRemindersScheduled();
}
