#pragma once
// Everything one frame shows, as plain data: what the world cameras see and what the UI
// canvases draw. Gatherers fill it from the scene; renderers only read it. Keeping the
// description apart from the scene objects means the renderer can be driven (and tested)
// without them, and a headless run simply never builds one.
//
// World: x right, y up, the camera looks along +z (a larger z is farther away). UI: screen
// pixels with the origin at the bottom-left corner, the frame Input and the canvases use.
//
// A frame kept from one frame to the next and emptied with Clear() keeps the storage of its
// views, layers, items and text spans; the gatherers take it back through AddView, AddLayer,
// AddItem and AddSpan, so gathering a steady scene allocates nothing.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {

class Material;

struct RenderFrame {
    enum class Shape { Rect = 0, Ellipse = 1, Polygon = 2, Sprite = 3, Text = 4 };

    // A stretch of text with one style.
    struct TextSpan {
        std::string text;  // UTF-8
        glm::vec4 color{1.0f};
        int size = 14;  // pixels (world text: font pixels, scaled by the item's size)
        bool bold = false;
    };

    enum class Align {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    // One thing in the world plane.
    struct WorldItem {
        Shape shape = Shape::Rect;
        // "Folder/Name" under assets/Textures for Shape::Sprite.
        std::string sprite;
        glm::vec3 position{0.0f};    // centre (text: the anchor point)
        glm::vec2 size{1.0f, 1.0f};  // world units (text: world units per font pixel, each axis)
        float rotation = 0.0f;       // degrees, counter-clockwise about z
        glm::vec4 color{1.0f};
        bool flipX = false, flipY = false;  // sprites and text
        // Drawn in ascending sorting layer, then sorting order; among equals, farther (larger
        // z) first, then in the order gathered.
        int sortingLayer = 0;
        int sortingOrder = 0;
        // Shape::Text: the runs, which point of the text block sits at the position, and how
        // its lines align within the block (0 left, 1 centre, 2 right).
        std::vector<TextSpan> spans;
        Align anchor = Align::UpperLeft;
        int lineAlignment = 0;
        float lineSpacing = 1.0f;
        // Shape::Polygon: outline relative to the position, in world units.
        std::vector<glm::vec2> points;
        // A material with parameters for a shader effect drawn over the sprite (null: none).
        std::shared_ptr<const Material> material;
    };

    // One camera and what it sees, in draw order after sorting.
    struct View {
        glm::vec3 position{0.0f, 0.0f, -10.0f};
        bool orthographic = true;
        float orthographicSize = 5.0f;  // half the visible height, world units
        float fieldOfView = 60.0f;      // vertical, degrees (perspective)
        float depth = 0.0f;             // higher draws over lower
        // Drawn after the UI layers sorted at or below this order (INT_MIN: before every layer).
        int aboveUiOrder = -2147483647 - 1;
        bool clear = false;             // fill the viewport with `background` first
        glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
        glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, w, h as screen fractions
        std::vector<WorldItem> items;
    };

    // One UI element, in screen pixels.
    struct UiItem {
        enum class Kind { Image = 0, Text = 1 };
        Kind kind = Kind::Image;
        glm::vec4 rect{0.0f};  // x, y (bottom-left corner), w, h
        // Turned by `rotation` degrees counter-clockwise about `pivot` (screen pixels): `rect`,
        // the polygon and the text are given unturned and drawn turned.
        float rotation = 0.0f;
        glm::vec2 pivot{0.0f};
        glm::vec4 color{1.0f};
        // Image: "Folder/Name" under assets/Textures, or empty for a plain colour.
        std::string sprite;
        // Sliced image: the sprite's border in texture pixels (left, bottom, right, top) and the
        // factor from texture pixels to screen pixels for the corners.
        glm::vec4 sliceBorder{0.0f};
        float sliceScale = 1.0f;
        // Filled (or any non-rectangular) image: the visible outline in screen pixels; the
        // sprite is mapped over `rect`. Empty means the whole rectangle.
        std::vector<glm::vec2> polygon;
        bool usePolygon = false;  // true with an empty polygon draws nothing (fill 0)
        // Text.
        std::vector<TextSpan> spans;
        Align align = Align::UpperLeft;
        // How lines align within the text block (0 left, 1 centre, 2 right); -1: as `align`.
        int lineAlignment = -1;
        bool wrap = true;
        float lineSpacing = 1.0f;
        // Sized to fit its rectangle (best fit): drawn smaller, down to this size in pixels,
        // where the real glyphs do not fit. 0: drawn at its sizes.
        int fitMinSize = 0;
        // Clipping to a screen rectangle (x, y, w, h), as masks and scroll views need.
        bool clipped = false;
        glm::vec4 clip{0.0f};
        // A material with parameters for a shader effect drawn over the image (null: none).
        std::shared_ptr<const Material> material;
        // The graphic it was gathered from (for tools that judge the layout; renderers ignore it).
        const void* source = nullptr;
    };

    // One canvas (sorting group).
    struct Layer {
        int sortingOrder = 0;
        std::vector<UiItem> items;
    };

    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<View> views;
    std::vector<Layer> layers;

    // Empties the frame (views, layers; the background stays), keeping their storage.
    void Clear();
    // A new view or layer at the end, and a new item or span at the end of one, each with
    // default values and reusing storage that Clear kept. References stay valid until the
    // next Add of the same kind (views, layers) or to the same owner (items, spans).
    View& AddView();
    Layer& AddLayer(int sortingOrder);
    WorldItem& AddItem(View& view);
    UiItem& AddItem(Layer& layer);
    TextSpan& AddSpan(UiItem& item);
    TextSpan& AddSpan(WorldItem& item);

private:
    std::vector<View> spareViews_;
    std::vector<Layer> spareLayers_;
    std::vector<WorldItem> spareWorldItems_;
    std::vector<UiItem> spareUiItems_;
    std::vector<TextSpan> spareSpans_;
};

}  // namespace TesselEngine
