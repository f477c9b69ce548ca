/*
 * Builds one fixed picture as plain draw data and keeps nothing between calls, so equal arguments
 * give equal frames. Build fills a world view in world units, then a UI layer in pixels scaled
 * from the reference layout, and finally the optional marks. The marks reuse the values that
 * placed the items, so they follow when the layout is edited.
 */
#include "engine/render/RenderDemo.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

namespace {

using Item = RenderFrame::UiItem;
using WItem = RenderFrame::WorldItem;

// Takes 0xRRGGBB: 0x24150d splits into 36, 21 and 13, each divided by 255.
glm::vec4 Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

WItem Shape(RenderFrame::Shape s, glm::vec3 pos, glm::vec2 size, glm::vec4 color, int order = 0, float rot = 0) {
    WItem w;
    w.shape = s;
    w.position = pos;
    w.size = size;
    w.color = color;
    w.sortingOrder = order;
    w.rotation = rot;
    return w;
}

WItem Sprite(const char* name, glm::vec3 pos, glm::vec2 size, int order = 5, float rot = 0) {
    // Goes through Shape with white as the colour, and with a default order of 5 where plain
    // shapes have 0.
    WItem w = Shape(RenderFrame::Shape::Sprite, pos, size, glm::vec4(1.0f), order, rot);
    w.sprite = name;
    return w;
}

} // namespace

float RenderDemo::Scale(int width, int height) {
    (void)width;
    // A height of 960 gives 0.5. Zero or negative heights count as 1, so the scale stays above
    // zero.
    return static_cast<float>(std::max(height, 1)) / 1920.0f;
}

