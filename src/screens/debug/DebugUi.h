#pragma once
// The developer tools' scene roots live below the UI root ("UIRoot"), as nested canvases drawn
// above the game's views, so they share its camera, scaling and event system.
namespace TesselEngine {
class GameObject;
}

namespace DebugUi {
// Moves `root` below the scene's UI root, keeping its local layout; nothing without one.
void AttachToUiRoot(TesselEngine::GameObject* root);
}  // namespace DebugUi
