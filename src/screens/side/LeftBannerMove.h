#pragma once
// Moves the left menu's gift banner: every second it steps the banner's scroll bar on by a
// tenth of a picture's share and wraps past the last picture; the bar's steps snap the strip
// to whole pictures. A drag stops the stepping and frees the bar; its end snaps to the nearer
// picture and the stepping goes on from there. With one picture or none nothing moves.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/EventSystemHandlers.h"

namespace TesselEngine {
class ScrollRect;
class Scrollbar;
}  // namespace TesselEngine

class LeftBannerMove : public TesselEngine::Behaviour,
                       public TesselEngine::IBeginDragHandler,
                       public TesselEngine::IEndDragHandler {
public:
    TesselEngine::ObjectRef<TesselEngine::ScrollRect> scrollRect_Banner;
    TesselEngine::ObjectRef<TesselEngine::Scrollbar> sb_Banner;
    int count = 0;
    float value = 0.0f;
    TesselEngine::RoutineHandle enumerator_Banner;

    // Restarts the stepping for `count` pictures; the position stays where it was.
    void InitInfo(int count);
    void OnBeginDrag(TesselEngine::PointerEventData& e) override;
    void OnEndDrag(TesselEngine::PointerEventData& e) override;
    // Whether the stepping runs.
    bool IsMoving() const;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void FindParts();
    void StartMoving();
    TesselEngine::Routine Banner_IE(int count);
};
