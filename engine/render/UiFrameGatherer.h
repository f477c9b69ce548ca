#pragma once
// Fills a frame's layers from the UI toolkit: every graphic of every active screen-space
// canvas, back to front (CanvasRenderList), grouped by sorting order. Images become plain,
// sliced or polygon items (fills and preserved aspect), texts become styled spans scaled
// with the canvas; mask clipping is kept as a clip rectangle. World-space canvases are not
// drawn yet. Runs the canvas layout first, as a frame's render would.
namespace TesselEngine {

struct RenderFrame;

class UiFrameGatherer {
public:
    static void Gather(RenderFrame& frame);
};

}  // namespace TesselEngine
