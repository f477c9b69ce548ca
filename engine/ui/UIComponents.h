#pragma once
// Registers every UI component and the RectTransform with the component registry, so
// templates can name them ({"type": "Image", ...}). Call once at start-up; repeating is harmless.
namespace TesselEngine {

class UIComponents {
public:
    static void RegisterAll();
};

} // namespace TesselEngine
