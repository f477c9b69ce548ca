#pragma once
// Draws frames. The null renderer (headless) counts what it is given; the SDL renderer puts
// it in the window. Main thread only.
#include <string>

namespace TesselEngine {

struct RenderFrame;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    // Draws one frame and shows it.
    virtual void Render(const RenderFrame& frame) = 0;
    // Writes the next rendered frame to a PNG file at `path` (taken before it is shown).
    // The result is reported by lastScreenshotOk() after that frame.
    virtual void RequestScreenshot(const std::string& path) = 0;
    virtual bool lastScreenshotOk() const = 0;
    // Output size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
};

} // namespace TesselEngine
