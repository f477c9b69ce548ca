#pragma once
// The root of a drawn UI tree. A root canvas in a screen-space mode owns its RectTransform:
// it is the screen (divided by the scale factor of its CanvasScaler) with its centre at the
// screen centre, so its world units are screen pixels (origin bottom-left, as Input reports
// touches). Camera mode is laid out the same way: the UI camera shows exactly that plane.
// A world-space canvas keeps its own rectangle; pointer tests on it need a world-to-screen
// mapping (SetWorldToScreen, set by the camera code), otherwise it is drawn but not hit.
//
// A nested canvas draws with its parent unless overrideSorting is on; then it is a sorting
// group of its own with its own sortingOrder. Higher orders draw above and are hit first;
// among equal orders the later one in the hierarchy is on top. Disabling a canvas hides
// everything it draws.
#include <functional>
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/base/Math3D.h"

namespace TesselEngine {

class CanvasScaler;
class LayoutTracker;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }

    // Used when the object has no enabled CanvasScaler.
    void SetScaleFactor(float s);
    // The effective factor: the scaler's for the current screen, else the own one.
    float scaleFactor() const;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above this one (null for a root canvas).
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with: itself when root or overriding.
    const Canvas* sortingCanvas() const;
    // The order it is drawn and hit at (the sorting canvas's order).
    int renderOrder() const;
    // Screen-space root (or nested under one): world coordinates are screen pixels.
    bool isScreenSpace() const;

    // Mapping for world-space canvases; an empty function removes it.
    void SetWorldToScreen(std::function<Vector2(const Vector3&)> fn) { worldToScreen_ = std::move(fn); }
    // False when the point cannot be mapped (world space without a mapping).
    bool WorldToScreen(const Vector3& world, Vector2& screen) const;

    // Enabled canvases on active objects of the current engine, in no particular order.
    static std::vector<Canvas*> ActiveCanvases();
    static void ActiveCanvases(std::vector<Canvas*>& out);
    // Runs layout (groups, fitters) and brings the rectangles of the active canvases up to
    // date: what changed since the last update (LayoutTracker), nothing when nothing did.
    static void ForceUpdateCanvases();

    // {"renderMode": "ScreenSpaceOverlay" | "ScreenSpaceCamera" | "WorldSpace",
    //  "overrideSorting", "sortingOrder", "planeDistance", "scaleFactor"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasScaler;
    friend class RectTransform;
    friend class LayoutTracker;
    // Sets the root screen-space rectangle on `rt` (its own RectTransform).
    void DriveRect(RectTransform& rt);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    std::function<Vector2(const Vector3&)> worldToScreen_;
    // The enabled scaler on the same object (it tells the canvas when it comes and goes).
    CanvasScaler* scaler_ = nullptr;
    // What the layout last saw of it as a root canvas (LayoutTracker).
    bool layoutSeen_ = false;
    int seenWidth_ = 0, seenHeight_ = 0;
    float seenScale_ = 0.0f;
    RenderMode seenMode_ = RenderMode::ScreenSpaceOverlay;
};

} // namespace TesselEngine
