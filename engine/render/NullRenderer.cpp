/*
 * Counts instead of drawing: Render adds to the frame total but replaces the item counts with
 * those of the latest frame.
 */
#include "engine/render/NullRenderer.h"

#include "engine/base/Debug.h"
#include "engine/render/RenderFrame.h"

namespace TesselEngine {

void NullRenderer::Render(const RenderFrame& frame) {
    ++frames_;
    worldItems_ = 0;
    for (const auto& v : frame.views) worldItems_ += v.items.size();
    uiItems_ = 0;
    for (const auto& l : frame.layers) uiItems_ += l.items.size();
    if (screenshotPending_) {
        Debug::LogWarning("Screenshot requested from the headless renderer: nothing to capture");
        screenshotPending_ = false;
    }
}

void NullRenderer::RequestScreenshot(const std::string&) {
    // Only a flag, so several requests before a frame give one warning.
    screenshotPending_ = true;
}

}  // namespace TesselEngine
