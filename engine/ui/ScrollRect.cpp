/*
 * Moves a content rectangle inside a view in response to drags, the wheel, inertia and linked
 * scrollbars. UpdateBounds caches both rectangles in the view's local space, and the limit and
 * normalized-position calculations read that cache, so it has to be refreshed after the content
 * moves. Drag and wheel handlers place the content directly, while LateUpdate applies spring and
 * inertia, samples drag speed and reports changes. Scrollbars work both ways: their listeners move
 * the content, and LateUpdate writes size and value back to them.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/loop/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

// Grows with the overshoot but stays below viewSize, and keeps the sign. An overshoot of 100 in a
// view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float s = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * s;
}

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Polynomial approximation of exp(-x), which keeps the step stable for large dt.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step reached or crossed the target from the side it started on; it then lands
    // exactly there and the velocity becomes 0 instead of oscillating.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::From(transform());
}

// Const with mutable results, because the normalized-position getters refresh the bounds too.
// Without content or a view the content bounds are empty.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    viewBounds_ = view ? view->rect() : Rect();
    RectTransform* c = content_.get();
    if (!c || !view) {
        contentBounds_ = Rect();
        return;
    }
    // Taking the extremes of all four corners gives an axis-aligned box even when the content is
    // rotated or scaled relative to the view.
    Vector2 mn(std::numeric_limits<float>::max()), mx(std::numeric_limits<float>::lowest());
    for (const Vector3& w : c->GetWorldCorners()) {
        const Vector2 p(view->InverseTransformPoint(w));
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    Vector2 size = mx - mn, centre = (mn + mx) * 0.5f;
    const Vector2 pivot = c->pivot();
    const Vector2 excess = viewBounds_.size() - size;
    // Content smaller than the view is padded to the view's size, so the slack does not count as
    // overshoot. The pivot decides which side is padded: with view 300, content 100 and pivot 1,
    // the centre moves down by 100 and the upper edge stays where it was.
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0.0f) {
            centre[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = viewBounds_.size()[a];
        }
    contentBounds_ = Rect(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y);
}

// Returns the correction that closes the gap left at an edge if the content moved by delta. With
// view 0..100, content 0..300 and delta 20, the lower edge would sit at 20, so the offset is -20.
// Padded content is at least as large as the view, so a gap can open on one side per axis at most.
// The 0.001 tolerance ignores rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float mn = contentBounds_.min()[a] + delta[a], mx = contentBounds_.max()[a] + delta[a];
        const float maxOffset = viewBounds_.max()[a] - mx, minOffset = viewBounds_.min()[a] - mn;
        if (minOffset < -0.001f) offset[a] = minOffset;
        else if (maxOffset > 0.001f) offset[a] = maxOffset;
    }
    return offset;
}

// Common path for drag, wheel and LateUpdate moves. A disabled axis keeps its current coordinate,
// whatever the caller computed.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // Pressing stops a gliding view at once, before any drag has begun.
    if (e.button == PointerEventData::InputButton::Left) velocity_ = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2(0.0f);
    if (RectTransform* view = viewRect())
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, pointerStartLocalCursor_);
    // OnDrag measures from these start values instead of adding up steps, so bringing the pointer
    // back also brings the content back, even after clamping or elastic resistance.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    RectTransform* view = viewRect();
    Vector2 local;
    if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, local)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // contentBounds_ describes where the content is now, so the delta is taken from the current
    // position and not from the drag start.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // The full offset has put the content back on the edge; elastic mode then gives part of the
    // pull back. Dragged 100 past the edge of a 200 view, the content ends up about 43 past it.
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1.0f;
    // A view with one axis takes whichever wheel component is larger, so sideways scrolling also
    // moves a vertical list: (5, -1) becomes (0, 5).
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    // With a zero delta this is the overshoot the content has right now.
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (!dragging_ && dt > 0.0f && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Chosen per axis: an elastic overshoot springs back, otherwise inertia glides,
            // otherwise the axis stops. One axis can spring while the other still glides.
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity_[a] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 falls to about 367 after half a second, in however many frames.
                velocity_[a] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                // Exponential decay does not reach zero by itself, so slow motion is cut off below
                // 1 unit per second.
                if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // Speed since the stored position, blended in by dt * 10, so at dt 0.02 a fifth of the
        // difference is taken and one jerky frame does not set the release speed. Must run before
        // prevPosition_ is updated below.
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ += (newVelocity - velocity_) * std::min(dt * 10.0f, 1.0f);
    }
    // hasPrev_ forces the first pass through, so scrollbars and listeners get an initial state.
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        // Stored after the callbacks, so a move that a listener makes through
        // SetNormalizedPosition does not by itself raise another event next frame.
        prevPosition_ = c->anchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        hasPrev_ = true;
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = contentBounds_.width - viewBounds_.width;
    // Nothing to scroll, so the answer is an end value instead of a division by about zero.
    if (hidden <= 0.001f) return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
    // Share of the hidden length lying left of the view: content from -50 to 250 in a view 0..100
    // gives 50 / 200 = 0.25.
    return (viewBounds_.xMin() - contentBounds_.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = contentBounds_.height - viewBounds_.height;
    if (hidden <= 0.001f) return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
    return (viewBounds_.yMin() - contentBounds_.yMin()) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPositionAxis(v.x, 0);
    SetNormalizedPositionAxis(v.y, 1);
}

// Inverse of the normalized getters: it finds where the content's lower edge must lie and shifts
// localPosition by the difference. For v 0.25, 200 hidden and a view starting at 0, that edge goes
// to -50. v is not clamped, so values outside 0..1 place the content past an edge.
void ScrollRect::SetNormalizedPositionAxis(float v, int axis) {
    RectTransform* c = content_.get();
    if (!c || std::isnan(v)) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float contentMin = viewBounds_.min()[axis] - v * hidden;
    const float newLocal = c->localPosition()[axis] + contentMin - contentBounds_.min()[axis];
    Vector3 lp = c->localPosition();
    // Moves of 0.01 or less are ignored and leave the velocity alone; a real jump cancels inertia
    // on that axis.
    if (std::fabs(lp[axis] - newLocal) > 0.01f) {
        lp[axis] = newLocal;
        c->SetLocalPosition(lp);
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

// Bar size is the visible share of the content, shrunk by any overshoot: view 100, content 400 and
// overshoot 20 give 80 / 400 = 0.2 instead of 0.25.
void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = hBar_.get()) {
        h->SetSize(contentBounds_.width > 0.0f
                       ? std::clamp((viewBounds_.width - std::fabs(offset.x)) / contentBounds_.width, 0.0f, 1.0f)
                       : 1.0f);
        // A notifying setter could call back into SetNormalizedPositionAxis and cancel the inertia
        // that is moving the content.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = vBar_.get()) {
        v->SetSize(contentBounds_.height > 0.0f
                       ? std::clamp((viewBounds_.height - std::fabs(offset.y)) / contentBounds_.height, 0.0f, 1.0f)
                       : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

// Removes the old listener first, so linking twice does not register two. The lambdas capture
// this, which is why OnDisable unlinks them.
void ScrollRect::LinkScrollbars(bool on) {
    if (Scrollbar* h = hBar_.get()) {
        h->onValueChanged.RemoveListener(hListener_);
        hListener_ = on ? h->onValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); }) : 0;
    }
    if (Scrollbar* v = vBar_.get()) {
        v->onValueChanged.RemoveListener(vListener_);
        vListener_ = on ? v->onValueChanged.AddListener([this](float x) { SetVerticalNormalizedPosition(x); }) : 0;
    }
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    // Must come before hBar_ changes, since hListener_ is an id issued by the old bar. Both bars
    // are unlinked and linked again together.
    LinkScrollbars(false);
    hBar_ = s;
    if (isActiveAndEnabled()) LinkScrollbars(true);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    LinkScrollbars(false);
    vBar_ = s;
    if (isActiveAndEnabled()) LinkScrollbars(true);
}

// Turns the paths stored by ReadProperties into references. An empty path leaves a reference set
// from code as it is; OnEnable connects the listeners.
void ScrollRect::Awake() {
    if (!contentPath_.empty()) content_ = ResolveRectTransform(gameObject(), contentPath_);
    if (!viewportPath_.empty()) viewport_ = ResolveRectTransform(gameObject(), viewportPath_);
    if (!hBarPath_.empty()) hBar_ = UIPath::ResolveComponent<Scrollbar>(gameObject(), hBarPath_);
    if (!vBarPath_.empty()) vBar_ = UIPath::ResolveComponent<Scrollbar>(gameObject(), vBarPath_);
}

void ScrollRect::OnEnable() { LinkScrollbars(true); }

void ScrollRect::OnDisable() {
    LinkScrollbars(false);
    // Dropping the drag here makes later OnDrag calls do nothing until a new OnBeginDrag.
    dragging_ = false;
    velocity_ = Vector2(0.0f);
}

void ScrollRect::ReadProperties(const nlohmann::json& props) {
    if (!props.is_object()) return;
    UiJson::Read(props, "content", contentPath_);
    UiJson::Read(props, "viewport", viewportPath_);
    UiJson::Read(props, "horizontalScrollbar", hBarPath_);
    UiJson::Read(props, "verticalScrollbar", vBarPath_);
    UiJson::Read(props, "horizontal", horizontal);
    UiJson::Read(props, "vertical", vertical);
    UiJson::ReadEnum(props, "movementType", movementType,
                     {{"Unrestricted", MovementType::Unrestricted},
                      {"Elastic", MovementType::Elastic},
                      {"Clamped", MovementType::Clamped}});
    UiJson::Read(props, "elasticity", elasticity);
    UiJson::Read(props, "inertia", inertia);
    UiJson::Read(props, "decelerationRate", decelerationRate);
    UiJson::Read(props, "scrollSensitivity", scrollSensitivity);
}

} // namespace TesselEngine
