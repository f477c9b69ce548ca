#pragma once
// The read-only walk renderers and pointer tests share: every graphic of every active canvas,
// back to front. Sorting groups (root canvases and nested ones with overrideSorting) go by
// sortingOrder, then hierarchy order; inside a group graphics go depth-first (a parent under
// its children, earlier siblings under later ones). Disabled graphics, inactive objects and
// graphics whose nearest canvas is disabled are left out.
#include <array>
#include <functional>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIDrawItem.h"

namespace TesselEngine {

class Canvas;
class Graphic;

class CanvasRenderList {
public:
    // A clip region in screen pixels (the quad of a mask's rectangle) and the one around it.
    struct Clip {
        std::array<Vector2, 4> quad{};
        Rect bounds;
        bool mapped = false;  // false: the canvas has no screen mapping
        int parent = -1;
    };
    struct Entry {
        Graphic* graphic = nullptr;
        Canvas* ownerCanvas = nullptr;     // nearest enabled canvas
        const Canvas* sortingCanvas = nullptr;
        int sortingOrder = 0;
        CanvasGroup::State group;
        int clip = -1;                     // index into clips, -1 none
        bool hiddenMaskGraphic = false;    // a Mask's graphic with showMaskGraphic off
        // The graphic's rectangle (own space), placement and world corners (bottom-left,
        // top-left, top-right, bottom-right), as its RectTransform reports them; zero
        // without a RectTransform.
        bool hasRect = false;
        Rect rect;
        Matrix4x4 localToWorld{1.0f};
        std::array<Vector3, 4> worldCorners{};
    };
    struct Walk {
        std::vector<Entry> entries;        // back to front
        std::vector<Clip> clips;
    };

    // Root and overriding canvases of the current engine in drawing order (back to front).
    static std::vector<Canvas*> SortedCanvases();
    static void SortedCanvases(std::vector<Canvas*>& out);
    // The entries of all canvases; runs the canvas update first unless told not to. The walk
    // brings the rectangles it passes in line with their parents (as their own queries would).
    static Walk Collect(bool updateLayout = true);
    // The same into `out`, whose storage is reused.
    static void Collect(Walk& out, bool updateLayout = true);
    // Draw items, back to front.
    static std::vector<UIDrawItem> Gather();

    // Screen corners of a rectangle on a canvas; false when the canvas cannot be mapped.
    static bool ScreenQuad(const Canvas* canvas, const std::array<Vector3, 4>& world, std::array<Vector2, 4>& out);
    static bool QuadContains(const std::array<Vector2, 4>& quad, Vector2 p);
};

} // namespace TesselEngine
