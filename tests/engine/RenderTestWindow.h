#pragma once
// A hidden 540 x 960 window with the SDL renderer for render tests, on SDL's software renderer
// or the default (accelerated) one, and helpers to find what was drawn in the read-back
// pixels. Needs a display (run under Xvfb); the fixtures skip without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/AppEvents.h"
#include "engine/loop/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"

namespace EngineTests {

using namespace TesselEngine;

class RenderTestWindow {
public:
    SdlWindow window;
    std::unique_ptr<SdlRenderer> renderer;

    // Empty when open; else why the test is skipped.
    std::string Open(bool software) {
        if (!SdlWindow::DisplayNamed()) return "no display; run under xvfb-run";
#if defined(__SANITIZE_ADDRESS__)
        // The GL driver keeps allocations the leak check cannot name; the normal build draws
        // with it.
        if (!software) return "accelerated renderer not used under the sanitizers";
#endif
        SdlWindow::Options o;
        o.hidden = true;
        o.vsync = false;
        o.software = software;
        if (!window.Open(o)) return "window: " + window.lastError();
        renderer = std::make_unique<SdlRenderer>(window);
        if (!software && renderer->software()) return "no accelerated renderer here";
        return {};
    }
    void Close() {
        renderer.reset();
        window.Close();
        Input::Reset();
        AppEvents::Reset();
    }
};

// The box of the pixels a predicate picks (SDL pixels, y down) and their centre.
struct Ink {
    int count = 0;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    double sumX = 0, sumY = 0;

    int width() const { return count ? maxX - minX + 1 : 0; }
    int height() const { return count ? maxY - minY + 1 : 0; }
    double cx() const { return count ? sumX / count : 0; }
    double cy() const { return count ? sumY / count : 0; }

    static Ink Of(const SdlRenderer::Capture& cap, const std::function<bool(glm::u8vec4)>& pick, int x0 = 0,
                  int y0 = 0, int x1 = 1 << 30, int y1 = 1 << 30) {
        Ink ink;
        for (int y = std::max(0, y0); y < std::min(cap.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(cap.width, x1); ++x) {
                if (!pick(cap.At(x, y))) continue;
                ++ink.count;
                ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
                ink.sumX += x, ink.sumY += y;
            }
        return ink;
    }
};

inline bool Reddish(glm::u8vec4 p) {
    return p.r > 128 && p.g < 100 && p.b < 100;
}
inline bool Greenish(glm::u8vec4 p) {
    return p.g > 128 && p.r < 100 && p.b < 100;
}
inline bool NotBlack(glm::u8vec4 p) {
    return p.r + p.g + p.b > 60;
}

// The largest difference of any channel over two pictures.
inline int MaxChannelDifference(const SdlRenderer::Capture& a, const SdlRenderer::Capture& b) {
    int worst = a.rgba.size() == b.rgba.size() ? 0 : 255;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])));
    return worst;
}

}  // namespace EngineTests
