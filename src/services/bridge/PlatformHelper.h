#pragma once
// The game's bridge to the phone side: calls the current activity's methods by name, takes
// calls from the phone side by name ("receiveAndroidMsg"), hands out the device id, and clears
// the local notifications when the game is paused (never after this pause's reminders are in).
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "services/bridge/IPlatformMessageReceiver.h"

class PlatformHelper : public TesselEngine::Behaviour, public IPlatformMessageReceiver {
public:
    // The object name the phone side addresses.
    static constexpr const char* kObjectName = "PlatformHelper";

    static PlatformHelper* instance();

    // True unless the activity's "isEU" gives "0".
    bool isEU();
    void sendToAndroid(const std::string& functionName, const std::string& data);
    bool getBoolByAndroid(const std::string& functionName, const std::string& msg);
    std::string getStringByAndroid(const std::string& functionName, const std::string& msg);
    static std::string getGetDeviceID();
    // Writes the message (cut to a bounded length) to the log.
    void receiveAndroidMsg(const std::string& msg);

    bool ReceivePlatformMessage(const std::string& method, const std::string& text) override;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    static inline TesselEngine::ObjectRef<PlatformHelper> s_instance;
};
