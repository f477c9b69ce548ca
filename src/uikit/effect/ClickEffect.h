#pragma once
// A short effect wherever the player presses the screen: the pooled "ClickEffect" of
// "Prefab/Effect" at the press, for half a second. Lives on an object of the UI root so the
// effect draws over the UI.
#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace TesselEngine {
class Camera;
}

class ClickEffect : public TesselEngine::Behaviour {
public:
    static constexpr float kShowTime = 0.5f;

    TesselEngine::ObjectRef<TesselEngine::Camera> UICamea;
    TesselEngine::Vector3 mouseDownPos{0.0f};

protected:
    void Start() override;
    void Update() override;

private:
    void PressAt(TesselEngine::Vector2 screen);
    TesselEngine::Routine PlayAt(TesselEngine::Vector3 worldPoint);
};
