/*
 * Finds the graphics under a screen point by walking the canvas render list from its end, so that
 * the topmost graphic is reported first. Each entry passes the flag checks, then the quad test,
 * then its chain of clips, and last the graphic's own Raycast.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <unordered_map>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace TesselEngine {

void GraphicRaycaster::RaycastAll(Vector2 p, std::vector<RaycastResult>& out, bool updateLayout) {
    out.clear();
    // Kept between calls (pointer tests run on the main thread only).
    static CanvasRenderList::Walk walk;
    CanvasRenderList::Collect(walk, updateLayout);
    // Remembers the answer per canvas for this call, so many graphics on one canvas cost a single
    // component search.
    std::unordered_map<const Canvas*, bool> hasRaycaster;
    auto canvasHits = [&](const Canvas* c) {
        if (!c) return false;
        auto it = hasRaycaster.find(c);
        if (it != hasRaycaster.end()) return it->second;
        bool on = false;
        for (auto* r : c->GetComponents<GraphicRaycaster>()) on = on || r->isActiveAndEnabled();
        hasRaycaster.emplace(c, on);
        return on;
    };
    // The test comes before the decrement, so the unsigned index ends at 0 without wrapping: three
    // entries give 2, 1, 0.
    for (size_t i = walk.entries.size(); i-- > 0;) {
        const auto& e = walk.entries[i];
        if (!e.graphic->raycastTarget() || !e.group.blocksRaycasts || !canvasHits(e.ownerCanvas)) continue;
        if (!e.hasRect) continue;
        std::array<Vector2, 4> quad;
        if (!CanvasRenderList::ScreenQuad(e.ownerCanvas, e.worldCorners, quad) ||
            !CanvasRenderList::QuadContains(quad, p))
            continue;
        bool inside = true;
        // Clips link to their parent by index, and a negative index ends the chain. An unmapped
        // clip counts as a miss.
        for (int c = e.clip; c >= 0 && inside; c = walk.clips[static_cast<size_t>(c)].parent) {
            const auto& cl = walk.clips[static_cast<size_t>(c)];
            inside = cl.mapped && CanvasRenderList::QuadContains(cl.quad, p);
        }
        if (!inside || !e.graphic->Raycast(p)) continue;
        RaycastResult r;
        r.gameObject = e.graphic->gameObject();
        r.graphic = e.graphic;
        r.screenPosition = p;
        r.sortingOrder = e.sortingOrder;
        r.depth = static_cast<int>(i);
        out.push_back(r);
    }
}

} // namespace TesselEngine
