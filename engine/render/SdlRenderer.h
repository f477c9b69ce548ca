#pragma once
// Draws frames into an SdlWindow: first each world camera in ascending depth (sprites and
// simple shapes, sorted by sorting order, then farther first), then the UI layers in
// ascending sorting order (images plain, sliced or as fill polygons, and text), each item
// clipped to its clip rectangle when it has one.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/IRenderer.h"
#include "engine/render/RenderFrame.h"

struct SDL_Renderer;

namespace TesselEngine {

class SdlWindow;
class TextureCache;
class TextPainter;

class SdlRenderer : public IRenderer {
public:
    // Pixels read back from the drawing, rows from the top, bytes R, G, B, A.
    struct Capture {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        // Out-of-range reads give transparent black. y counts from the top.
        glm::u8vec4 At(int x, int y) const;
    };

    explicit SdlRenderer(SdlWindow& window);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const RenderFrame& frame) override;
    void RequestScreenshot(const std::string& path) override;
    bool lastScreenshotOk() const override { return screenshotOk_; }
    int width() const override;
    int height() const override;

    // The two halves of Render, for tests and tools that read the drawing before it is shown.
    void Draw(const RenderFrame& frame);
    void Present();
    Capture ReadPixels() const;
    bool SavePng(const std::string& path) const;

    TextureCache& textures() { return *textures_; }
    TextPainter& text() { return *text_; }
    // World-to-screen mapping of a view, in SDL pixels (y down); exposed for tests.
    glm::vec2 WorldToPixel(const RenderFrame::View& view, glm::vec3 world, float* pixelsPerUnit = nullptr) const;

private:
    void DrawView(const RenderFrame::View& view);
    void DrawWorldItem(const RenderFrame::View& view, const RenderFrame::WorldItem& item);
    void DrawUiItem(const RenderFrame::UiItem& item);
    void DrawImage(const RenderFrame::UiItem& item);
    void DrawImagePicture(const RenderFrame::UiItem& item);
    void FillPolygon(const std::vector<glm::vec2>& pixels, glm::vec4 color, const std::string& sprite,
                     glm::vec4 uvRect);

    SdlWindow& window_;
    SDL_Renderer* sdl_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextPainter> text_;
    std::string screenshotPath_;
    bool screenshotOk_ = false;
};

}  // namespace TesselEngine
