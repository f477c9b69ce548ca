#pragma once
// A scroll view: dragging moves the content inside the viewport. Elastic lets the content
// be pulled past its bounds (with growing resistance) and springs it back; Clamped stops at
// the bounds; Unrestricted does neither. After a drag the content keeps its speed and slows
// down by decelerationRate per second (inertia). Motion runs on the engine's unscaled clock in
// LateUpdate. The drag hooks are virtual so a derived view (pinch zoom) can filter them.
#include <string>

#include "engine/ui/UIBehaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIEvent.h"

namespace TesselEngine {

class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    UIEvent<Vector2> onValueChanged;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* rt) { content_ = rt; }
    // The viewport, or the own rectangle when none is set.
    RectTransform* viewRect() const;
    void SetViewport(RectTransform* rt) { viewport_ = rt; }
    Scrollbar* horizontalScrollbar() const { return hBar_.get(); }
    Scrollbar* verticalScrollbar() const { return vBar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* s);
    void SetVerticalScrollbar(Scrollbar* s);

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity_ = Vector2(0.0f); }

    // 0 at the left / bottom end of the content, 1 at the right / top end.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // {"content", "viewport", "horizontalScrollbar", "verticalScrollbar": paths,
    //  "horizontal", "vertical", "movementType", "elasticity", "inertia",
    //  "decelerationRate", "scrollSensitivity"}
    void ReadProperties(const nlohmann::json& props) override;

    // The pull-back of an elastic overshoot: (1 - 1 / (|o| * 0.55 / view + 1)) * view.
    static float RubberDelta(float overStretching, float viewSize);
    // A critically damped spring step toward `target` (velocity updated in place).
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    void SetNormalizedPositionAxis(float v, int axis);
    void UpdateScrollbars(Vector2 offset);
    void LinkScrollbars(bool on);

    ObjectRef<RectTransform> content_, viewport_;
    ObjectRef<Scrollbar> hBar_, vBar_;
    std::string contentPath_, viewportPath_, hBarPath_, vBarPath_;
    int hListener_ = 0, vListener_ = 0;
    Vector2 velocity_{0.0f};
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_{0.0f};
    Vector2 contentStartPosition_{0.0f};
    mutable Rect viewBounds_, contentBounds_;
    Rect prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_{0.0f};
    bool hasPrev_ = false;
};

} // namespace TesselEngine
