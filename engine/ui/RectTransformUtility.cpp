/*
 * Maps screen points into a UI rectangle by projecting its corners through the parent canvas. Both
 * queries go through Quad, which fails without a canvas or a screen quad, and then neither gives a
 * hit.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderList.h"
#include "engine/ui/RectTransform.h"

namespace TesselEngine {

namespace {

bool Quad(const RectTransform& rt, std::array<Vector2, 4>& q) {
    const GameObject* g = rt.gameObject();
    Canvas* canvas = g ? g->GetComponentInParent<Canvas>() : nullptr;
    return canvas && CanvasRenderList::ScreenQuad(canvas, rt.GetWorldCorners(), q);
}

} // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 p, Vector2& local) {
    std::array<Vector2, 4> q;
    if (!Quad(rt, q)) return false;
    // Affine frame of the rectangle on screen: origin bottom-left, u along the bottom, v up.
    const Vector2 eu = q[3] - q[0], ev = q[1] - q[0], d = p - q[0];
    const float det = eu.x * ev.y - eu.y * ev.x;
    // Parallel or zero-length edges cannot be inverted; local is left untouched.
    if (std::fabs(det) < 1e-9f) return false;
    // Cramer's rule for d = u * eu + v * ev. With eu (200, 0), ev (0, 100) and d (50, 50), det is
    // 20000, u 0.25 and v 0.5. Neither is clamped, so points outside the rectangle also convert.
    const float u = (d.x * ev.y - d.y * ev.x) / det;
    const float v = (eu.x * d.y - eu.y * d.x) / det;
    const Rect r = rt.rect();
    local = Vector2(r.x + u * r.width, r.y + v * r.height);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 p) {
    std::array<Vector2, 4> q;
    return Quad(rt, q) && CanvasRenderList::QuadContains(q, p);
}

} // namespace TesselEngine
