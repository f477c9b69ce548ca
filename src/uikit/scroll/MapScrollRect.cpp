/*
 * Turns two-finger and wheel input into zoom steps and leaves other drags to the base scroll view.
 * Update compares the finger distance with that of the previous frame, OnScroll converts wheel
 * movement to the same pixel unit, and both hand the change to ApplyPinch. ApplyPinch scales the
 * content and then has ClampContent pull it back over the view. OnDrag keeps the touch count of a
 * running pinch in touchNum, so the content is not dragged while it is being zoomed.
 */
#include "uikit/scroll/MapScrollRect.h"

#include <cmath>

#include "engine/loop/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace Framework {

using TesselEngine::Input;
using TesselEngine::TouchPhase;

void MapScrollRect::Awake() {
    ScrollRect::Awake();
    rect_Grid = TesselEngine::RectTransform::From(transform());
}

void MapScrollRect::OnBeginDrag(TesselEngine::PointerEventData& e) {
    // A mouse drag reports zero touches and passes here as well.
    if (Input::touchCount() <= 1) ScrollRect::OnBeginDrag(e);
}

void MapScrollRect::OnDrag(TesselEngine::PointerEventData& e) {
    const int touches = Input::touchCount();
    if (touches > 1) {
        touchNum = touches;
        return;
    }
    if (touches == 1 && touchNum >= 2) {
        // A pinch has just ended with one finger left: the drag starts again from it.
        touchNum = 1;
        ScrollRect::OnBeginDrag(e);
        return;
    }
    ScrollRect::OnDrag(e);
}

void MapScrollRect::OnScroll(TesselEngine::PointerEventData& e) {
    if (!isActiveAndEnabled() || e.scrollDelta.y == 0.0f) return;
    ApplyPinch(e.scrollDelta.y * kWheelPinchPixels);
}

void MapScrollRect::Update() {
    if (Input::touchCount() != 2) return;
    const auto t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
    const float dx = std::fabs(t0.position.x - t1.position.x);
    const float dy = std::fabs(t0.position.y - t1.position.y);
    // A new second finger only sets the baseline; otherwise the first step would be measured
    // against the distances of an earlier pinch.
    if (t1.phase == TouchPhase::Began) {
        preX = dx;
        preY = dy;
        return;
    }
    if (t0.phase == TouchPhase::Moved && t1.phase == TouchPhase::Moved) ApplyPinch((dx + dy) - (preX + preY));
    preX = dx;
    preY = dy;
}

bool MapScrollRect::ApplyPinch(float widthChange) {
    TesselEngine::RectTransform* c = content();
    TesselEngine::RectTransform* grid = rect_Grid.get();
    if (!c || !grid || !std::isfinite(widthChange)) return false;
    const auto cr = c->rect();
    const auto gr = grid->rect();
    const float W = cr.width, H = cr.height;
    // Written as negated comparisons so that NaN is rejected along with zero and negative sizes.
    if (!(W > 0.0f) || !(H > 0.0f)) return false;
    const float s = c->localScale().x;
    // The pinch is taken as a change of the content's width: with W = 2000 and s = 0.8, 100 pixels
    // more give 0.85.
    const float next = s + widthChange / W;
    // A step beyond a limit is refused whole, not shortened to the limit.
    if (!(gr.height <= next * H && next < 1.0f && next > 0.5f && next * W > gr.width)) return false;
    // Depth scale 1, not 0: a flat scale would leave the content without an inverse, and
    // pointer positions inside it could no longer be worked out.
    c->SetLocalScale({next, next, 1.0f});
    ClampContent(next);
    return true;
}

void MapScrollRect::ClampContent(float scale) {
    TesselEngine::RectTransform* c = content();
    TesselEngine::RectTransform* view = viewRect();
    if (!c || !view) return;
    const auto cr = c->rect();
    const auto vr = view->rect();
    // How far the centres may lie apart before an edge of the content enters the view: scale 0.8,
    // content 2000 and view 1000 wide give 800 - 500 = 300, so an offset of 350 is cut to 300.
    const float mx = scale * cr.width * 0.5f - vr.width * 0.5f;
    const float my = scale * cr.height * 0.5f - vr.height * 0.5f;
    // The content's centre, as an offset from the view's centre in the view's own units.
    const TesselEngine::Vector3 centreWorld =
        c->TransformPoint({cr.x + cr.width * 0.5f, cr.y + cr.height * 0.5f, 0.0f});
    const TesselEngine::Vector3 centre = view->InverseTransformPoint(centreWorld);
    const float vx = vr.x + vr.width * 0.5f, vy = vr.y + vr.height * 0.5f;
    const float x = centre.x - vx, y = centre.y - vy;
    const float cx = x > mx ? mx : (x < -mx ? -mx : x);
    const float cy = y > my ? my : (y < -my ? -my : y);
    if (cx == x && cy == y) return;
    // Subtracting two transformed points cancels the view's own position and leaves a pure
    // world-space shift.
    const TesselEngine::Vector3 shiftWorld =
        view->TransformPoint({vx + cx, vy + cy, centre.z}) - view->TransformPoint({vx + x, vy + y, centre.z});
    c->SetPosition(c->position() + shiftWorld);
}

}  // namespace Framework
