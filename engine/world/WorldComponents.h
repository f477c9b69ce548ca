#pragma once
// Registers the world components (cameras, colliders, renderers, paths, animators, dig
// models) with the ComponentRegistry under their class names, so templates can declare them.
// Idempotent; call once at start-up before templates are built.
namespace TesselEngine {

class WorldComponents {
public:
    static void RegisterAll();
};

}  // namespace TesselEngine
