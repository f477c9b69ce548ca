/*
 * Holds a value between two limits and maps it to anchors or a fill amount, and maps a pointer
 * position back to a value. Setters and drags go through Set, which clamps, redraws and then
 * notifies, while loading properties writes the fields directly and leaves the drawing to Awake.
 * The limits may be given in reverse order.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

// NaN becomes minValue_, since std::clamp would let it through. The limits are sorted first
// because std::clamp needs lo <= hi: with min 10 and max 0, a value of 12 becomes 10.
float Slider::ClampValue(float v) const {
    if (std::isnan(v)) v = minValue_;
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

// Equal limits give 0 and avoid a division by zero. Reversed limits work too: min 10, max 0 and
// value 7 give -3 / -10 = 0.3.
float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    if (std::isnan(n)) n = 0.0f;
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value stays, yet its share of the range has moved: 5 in 0..10 is
    // at 0.5, but in 4..10 it is at about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rt) {
    fillRect_ = rt;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    handleRect_ = rt;
    UpdateVisuals();
}

// Compares after clamping, so pushing past a limit already reached sends no event. The visuals are
// updated before listeners run.
void Slider::Set(float v, bool send) {
    v = ClampValue(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (send) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        auto* img = fill->gameObject()->GetComponent<Image>();
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else {
            // The fill stretches fully across the other axis. At n = 0.25 it spans 0..0.25 along
            // the slider, or 0.75..1 when reversed.
            Vector2 mn(0.0f), mx(1.0f);
            if (reverse()) mn[a] = 1.0f - n;
            else mx[a] = n;
            fill->SetAnchors(mn, mx);
        }
    }
    if (RectTransform* handle = handleRect_.get()) {
        // Both anchors meet at one point along the slider, while those of the other axis are kept.
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        mn[a] = mx[a] = reverse() ? 1.0f - n : n;
        handle->SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // Anchors are relative to the parent, so the pointer is measured in the parent of the handle,
    // or else of the fill. The slider's own rectangle is the last choice.
    RectTransform* ref = handleRect_ ? handleRect_->parentRect() : (fillRect_ ? fillRect_->parentRect() : nullptr);
    if (!ref) ref = RectTransform::From(transform());
    if (!ref) return;
    const Rect r = ref->rect();
    const int a = axis();
    if (r.size()[a] <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ref, e.position, local)) return;
    // With the rectangle starting at -100 and 200 long, a local 50 gives 150 / 200 = 0.75, or 0.25
    // when reversed.
    const float t = std::clamp((local[a] - r.position()[a]) / r.size()[a], 0.0f, 1.0f);
    SetNormalizedValue(reverse() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked on each drag event, as the slider may be switched off while it is being dragged.
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::Awake() {
    Selectable::Awake();
    if (!fillPath_.empty()) fillRect_ = ResolveRectTransform(gameObject(), fillPath_);
    if (!handlePath_.empty()) handleRect_ = ResolveRectTransform(gameObject(), handlePath_);
    UpdateVisuals();
}

void Slider::ReadProperties(const nlohmann::json& props) {
    Selectable::ReadProperties(props);
    if (!props.is_object()) return;
    UiJson::Read(props, "fillRect", fillPath_);
    UiJson::Read(props, "handleRect", handlePath_);
    UiJson::ReadEnum(props, "direction", direction_,
                     {{"LeftToRight", Direction::LeftToRight},
                      {"RightToLeft", Direction::RightToLeft},
                      {"BottomToTop", Direction::BottomToTop},
                      {"TopToBottom", Direction::TopToBottom}});
    UiJson::Read(props, "minValue", minValue_);
    UiJson::Read(props, "maxValue", maxValue_);
    UiJson::Read(props, "wholeNumbers", wholeNumbers_);
    // Read last so that it is clamped to the limits just loaded: with maxValue 10, a value of 7
    // would be cut to 1 by the default range. No event is sent.
    float v = value_;
    if (UiJson::Read(props, "value", v)) value_ = ClampValue(v);
}

} // namespace TesselEngine
