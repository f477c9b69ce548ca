#pragma once
// A bar whose handle covers `size` of its length at `value` (0 at the start of the
// direction, 1 at the end). With numberOfSteps > 1 the value snaps to that many evenly
// spaced positions. Dragging the handle moves the value.
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace TesselEngine {

class RectTransform;

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    UIEvent<float> onValueChanged;

    // The value after snapping to the steps.
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);
    int numberOfSteps() const { return numberOfSteps_; }
    // Re-snaps the current value (running onValueChanged when that moves it).
    void SetNumberOfSteps(int n);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rt);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

    // {"handleRect": path, "direction", "value", "size", "numberOfSteps"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;

private:
    void Set(float v, bool send);
    void UpdateVisuals();
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    ObjectRef<RectTransform> handleRect_;
    std::string handlePath_;
    Vector2 offset_{0.0f};
};

} // namespace TesselEngine
