#pragma once

namespace TesselEngine {

// Single unloads every loaded scene (except the objects kept with DontDestroyOnLoad);
// Additive loads beside them.
enum class LoadSceneMode : int { Single = 0, Additive = 1 };

}  // namespace TesselEngine
