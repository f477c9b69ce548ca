#pragma once
// The motion an effect template plays by itself each time its object is switched on: a grow
// or shrink, a fade, a drift and a spin, set in the template. Used for the parts of effects
// (sparks, puffs, confetti, clouds of dust) and for loading-screen decoration.
#include <vector>

#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class EffectAutoPlay : public TesselEngine::Behaviour {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    bool loop = false;
    bool hasScale = false;
    TesselEngine::Vector3 scaleFrom{1.0f}, scaleTo{1.0f};
    bool hasAlpha = false;
    float alphaFrom = 1.0f, alphaTo = 1.0f;
    // Local offset reached at the end, from the place the object rests at.
    TesselEngine::Vector3 move{0.0f};
    // Degrees per second about z.
    float spin = 0.0f;
    TesselEngine::Ease ease = TesselEngine::Ease::OutQuad;

    // {"duration", "delay", "loop", "scaleFrom", "scaleTo" (number or [x, y, z]), "alphaFrom",
    //  "alphaTo", "move": [x, y(, z)], "spin", "ease": curve name}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetAlpha(float a);
    float Alpha() const;
    void Restore();

    TesselEngine::Vector3 restPosition_{0.0f};
    TesselEngine::Quaternion restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<TesselEngine::Tween> tweens_;
    float spun_ = 0.0f;
};
