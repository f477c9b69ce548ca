#pragma once
// Fills a frame's views from the world: one view per active camera (ascending depth), each
// with the sprite and mesh renderers that camera shows (Camera::GatherDrawItems: culling
// mask, clip planes, sorting order, far to near). Cameras are taken as looking along +z;
// a camera's rotation about other axes is not drawn. Read-only on the scene.
namespace TesselEngine {

struct RenderFrame;

class WorldFrameGatherer {
public:
    static void Gather(RenderFrame& frame);
};

}  // namespace TesselEngine
