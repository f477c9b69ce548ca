/*
 * Forwards start-up to the data path code and reset to the screen, application and device facts.
 */
#include "engine/platform/Platform.h"

namespace TesselEngine {

bool Platform::Init(std::string_view dataDirArg) {
    return Application::SetPersistentDataPath(DataPath::ResolveFromEnvironment(dataDirArg));
}

void Platform::Reset() {
    Screen::Reset();
    Application::Reset();
    SystemInfo::Reset();
}

} // namespace TesselEngine
