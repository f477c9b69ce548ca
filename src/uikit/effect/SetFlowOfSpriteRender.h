#pragma once
// One sweep of light across a sprite in the map: the sprite shows its own flow-light material
// while a sweep runs and gets its own material back at the end.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/world/Material.h"
#include "engine/world/SpriteRenderer.h"
#include "uikit/effect/FlowLightParams.h"

class SetFlowOfSpriteRender : public TesselEngine::Behaviour {
public:
    SetFlowOfSpriteRender();

    FlowLightParams flow;
    float onceMoveTime = 0.0f;
    bool isPlaying = false;
    std::shared_ptr<TesselEngine::Material> spRenderMat;
    TesselEngine::ObjectRef<TesselEngine::SpriteRenderer> spritebg;
    std::shared_ptr<TesselEngine::Material> originMaterial;

    // One sweep of onceTime seconds; a sweep that runs starts again.
    void PlayOnce(float onceTime);
    void SetShader();

    // The flow-light members (see FlowLightParams::Read).
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;

private:
    TesselEngine::Routine SlowLight();
};
