#include "engine/render/UiFrameGatherer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/RenderFrame.h"
#include "engine/ui/CanvasRenderList.h"

namespace TesselEngine {

namespace {

std::string SpriteKey(std::string key) {
    constexpr std::string_view kPrefix = "Textures/";
    if (key.rfind(kPrefix, 0) == 0) key.erase(0, kPrefix.size());
    return key;
}

glm::vec2 ToScreen(const Matrix4x4& m, Vector2 local) {
    const glm::vec4 p = m * glm::vec4(local.x, local.y, 0.0f, 1.0f);
    return {p.x, p.y};
}

}  // namespace

void UiFrameGatherer::Gather(RenderFrame& frame) {
    const auto items = CanvasRenderList::Gather();
    for (const UIDrawItem& d : items) {
        if (!d.screenSpace || d.kind == UIDrawItem::Kind::Other) continue;
        if (frame.layers.empty() || frame.layers.back().sortingOrder != d.sortingOrder)
            frame.layers.push_back({d.sortingOrder, {}});
        RenderFrame::UiItem u;
        const Vector3 c0 = d.worldCorners[0], c2 = d.worldCorners[2];
        u.rect = {std::min(c0.x, c2.x), std::min(c0.y, c2.y), std::abs(c2.x - c0.x), std::abs(c2.y - c0.y)};
        u.color = d.color;
        u.clipped = d.clipped;
        u.clip = {d.clipRect.x, d.clipRect.y, d.clipRect.width, d.clipRect.height};
        // Local units to screen pixels (canvas scale), for borders and font sizes.
        const float scale = glm::length(glm::vec3(d.localToWorld[0]));
        if (d.kind == UIDrawItem::Kind::Image) {
            u.kind = RenderFrame::UiItem::Kind::Image;
            u.sprite = SpriteKey(d.sprite);
            u.material = d.materialObject;
            if (d.imageType == Image::Type::Filled) {
                u.usePolygon = true;
                for (const Vector2& p : d.polygon) u.polygon.push_back(ToScreen(d.localToWorld, p));
            } else if (d.polygon.size() == 4) {
                // A shrunk drawing rectangle (preserved aspect): its bounds.
                glm::vec2 lo(1e30f), hi(-1e30f);
                for (const Vector2& p : d.polygon) {
                    const glm::vec2 s = ToScreen(d.localToWorld, p);
                    lo = glm::min(lo, s);
                    hi = glm::max(hi, s);
                }
                u.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            }
            if (d.imageType == Image::Type::Sliced) {
                u.sliceBorder = d.spriteBorder;
                u.sliceScale = scale;
            }
        } else {
            u.kind = RenderFrame::UiItem::Kind::Text;
            for (const TextRun& r : d.runs) {
                const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(r.size) * scale)));
                u.spans.push_back({r.text, r.color, size, r.bold});
            }
            u.align = static_cast<RenderFrame::Align>(static_cast<int>(d.alignment));
            u.wrap = d.horizontalOverflow == Text::HorizontalWrapMode::Wrap;
            u.lineSpacing = d.lineSpacing;
        }
        frame.layers.back().items.push_back(std::move(u));
    }
}

}  // namespace TesselEngine
