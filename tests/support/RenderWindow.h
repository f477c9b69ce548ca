#pragma once
// A real (hidden) window with the software renderer, for tests that look at what is drawn: it
// opens at the engine's default size, draws the world and then the UI as a frame does, reads
// the pixels back, and keeps each picture as a PNG when TW_SCREENSHOT_DIR names a folder.
// Fixtures hold one as a member; a fixture skips itself first when there is no display
// (`if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP()`).
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/render/WorldFrameGatherer.h"

namespace rendertest {

using Capture = TesselEngine::SdlRenderer::Capture;

// A rectangle of window pixels, top-left origin, right and bottom edges excluded; the default
// is the whole picture (it is clipped to the picture).
struct Rect {
    int x0 = 0, y0 = 0, x1 = 1 << 20, y1 = 1 << 20;
};
inline Rect Columns(int x0, int x1) { return {x0, 0, x1, 1 << 20}; }
inline Rect Rows(int y0, int y1) { return {0, y0, 1 << 20, y1}; }

// The brown of the underground, behind everything the test draws.
inline constexpr glm::vec4 kEarth{0.36f, 0.23f, 0.13f, 1.0f};

class RenderWindow {
public:
    // Opens the window and its renderer, at the default size unless one is given; false with the
    // reason in `error` when it cannot. The software renderer draws the same pixels on every machine.
    bool Open(std::string& error, int width = 0, int height = 0) {
        TesselEngine::SdlWindow::Options o;
        if (width > 0 && height > 0) {
            o.width = width;
            o.height = height;
        }
        o.hidden = true;
        o.vsync = false;
        o.software = true;
        if (!window_.Open(o)) {
            error = window_.lastError();
            return false;
        }
        renderer_ = std::make_unique<TesselEngine::SdlRenderer>(window_);
        return true;
    }
    void Close() {
        renderer_.reset();
        window_.Close();
    }
    ~RenderWindow() { Close(); }

    Capture Shoot(const std::string& name, glm::vec4 background = kEarth) {
        TesselEngine::RenderFrame frame;
        frame.background = {background.r, background.g, background.b, background.a};
        TesselEngine::WorldFrameGatherer::Gather(frame);
        TesselEngine::UiFrameGatherer::Gather(frame);
        renderer_->Draw(frame);
        if (const char* dir = std::getenv("TW_SCREENSHOT_DIR")) renderer_->SavePng(std::string(dir) + "/" + name + ".png");
        return renderer_->ReadPixels();
    }

    TesselEngine::SdlRenderer& renderer() { return *renderer_; }
    const TesselEngine::SdlRenderer& renderer() const { return *renderer_; }
    int width() const { return renderer_->width(); }
    int height() const { return renderer_->height(); }

private:
    TesselEngine::SdlWindow window_;
    std::unique_ptr<TesselEngine::SdlRenderer> renderer_;
};

inline Rect Clip(const Capture& c, Rect r) {
    return {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, c.width), std::min(r.y1, c.height)};
}

// Pixels of the rectangle whose colour is within `tolerance` (sum of the channel differences).
inline int Count(const Capture& c, glm::ivec3 rgb, Rect r = {}, int tolerance = 40) {
    r = Clip(c, r);
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const auto p = c.At(x, y);
            if (std::abs(p.r - rgb.r) + std::abs(p.g - rgb.g) + std::abs(p.b - rgb.b) <= tolerance) ++n;
        }
    return n;
}

// Pixels of the rectangle that differ clearly between two pictures of one size.
inline int Differences(const Capture& a, const Capture& b, Rect r = {}) {
    r = Clip(a, r);
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const auto p = a.At(x, y), q = b.At(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++n;
        }
    return n;
}

}  // namespace rendertest
