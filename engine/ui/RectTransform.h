#pragma once
// The layout transform of UI objects: a rectangle placed inside its parent's rectangle by
// anchors (fractions of the parent rectangle, min and max; equal anchors pin a point, unequal
// ones stretch), a pivot (the fraction of its own rectangle that sits at the anchor reference
// point), an anchored position (offset of the pivot from that point) and a size delta (size
// beyond the anchor span). A parent without a RectTransform counts as a zero rectangle at its
// origin.
//
// The local position stays the stored truth (so moves and tweens of it work as on any
// transform); the anchored position is the local position relative to the anchor reference
// point. When the parent's rectangle, the anchors or the pivot change, the local position
// follows on the next layout sync so the anchored position is kept. After a re-parent the
// local position is kept as the transform left it.
//
// Changes of size, anchors, pivot, parent and activation are reported to the LayoutTracker,
// so the next canvas update lays out what they affect (and nothing else).
#include <array>
#include <cstdint>
#include <string>

#include "engine/object/Transform.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/Rect.h"

namespace TesselEngine {

class Canvas;
class LayoutTracker;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();
    ~RectTransform() override;

    // A new active UI object with a RectTransform under `parent` (or at the scene root).
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 mn, Vector2 mx);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // The lower-left corner relative to the lower-left anchor, and the upper-right corner
    // relative to the upper-right anchor.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space: position -pivot * size, size from the parent's rectangle.
    Rect rect() const;
    // The rectangle for a given parent rectangle (top-down passes that already know it).
    Rect RectInParent(const Rect& parentRect) const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the rectangle to one parent edge at `inset` with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    RectTransform* parentRect() const;
    // The transform as a RectTransform, or null (cheap for the plain and the UI transform).
    static RectTransform* From(Transform* t);
    static const RectTransform* From(const Transform* t);
    // Brings the local position in line with the current parent rectangle, anchors and pivot.
    // Queries call it themselves; the canvas update runs it for whole trees.
    void SyncLayout() const;
    // Same, with the parent's rectangle already known (top-down passes).
    void SyncLayoutWithParentRect(const Rect& parentRect) const;

    // Set by a root screen-space canvas, which then owns this rectangle's size and placement.
    void SetDrivingCanvas(Canvas* canvas);
    Canvas* drivingCanvas() const { return drivingCanvas_.get(); }

    // {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "offsetMin",
    //  "offsetMax": [x, y]} besides the transform's own members.
    void ReadProperties(const nlohmann::json& props) override;
    void CopyFrom(const Transform& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Transform* oldParent) override;

private:
    friend class Canvas;
    friend class LayoutTracker;
    void MarkGeometry();
    Rect ParentRectOrZero() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void DriveFromCanvas() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // Anchored position given before the first sync (templates, detached builders). Without
    // one, a new rectangle that nobody has moved starts at its anchor reference point.
    Vector2 pendingAnchored_{0.0f, 0.0f};
    bool hasPending_ = false;
    // State of the last sync: the anchor reference point and the parent it was taken in.
    mutable Vector2 anchorRef_{0.0f, 0.0f};
    mutable const Transform* syncedParent_ = nullptr;
    mutable bool synced_ = false;
    ObjectRef<Canvas> drivingCanvas_;
    std::uint8_t layoutMarks_ = 0;  // LayoutTracker's
};

} // namespace TesselEngine
