/*
 * Keeps a value and a handle size, both in 0..1, and shows them by moving the handle's anchors
 * within its parent. Dragging runs the same mapping backwards, from pointer position to value.
 * Setters redraw through UpdateVisuals, and listeners hear only of changes in the stepped value.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

// value_ stays unrounded and snapping happens on reading: with 5 steps, 0.3 * 4 = 1.2 rounds to 1
// and gives 0.25. With 0 or 1 steps the value is continuous.
float Scrollbar::value() const {
    float v = value_;
    if (numberOfSteps_ > 1) {
        const float steps = static_cast<float>(numberOfSteps_ - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::Set(float v, bool send) {
    if (std::isnan(v)) v = 0.0f;
    // Compares stepped values, so movement within one step sends no event.
    const float before = value();
    value_ = std::clamp(v, 0.0f, 1.0f);
    UpdateVisuals();
    if (value() != before && send) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
    size_ = std::isnan(s) ? 0.0f : std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    const float before = value();
    numberOfSteps_ = std::max(n, 0);
    UpdateVisuals();
    // A new step count can change the snapped value even though value_ is the same.
    if (value() != before) onValueChanged.Invoke(value());
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rt) {
    handleRect_ = rt;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect_.get();
    if (!h) return;
    const int a = axis();
    Vector2 mn = h->anchorMin(), mx = h->anchorMax();
    // The handle travels over the track it does not cover. Size 0.2 and value 0.5 give anchors 0.4
    // to 0.6; reversed, value 0 gives 0.8 to 1.
    const float movement = std::clamp(value(), 0.0f, 1.0f) * (1.0f - size_);
    mn[a] = reverse() ? 1.0f - movement - size_ : movement;
    mx[a] = mn[a] + size_;
    h->SetAnchors(mn, mx);
}

// Remembers where on the handle it was grabbed, so it does not jump to centre on the pointer. A
// press outside the handle keeps a zero offset.
void Scrollbar::OnBeginDrag(PointerEventData& e) {
    offset_ = Vector2(0.0f);
    RectTransform* h = handleRect_.get();
    if (!h || e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(*h, e.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*h, e.position, local))
        offset_ = local - h->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* h = handleRect_.get();
    RectTransform* container = h ? h->parentRect() : nullptr;
    if (!container || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, e.position, local)) return;
    const Rect cr = container->rect();
    const Vector2 centre = local - offset_ - cr.position();
    // Size minus sizeDelta is the part spanned by the anchors, so this is the lower corner of the
    // anchored area, the one UpdateVisuals places.
    const Vector2 corner = centre - (h->rect().size() - h->sizeDelta()) * 0.5f;
    const int a = axis();
    const float remaining = cr.size()[a] * (1.0f - size_);
    // A handle that fills the track has no travel to divide by.
    if (remaining <= 0.0f) return;
    // On a track of 200 with size 0.25, 150 remain, so a corner at 75 gives 0.5.
    const float t = std::clamp(corner[a] / remaining, 0.0f, 1.0f);
    SetValue(reverse() ? 1.0f - t : t);
}

void Scrollbar::Awake() {
    Selectable::Awake();
    if (!handlePath_.empty()) handleRect_ = ResolveRectTransform(gameObject(), handlePath_);
    UpdateVisuals();
}

void Scrollbar::ReadProperties(const nlohmann::json& props) {
    Selectable::ReadProperties(props);
    if (!props.is_object()) return;
    UiJson::Read(props, "handleRect", handlePath_);
    UiJson::ReadEnum(props, "direction", direction_,
                     {{"LeftToRight", Direction::LeftToRight},
                      {"RightToLeft", Direction::RightToLeft},
                      {"BottomToTop", Direction::BottomToTop},
                      {"TopToBottom", Direction::TopToBottom}});
    float v = 0;
    // Written straight to the field, so loading raises no event; Awake places the handle
    // afterwards.
    if (UiJson::Read(props, "value", v)) value_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    if (UiJson::Read(props, "size", v)) size_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    UiJson::Read(props, "numberOfSteps", numberOfSteps_);
    numberOfSteps_ = std::max(numberOfSteps_, 0);
}

} // namespace TesselEngine

namespace TesselEngine {

// Lets even a small movement of the handle count as a drag.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

} // namespace TesselEngine