RenderFrame RenderDemo::Build(int width, int height, float time, Marks* marks) {
    RenderFrame f;
    f.background = Hex(0x24150d);
    // At least 1 each, as H is a divisor below.
    const float W = static_cast<float>(std::max(width, 1)), H = static_cast<float>(std::max(height, 1));
    const float s = Scale(width, height);
    const float cx = W / 2;  // the reference layout is centred horizontally

    // --- world: a cut through the soil; 1 unit = 100 reference pixels, 19.2 units tall.
    RenderFrame::View v;
    v.position = {0, 0, -10};
    // Half the visible height, hence 9.6 for 19.2 units.
    v.orthographicSize = 9.6f;
    v.clear = true;
    v.background = Hex(0x5a3a24);
    // Half the visible width plus a margin of one unit: at 1080 x 1920 it is 5.4 + 1 = 6.4, so
    // full-width strips reach past both sides.
    const float halfW = 9.6f * W / H + 1.0f;
    v.items.push_back(Shape(RenderFrame::Shape::Rect, {0, 8.2f, 0}, {2 * halfW, 3.0f}, Hex(0x8fd3f0), -10));
    v.items.push_back(Shape(RenderFrame::Shape::Ellipse, {3.2f, 8.4f, 0}, {1.4f, 1.4f}, Hex(0xfff1a8), -9));
    v.items.push_back(Shape(RenderFrame::Shape::Rect, {0, 6.55f, 0}, {2 * halfW, 0.5f}, Hex(0x5fae3c), -8));
    v.items.push_back(Shape(RenderFrame::Shape::Rect, {0, 6.15f, 0}, {2 * halfW, 0.35f}, Hex(0x7a5236), -8));
    // Soil layers, darker with depth.
    const unsigned layers[] = {0x6b4529, 0x5e3c24, 0x4f3220, 0x43291b};
    // Centres fall at 4.5, 0.9, -2.7 and -6.3. The step equals the height of 3.6, so the layers
    // meet without gaps.
    for (int i = 0; i < 4; ++i)
        v.items.push_back(Shape(RenderFrame::Shape::Rect, {0, 4.5f - 3.6f * i, 1}, {2 * halfW, 3.6f}, Hex(layers[i]), -7));
    // Tunnels and chambers.
    v.items.push_back(Shape(RenderFrame::Shape::Rect, {-0.2f, 1.6f, 0}, {0.9f, 9.0f}, Hex(0x2c1a10), -5));
    // Tunnels and chambers overlap and share one colour and order, so they read as a single
    // cavity.
    v.items.push_back(Shape(RenderFrame::Shape::Rect, {-2.0f, 3.0f, 0}, {4.0f, 0.9f}, Hex(0x2c1a10), -5));
    v.items.push_back(Shape(RenderFrame::Shape::Rect, {1.8f, -1.0f, 0}, {4.2f, 0.9f}, Hex(0x2c1a10), -5));
    v.items.push_back(Shape(RenderFrame::Shape::Ellipse, {-3.4f, 3.3f, 0}, {3.6f, 2.6f}, Hex(0x2c1a10), -5));
    v.items.push_back(Shape(RenderFrame::Shape::Ellipse, {3.4f, -0.7f, 0}, {3.8f, 2.8f}, Hex(0x2c1a10), -5));
    v.items.push_back(Sprite("Demo/room", {-3.4f, 3.4f, 0}, {3.3f, 2.2f}, 2));
    v.items.push_back(Sprite("Demo/room", {3.4f, -0.6f, 0}, {3.3f, 2.2f}, 2));
    v.items.push_back(Sprite("Demo/stone", {-2.6f, -3.4f, 0}, {1.6f, 1.6f}, 3, 12));
    v.items.push_back(Sprite("Demo/stone", {2.4f, -4.6f, 0}, {1.2f, 1.2f}, 3, -20));
    v.items.push_back(Sprite("Demo/stone", {-0.9f, -6.0f, 0}, {1.0f, 1.0f}, 3, 40));
    // Pebbles.
    for (int i = 0; i < 14; ++i) {
        // Multiplying and wrapping scatters the pebbles without a random source, so they land
        // alike on every run. For i = 3, 111 % 90 = 21 gives x = -2.4 and 159 % 120 = 39 gives y =
        // -3.9.
        const float px = -4.5f + static_cast<float>((i * 37) % 90) / 10.0f, py = -7.8f + static_cast<float>((i * 53) % 120) / 10.0f;
        v.items.push_back(Shape(RenderFrame::Shape::Ellipse, {px, py, 0.5f}, {0.22f, 0.16f}, Hex(0x8a6a4e), -6));
    }
    // Swings between x = 0.2 and 1.0, about every 4.2 seconds. Both values are kept because the
    // marks need them later.
    const float antY = -1.0f, antX = 0.6f + 0.4f * std::sin(time * 1.5f);
    v.items.push_back(Sprite("Demo/ant", {antX, antY, 0}, {1.3f, 1.3f}, 10, -90));
    v.items.push_back(Sprite("Demo/ant", {-0.2f, 1.2f, 0}, {1.1f, 1.1f}, 10, 180));
    v.items.push_back(Sprite("Demo/coin", {3.4f, 1.2f + 0.15f * std::sin(time * 3.0f), 0}, {0.7f, 0.7f}, 11));
    v.items.push_back(Sprite("Demo/coin", {-3.0f, 5.0f, 0}, {0.6f, 0.6f}, 11));
    f.views.push_back(std::move(v));

    // --- UI (reference pixels, y up from the bottom, centred).
    auto R = [&](float x, float y, float w, float h) { return glm::vec4{cx + (x - 540.0f) * s, y * s, w * s, h * s}; };
    RenderFrame::Layer ui;
    ui.sortingOrder = 10;
    auto image = [&](glm::vec4 rect, const char* sprite, glm::vec4 color, float border = 0) {
        Item i;
        i.rect = rect;
        i.sprite = sprite;
        i.color = color;
        // Without a border the slice fields keep their defaults.
        if (border > 0) {
            i.sliceBorder = glm::vec4(border);
            i.sliceScale = s * 1.2f;
        }
        ui.items.push_back(i);
    };
    auto text = [&](glm::vec4 rect, const char* t, int size, glm::vec4 color, RenderFrame::Align a, bool bold = true) {
        Item i;
        i.kind = Item::Kind::Text;
        i.rect = rect;
        // The font size scales with the layout but stops at 4, the same floor as
        // FontLibrary::kMinSize.
        i.spans.push_back({t, color, std::max(4, static_cast<int>(std::lround(size * s))), bold});
        i.align = a;
        ui.items.push_back(i);
        return ui.items.size() - 1;
    };
    // Resource bar.
    image(R(40, 1760, 1000, 130), "", Hex(0x000000, 0.35f));
    image(R(60, 1772, 106, 106), "Demo/coin", glm::vec4(1));
    {
        Item gold;
        gold.kind = Item::Kind::Text;
        gold.rect = R(180, 1772, 420, 106);
        gold.align = RenderFrame::Align::MiddleLeft;
        const int sz = static_cast<int>(std::lround(64 * s));
        // Two spans put two colours on one line, which the text helper cannot do as it makes a
        // single span.
        gold.spans = {{"12.5", Hex(0xffe27a), sz, true}, {"K", Hex(0xffb347), sz, true}};
        ui.items.push_back(gold);
    }
    text(R(640, 1772, 380, 106), "Lv. 7", static_cast<int>(52), Hex(0xffffff), RenderFrame::Align::MiddleRight);
    // Title plate.
    image(R(140, 1380, 800, 330), "UI/panel", Hex(0xffffff, 0.95f), 30);
    const glm::vec4 titleRect = R(160, 1520, 760, 160);
    text(titleRect, "蚂蚁地下城", 120, Hex(0x7a3b12), RenderFrame::Align::MiddleCenter);
    text(R(160, 1410, 760, 110), "Tunnelwork", 80, Hex(0xc4622f), RenderFrame::Align::MiddleCenter);
    // Progress ring (a radial fill as a polygon) around a dig icon.
    {
        // The same mapping as R, applied to the point (880, 320).
        const glm::vec2 c{cx + (880.0f - 540.0f) * s, 320.0f * s};
        const float r0 = 95 * s;
        Item back;
        back.rect = {c.x - r0, c.y - r0, 2 * r0, 2 * r0};
        back.color = Hex(0x000000, 0.45f);
        back.usePolygon = true;
        for (int k = 0; k < 48; ++k) {
            // 48 corners, one every 7.5 degrees, stand in for a circle.
            const float a = 6.2831853f * static_cast<float>(k) / 48.0f;
            back.polygon.push_back({c.x + r0 * std::cos(a), c.y + r0 * std::sin(a)});
        }
        ui.items.push_back(back);
        // Copying back carries over the rectangle and the polygon flag; only colour and points are
        // replaced.
        Item fill = back;
        fill.color = Hex(0xf0b429);
        // The centre comes first and the arc follows, so the outline is a closed pie slice.
        fill.polygon = {c};
        // Starts at 0.35, gains 0.1 a second and wraps to 0 at 6.5 seconds.
        const float amount = std::fmod(0.35f + time * 0.1f, 1.0f);
        // An amount of 0.35 gives 16 steps. At least two are kept, so that a nearly empty slice
        // still has an arc of three points.
        const int steps = std::max(2, static_cast<int>(48 * amount));
        for (int k = 0; k <= steps; ++k) {
            // Begins at the top and subtracts, so the fill runs clockwise, against the winding of
            // the two circles; 0.35 ends 126 degrees round.
            const float a = 1.5707963f - 6.2831853f * amount * static_cast<float>(k) / static_cast<float>(steps);
            fill.polygon.push_back({c.x + r0 * 0.92f * std::cos(a), c.y + r0 * 0.92f * std::sin(a)});
        }
        ui.items.push_back(fill);
        Item inner = back;
        inner.color = Hex(0x3b2518);
        inner.polygon.clear();
        // A disc of 0.7 of the radius over the pie, which reaches 0.92, leaves the ring between
        // them. It therefore has to be added after the fill.
        for (int k = 0; k < 48; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 48.0f;
            inner.polygon.push_back({c.x + r0 * 0.7f * std::cos(a), c.y + r0 * 0.7f * std::sin(a)});
        }
        ui.items.push_back(inner);
        text({c.x - r0, c.y - r0, 2 * r0, 2 * r0}, "挖", 70, Hex(0xffe27a), RenderFrame::Align::MiddleCenter);
    }
    // The button.
    const glm::vec4 button = R(300, 140, 480, 170);
    image(button, "UI/button", glm::vec4(1), 32);
    text(button, "Dig deeper", 64, Hex(0xffffff), RenderFrame::Align::MiddleCenter);
    // The image and text helpers hold ui by reference, so neither may be called after this move.
    f.layers.push_back(std::move(ui));

    if (marks) {
        marks->titleRect = titleRect;
        marks->titleColor = Hex(0x7a3b12);
        // Pixels per world unit, 100 at a height of 1920. There, with a width of 1080 and time 0,
        // the ant at (0.6, -1) is marked at (600, 860).
        const float ppu = H / 19.2f;
        marks->antCenter = {W / 2 + antX * ppu, H / 2 + antY * ppu};
        marks->buttonRect = button;
    }
    return f;
}

} // namespace TesselEngine
