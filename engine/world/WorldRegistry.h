#pragma once
// The cameras and renderers that are active and enabled in one engine, in the order they
// were enabled. Components add themselves in OnEnable and leave in OnDisable.
#include <cstdint>
#include <vector>

namespace TesselEngine {

class Camera;
class Engine;
class Renderer;

class WorldRegistry {
public:
    explicit WorldRegistry(Engine& engine) : engine_(&engine) {}

    // The registry of an engine (null when nothing is registered there).
    static WorldRegistry* Of(const Engine* engine);
    static WorldRegistry& Obtain(Engine& engine);

    void AddCamera(Camera& c);
    void RemoveCamera(Camera& c);
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // Renderers keep their slot in the list (constant-time removal) and a serial number
    // that gives the enable order for stable sorting.
    void AddRenderer(Renderer& r);
    void RemoveRenderer(Renderer& r);
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    Engine* engine() const { return engine_; }

private:
    void DropIfEmpty();

    Engine* engine_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace TesselEngine
