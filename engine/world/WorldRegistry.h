#pragma once
// The cameras and renderers that are active and enabled in one engine, in the order they
// were enabled. Components add themselves in OnEnable and leave in OnDisable.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/world/Bounds.h"

namespace TesselEngine {

class Camera;
class Transform;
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

    // What the cameras' culling keeps of each renderer, slot for slot: its world box, the
    // cull epoch it was worked out at (0: not known) and the parent its transform had then.
    // Renderers whose box depends only on what they report (LocalBoundsChanged) are kept;
    // the others are read every pass.
    // A kept box also keeps the key of the last view it was found out of (0: none), so while
    // neither it nor that view changed it is passed over without being tested again.
    struct CullEntry {
        Bounds world;
        std::uint64_t epoch = 0;
        const Transform* parent = nullptr;
        bool kept = false;
        std::uint64_t outOfView = 0;
    };
    std::vector<CullEntry>& cullEntries() { return cull_; }
    void ForgetCullEntry(const Renderer& r);

    // The numbers a camera's view test is made of. The same numbers, to the bit, give the same
    // answer for every box: they get the same key, whichever camera asks.
    struct ViewNumbers {
        float n[16] = {};
    };
    std::uint64_t ViewKey(const ViewNumbers& numbers);

    Engine* engine() const { return engine_; }

private:
    void DropIfEmpty();

    Engine* engine_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<CullEntry> cull_;
    std::uint64_t nextSerial_ = 1;
    std::vector<std::pair<ViewNumbers, std::uint64_t>> views_;  // recent views, newest last
    std::uint64_t nextViewKey_ = 1;
};

}  // namespace TesselEngine
