/*
 * Holds the device facts in one lazily built state object, which the setters overwrite and Reset
 * replaces with defaults.
 */
#include "engine/platform/SystemInfo.h"

#include <optional>

#include "engine/loop/Application.h"
#include "engine/platform/DeviceIdStore.h"

namespace TesselEngine {
namespace {

struct State {
    std::optional<std::string> deviceId;
    std::string name = SystemInfo::kDefaultDeviceName;
    std::string model = SystemInfo::kDefaultDeviceModel;
};

State& S() {
    static State s;
    return s;
}

} // namespace

const std::string& SystemInfo::deviceUniqueIdentifier() {
    auto& s = S();
    // Loaded on first request, so the data path must be settled before then. An id set earlier
    // keeps the store from being touched.
    if (!s.deviceId) s.deviceId = DeviceIdStore::LoadOrCreate(Application::persistentDataPath());
    return *s.deviceId;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { S().deviceId = std::move(id); }
const std::string& SystemInfo::deviceName() { return S().name; }
void SystemInfo::SetDeviceName(std::string name) { S().name = std::move(name); }
const std::string& SystemInfo::deviceModel() { return S().model; }
void SystemInfo::SetDeviceModel(std::string model) { S().model = std::move(model); }
// Forgets the id in memory only; the next request loads it again.
void SystemInfo::Reset() { S() = State{}; }

} // namespace TesselEngine
