#pragma once
// A camera of the world. Convention: the world's x-y plane is the picture plane, y is up and
// an unrotated camera looks along +z (so things nearer the camera have smaller z). Screen
// points are pixels with the origin at the bottom-left, like Input; viewport points run 0..1
// over the camera's rectangle. The z of a screen or viewport point is the depth: the distance
// in world units in front of the camera along its forward axis.
//
// Orthographic cameras show 2 x orthographicSize world units vertically; perspective cameras
// have a vertical field of view in degrees. The aspect follows the camera's pixel rectangle
// (its viewport rectangle over Screen) unless set explicitly.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/world/Bounds.h"
#include "engine/world/LayerMask.h"
#include "engine/base/Math3D.h"
#include "engine/world/Ray.h"

namespace TesselEngine {

class Engine;
class Renderer;

// One renderer as a camera sees it, for the window backend.
struct DrawItem {
    const Renderer* renderer = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0.0f;  // camera-space depth of the bounds' centre
    Bounds bounds;
};

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // --- projection ---
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool o) { orthographic_ = o; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s);
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);  // kept within 0.01..179
    float nearClipPlane() const { return nearClip_; }
    float farClipPlane() const { return farClip_; }
    void SetNearClipPlane(float d);
    void SetFarClipPlane(float d);

    // Normalised viewport rectangle (x, y, width, height), each part kept within 0..1.
    const Vector4& rect() const { return rect_; }
    void SetRect(const Vector4& r);
    // Pixel rectangle (x, y, width, height): the viewport rectangle over the screen, unless
    // set explicitly (SetPixelRect; ResetPixelRect goes back). Width and height are at least 1.
    Vector4 pixelRect() const;
    void SetPixelRect(const Vector4& r);
    void ResetPixelRect() { hasPixelRect_ = false; }
    float pixelWidth() const { return pixelRect().z; }
    float pixelHeight() const { return pixelRect().w; }
    float aspect() const;
    void SetAspect(float a);  // a fixed aspect; ResetAspect follows the pixel rectangle again
    void ResetAspect() { aspect_ = 0.0f; }

    // --- what it shows ---
    LayerMask cullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask m) { cullingMask_ = m; }
    // Cameras draw in ascending depth (a higher one draws over a lower one).
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }

    // --- conversions ---
    Vector3 WorldToCameraPoint(const Vector3& world) const;  // camera-local, z = depth
    Vector3 CameraToWorldPoint(const Vector3& local) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // From the near plane through the point, away from the camera (orthographic: along forward).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen, 0.0f)); }
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Renderers this camera shows: active and enabled, on a layer of the culling mask, with
    // bounds inside the view between the clip planes; sorted by sorting layer, sorting order,
    // then far to near, then enable order. Read-only: nothing is changed.
    std::vector<DrawItem> GatherDrawItems() const;
    // The same into `out` (cleared first), so a caller that keeps it allocates nothing.
    void GatherDrawItems(std::vector<DrawItem>& out) const;
    // Whether the world box is in the view volume (conservative: may say yes near corners).
    bool IsVisible(const Bounds& worldBounds) const;

    // --- the cameras of the current engine ---
    // The first active, enabled camera tagged "MainCamera"; null when none.
    static Camera* main();
    // Active, enabled cameras of the current engine, by ascending depth (ties: enable order).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    // {"orthographic", "orthographicSize", "fieldOfView", "nearClipPlane", "farClipPlane",
    //  "depth", "cullingMask" (bits or layer names), "rect": [x, y, w, h],
    //  "pixelRect": [x, y, w, h], "aspect"}
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 ProjectionHalfExtents(float depth) const;  // half view size at that depth

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    Vector4 rect_{0.0f, 0.0f, 1.0f, 1.0f};
    Vector4 pixelRect_{0.0f, 0.0f, 1.0f, 1.0f};
    bool hasPixelRect_ = false;
    float aspect_ = 0.0f;  // 0: from the pixel rectangle
    LayerMask cullingMask_ = LayerMask::Everything();
    float depth_ = 0.0f;
    Engine* registeredWith_ = nullptr;
};

}  // namespace TesselEngine
