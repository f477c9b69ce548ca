#pragma once
// The scroll view with two-finger pinch zoom (and, on the desktop, the mouse wheel): one
// finger drags the content as usual; two fingers scale it between one half and full size,
// never smaller than the visible area, and keep it inside the view. Templates carry it in
// place of the plain scroll view.
#include "engine/object/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Framework {

class MapScrollRect : public TesselEngine::ScrollRect {
public:
    // Pinch width (pixels) that one notch of the mouse wheel stands for.
    static constexpr float kWheelPinchPixels = 60.0f;

    int touchNum = 0;
    float preX = 0.0f;
    float preY = 0.0f;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> rect_Grid;

    void OnBeginDrag(TesselEngine::PointerEventData& e) override;
    void OnDrag(TesselEngine::PointerEventData& e) override;
    // The wheel zooms instead of scrolling.
    void OnScroll(TesselEngine::PointerEventData& e) override;

    // One zoom step for a change of the pinch width (dx + dy, screen pixels); false when the
    // step would leave the limits and is not applied.
    bool ApplyPinch(float widthChange);

protected:
    void Awake() override;
    void Update() override;

private:
    void ClampContent(float scale);
};

}  // namespace Framework
