#pragma once
// Fills a frame's views from the world: one view per active camera (ascending depth), each
// with the sprite, mesh and world text renderers that camera shows (Camera::GatherDrawItems:
// culling mask, clip planes, sorting layer and order, far to near). Poses come from the full
// transform chain, so mirrors up the chain flip and turn what is drawn as they would. Cameras
// are taken as looking along +z; a camera's rotation about other axes is not drawn.
// Read-only on the scene.
namespace TesselEngine {

struct RenderFrame;

class WorldFrameGatherer {
public:
    static void Gather(RenderFrame& frame);
};

}  // namespace TesselEngine
