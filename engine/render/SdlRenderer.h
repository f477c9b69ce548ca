#pragma once
// Draws frames into an SdlWindow: first each world camera in ascending depth (sprites, simple
// shapes and world texts, sorted by sorting layer, sorting order, then farther first), then
// the UI layers in ascending sorting order (images plain, sliced or as fill polygons, and
// text, each turned by its rotation), each item clipped to its clip rectangle when it has one.
// World texts are laid out by the UI's text painter at their drawn pixel size.
//
// What lies wholly outside a view's viewport or an item's visible area is skipped. SVG
// sprites come from textures rasterised near the drawn size (TextureCache::GetForSize),
// texts from cached pictures (TextPainter). On an accelerated renderer runs of sprites and
// slices that share a texture go to SDL as one geometry batch; the software renderer gets
// plain copies (unrotated, unmirrored sprites skip SDL's rotating path).
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/IRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextPainter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Color;
struct SDL_Vertex;

namespace TesselEngine {

class SdlWindow;
class SlicedPictures;
class TextureCache;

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
    SlicedPictures& slices() { return *slices_; }
    // World-to-screen mapping of a view, in SDL pixels (y down); exposed for tests.
    glm::vec2 WorldToPixel(const RenderFrame::View& view, glm::vec3 world, float* pixelsPerUnit = nullptr) const;

    // What the last Draw did, for tests and benchmarks.
    struct Stats {
        size_t worldDrawn = 0, worldSkipped = 0;  // world items drawn, and outside their viewport
        size_t uiDrawn = 0, uiSkipped = 0;        // UI items drawn, and outside what is visible
        size_t batches = 0;                       // geometry batches sent (accelerated renderers)
    };
    const Stats& lastStats() const { return stats_; }
    // Whether this is SDL's software renderer (no batching, copies only).
    bool software() const { return software_; }

private:
    void DrawView(const RenderFrame::View& view);
    void DrawWorldItem(const RenderFrame::View& view, const RenderFrame::WorldItem& item, const SDL_Rect& viewport);
    void DrawWorldText(const RenderFrame::WorldItem& item, glm::vec2 anchor, float pixelsPerUnit, const SDL_Rect& viewport);
    void DrawUiItem(const RenderFrame::UiItem& item);
    static bool Upright(const RenderFrame::UiItem& item);
    void DrawTurnedImage(const RenderFrame::UiItem& item, const SDL_Rect& visible);
    // A textured quad over the upright box `d` (texture coordinates u0, v0, u1, v1), moved by
    // the placement.
    void PlacedQuad(SDL_Texture* texture, const SDL_FRect& d, glm::vec4 uv, SDL_Color color,
                    const TextPainter::Placement& placement);
    // The nine pieces of a sliced image over `dst`: source and destination boxes, and the
    // destinations in whole pixels with each edge rounded once (neighbours meet exactly); the
    // count.
    static int SliceLayout(const RenderFrame::UiItem& item, const SDL_FRect& dst, int texWidth, int texHeight,
                           SDL_Rect (&srcs)[9], SDL_FRect (&dsts)[9], SDL_Rect (*pixels)[9] = nullptr);
    // Turned `degrees` counter-clockwise (as seen) about `pivot` (SDL pixels), after scaling
    // along the drawing's own axes.
    static TextPainter::Placement Turned(glm::vec2 pivot, float degrees, glm::vec2 scale);
    void DrawImage(const RenderFrame::UiItem& item, const SDL_Rect& visible);
    void DrawImagePicture(const RenderFrame::UiItem& item, const SDL_Rect& visible);
    // `uvRect` maps the sprite over the outline as given; a placement then moves the outline.
    void FillPolygon(const std::vector<glm::vec2>& pixels, glm::vec4 color, const std::string& sprite,
                     glm::vec4 uvRect, bool convex = false, const TextPainter::Placement* placement = nullptr);
    void SetClip(const SDL_Rect* clip);
    // A textured quad (corners clockwise from the top-left, SDL pixels, and their texture
    // coordinates), batched with its neighbours on the same texture.
    void Quad(SDL_Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uv)[4], glm::u8vec4 color);
    // `opaque`: an untextured, fully opaque colour, drawn without blending.
    void Batch(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
               bool opaque = false);
    // Software renderer: an upright, unmirrored sprite.
    void CopyUpright(const std::string& sprite, const SDL_FRect& dst, SDL_Color color);
    // A rectangle of one colour (SDL pixels).
    void FillOpaque(const SDL_FRect& box, SDL_Color color);
    void Flush();

    SdlWindow& window_;
    SDL_Renderer* sdl_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<SlicedPictures> slices_;
    std::string screenshotPath_;
    bool screenshotOk_ = false;
    bool software_ = false;
    Stats stats_;
    // Reused from frame to frame.
    std::vector<const RenderFrame::View*> views_;
    std::vector<const RenderFrame::Layer*> layers_;
    std::vector<const RenderFrame::WorldItem*> items_;
    std::vector<glm::vec2> outline_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    RenderFrame::UiItem worldText_;  // a world text as the text painter takes it
    // The open batch.
    SDL_Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = false;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    // The clip rectangle last set (SDL dedupes too; this keeps batches apart).
    bool clipSet_ = false;
    int clip_[4] = {0, 0, 0, 0};
};

}  // namespace TesselEngine
