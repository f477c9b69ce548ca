#pragma once
// A value between minValue and maxValue (whole numbers optional) shown by a fill rectangle
// (its anchors span the value; a Filled image gets the fill amount instead) and a handle.
// Pressing or dragging inside the slider sets the value under the pointer.
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace TesselEngine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rt);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rt);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

    // {"fillRect", "handleRect": paths, "direction", "minValue", "maxValue",
    //  "wholeNumbers", "value"} besides the selectable's members.
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool send);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float minValue_ = 0.0f, maxValue_ = 1.0f, value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    ObjectRef<RectTransform> fillRect_, handleRect_;
    std::string fillPath_, handlePath_;
};

} // namespace TesselEngine
