#pragma once
// Facts about the device that the login and analytics send. Name and model are generic on
// purpose: the host name or hardware ids would identify the person, not the install.
#include <string>

namespace TesselEngine {

class SystemInfo {
public:
    static constexpr const char* kDefaultDeviceName = "Linux Desktop";
    static constexpr const char* kDefaultDeviceModel = "PC";

    // Loaded on first use from the data folder (DeviceIdStore), then kept for the run.
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);

    static const std::string& deviceName();
    static void SetDeviceName(std::string name);
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);

    // Defaults back; the device id is read again on next use.
    static void Reset();
};

} // namespace TesselEngine
