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
    // What is read of every renderer at every pass is kept apart from the boxes, which are
    // read only when tested: a pass over a still map streams through a third of the memory.
    struct CullEntry {
        const Transform* parent = nullptr;
        std::uint64_t epoch = 0;
        std::uint64_t outOfView = 0;
    };
    struct CullBox {
        Bounds world;
        bool kept = false;
    };
    std::vector<CullEntry>& cullEntries() { return cull_; }
    std::vector<CullBox>& cullBoxes() { return cullBoxes_; }
    void ForgetCullEntry(const Renderer& r);

    // The numbers a camera's view test is made of. The same numbers, to the bit, give the same
    // answer for every box: they get the same key, whichever camera asks.
    struct ViewNumbers {
        float n[16] = {};
    };
    std::uint64_t ViewKey(const ViewNumbers& numbers);

    // Runs of consecutive slots whose kept boxes a pass found out of one view, all under one
    // parent and kept at `epoch` or later: while nothing at or above that parent changed since
    // (its subtree stamp and newest change stamp are still at most `epoch`), every box of the
    // run is still out of that view, and the next pass through it passes over the whole run at
    // once. A renderer leaving or a box forgotten drops the runs it could be in; renderers
    // coming only add slots after them.
    struct CullRun {
        std::uint32_t begin = 0, end = 0;
        const Transform* parent = nullptr;
        std::uint64_t epoch = 0;
    };
    // The runs the last pass through `view` kept (empty: none), in slot order.
    const std::vector<CullRun>& CullRunsOf(std::uint64_t view) const;
    // Keeps `runs` (taken, leaving `runs` with spare storage) as those of `view`.
    void KeepCullRuns(std::uint64_t view, std::vector<CullRun>& runs);

    Engine* engine() const { return engine_; }

private:
    void DropIfEmpty();

    Engine* engine_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<CullEntry> cull_;
    std::vector<CullBox> cullBoxes_;
    std::uint64_t nextSerial_ = 1;
    std::vector<std::pair<ViewNumbers, std::uint64_t>> views_;  // recent views, newest last
    std::uint64_t nextViewKey_ = 1;
    struct RunSet {
        std::uint64_t view = 0;
        std::vector<CullRun> runs;
    };
    std::vector<RunSet> runSets_;  // a few recent views, newest last
};

}  // namespace TesselEngine
