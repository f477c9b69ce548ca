#pragma once
// The headless renderer: never touches a display. It keeps counts of what it was asked to
// draw, so headless runs and tests can see that a frame was produced.
#include "engine/render/IRenderer.h"

namespace TesselEngine {

class NullRenderer : public IRenderer {
public:
    NullRenderer(int width = 1080, int height = 1920) : width_(width), height_(height) {}

    void Render(const RenderFrame& frame) override;
    // No pixels exist, so a requested screenshot fails (and logs a warning).
    void RequestScreenshot(const std::string& path) override;
    bool lastScreenshotOk() const override { return false; }
    int width() const override { return width_; }
    int height() const override { return height_; }

    long long framesRendered() const { return frames_; }
    size_t lastWorldItems() const { return worldItems_; }
    size_t lastUiItems() const { return uiItems_; }

private:
    int width_, height_;
    long long frames_ = 0;
    size_t worldItems_ = 0, uiItems_ = 0;
    bool screenshotPending_ = false;
};

} // namespace TesselEngine
