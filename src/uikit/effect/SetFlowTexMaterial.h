#pragma once
// A band of light running over and over across a UI image (typically a button) while the
// button can be pressed; without a button (or with btnControl off) it runs while switched on
// with show(true).
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/world/Material.h"
#include "uikit/effect/FlowLightParams.h"

class SetFlowTexMaterial : public TesselEngine::Behaviour {
public:
    FlowLightParams flow;
    TesselEngine::ObjectRef<TesselEngine::Graphic> maskableGraphic;
    TesselEngine::ObjectRef<TesselEngine::Image> image;
    std::shared_ptr<TesselEngine::Material> imageMat;
    bool isPlaying = true;
    TesselEngine::ObjectRef<TesselEngine::Button> btn;
    bool btnControl = true;

    void show(bool b);
    void OnWaitAnim(float time);
    void SetShader();

    // The flow-light members and {"isPlaying", "btnControl"}.
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    TesselEngine::Routine SlowLight();
    void UseFlowMaterial();
    void UseDefaultMaterial();
};
