#pragma once
// The platform facts in one place: the program sets them up once at start, tests put them
// back to their defaults. See Screen, Application, SystemInfo, DataPath and DeviceIdStore.
#include <string_view>

#include "engine/loop/Application.h"
#include "engine/platform/DataPath.h"
#include "engine/platform/DeviceIdStore.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

namespace TesselEngine {

class Platform {
public:
    // Decides the data folder (the --data-dir value when not empty, else the environment),
    // creates it, and returns false when it cannot be created.
    static bool Init(std::string_view dataDirArg = {});
    // Screen, application and device facts back to their defaults.
    static void Reset();
};

} // namespace TesselEngine
