#pragma once
// The orthographic camera over the map. One finger drags the map (with inertia after the
// release), two fingers pinch the zoom (the mouse wheel does the same on the desktop). The
// view is held to the shown branch's bounds: past them lies a soft zone where a drag is damped
// and from which the camera springs back, and beyond it a hard frame the view never passes.
// Scripted moves (hiring, new rooms, the tutorial) pause the input until they have finished.
// The zoom level is the orthographic size, called distance.
#include <functional>

#include "core/app/SingletonOfMono.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"

namespace TesselEngine {
class Camera;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {

class MapCameraControl : public SingletonOfMono<MapCameraControl> {
public:
    using Vector2 = TesselEngine::Vector2;
    using Vector3 = TesselEngine::Vector3;
    using Action = std::function<void()>;

    // A rectangle in world units; inside when x <= px < x + width and y <= py < y + height.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    };

    // --- tunables (scene values; these are the defaults) ---
    float distance = 20.0f;
    float minDistance = 7.0f;
    float maxDistance = 45.0f;
    float minOffsetDistance = 3.0f;
    float scaleFactor = 2.0f;
    float outoAttenSpeed = 0.9f;
    float outBackSpeed = 30.0f;
    float rangOutSize = 10.0f;
    float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
    // World units of zoom per notch of the mouse wheel (the desktop's pinch).
    float wheelFactor = 1.5f;
    // While true the camera ignores input and does not follow (set by the scripted moves).
    bool pause = false;

    TesselEngine::Camera* MapCamera() const { return m_Camera.get(); }
    bool IsCameraEnable() const;
    void SetCameraVisiable(bool isVisiable);

    // Puts the camera on the branch's home view and takes the branch's bounds.
    void InitCaream(int mapId, int branchId);
    // Moves to a point (keeping the camera's depth) while zooming; input waits for both.
    void MovePositionAndDistance(Vector3 toPosition, float toDistance, float posDuration, float disDuration,
                                 Action action);
    void ChangeToDistance(float toDistance, float duration, Action action);
    void MoveToPosition(Vector3 toPosition, float duration, Action action);

    // --- state, readable for the views and tests ---
    int curMapId() const { return m_CurMapId; }
    int curBranchId() const { return m_CurBranchId; }
    const Vector3& originPos() const { return m_OriginPos; }
    const Vector3& cameraOffset() const { return m_CameraOffset; }
    const Vector3& dragSpeedValue() const { return dragSpeed; }
    const Rect& rangBound() const { return m_RangBound; }
    float preDistanceValue() const { return preDistance; }
    bool isDragging() const { return isDrag; }
    bool isGliding() const { return autoMove; }
    bool isZoomBouncing() const { return isScaleTween; }
    bool isUIBlocked() const { return isUIblock; }

    // {"distance", "minDistance", "maxDistance", "minOffsetDistance", "scaleFactor",
    //  "outoAttenSpeed", "outBackSpeed", "rangOutSize", "xMin", "xMax", "yMin", "yMax", "wheelFactor"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Edges {
        Vector2 up, down, left, right;
    };
    Edges MeasureEdges() const;
    // The decision of a measure: whether an edge is beyond its bound (updates outMaxDistance).
    bool EdgeBeyond(const Edges& e);
    void ClampToFrame(const Edges& e);
    void DragStep(Vector2 p);
    void InertiaStep();
    void SpringBackStep(float dt);
    void PinchStep(Vector2 p1, Vector2 p2, float dt);
    void WheelStep(float notches);
    void ZoomStep();
    void ScriptedBegin();
    void ScriptedEnd();

    TesselEngine::ObjectRef<TesselEngine::Camera> m_Camera;
    Vector3 m_OriginPos{0.0f};
    int m_CurMapId = 0;
    int m_CurBranchId = 0;
    TesselEngine::ObjectRef<TesselEngine::Transform> topPos, bottomPos, leftPos, rightPos;
    Rect m_RangBound;
    Vector3 m_CameraOffset{0.0f};
    Vector3 fixVector{0.0f};
    Vector3 dragSpeed{0.0f};
    Vector2 lastSingleTouchPosition{0.0f}, oldPosition1{0.0f}, oldPosition2{0.0f};
    Vector2 upScreenPos{0.0f}, downScreenPos{0.0f}, leftScreenPos{0.0f}, rightScreenPos{0.0f};
    float outMaxDistance = 0.0f;
    float addSpeed = 1.0f;
    float preDistance = 5.0f;
    float addDistance = 0.0f;
    bool autoMove = false;
    bool isDrag = false;
    bool isUIblock = false;
    bool m_IsSingleFinger = false;
    bool isScaleTween = false;
    // Scripted tweens still running; input stays paused until the last one has ended.
    int m_ScriptedTweens = 0;
    TesselEngine::Tween m_MoveTween;
    TesselEngine::Tween m_ZoomTween;
};

}  // namespace Nq::Game
