#pragma once
// The tutorial view's motion, driven by the animator state of its object:
// - GuideTipAnim (the tip panel): a short pop when shown, at whose end it calls its
//   GuideViewComplete; and, each time the animator enters a state named in "states", a slide of
//   the panel to that state's height.
// - GuideFingerAnim (the UI finger and the 3-D finger): the hand taps up and down and the ring
//   pulses, at the speed of the object's animator.
#include <map>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Animator;
class Transform;
}  // namespace TesselEngine

class GuideTipAnim : public TesselEngine::Behaviour {
public:
    static constexpr float kPopTime = 0.25f;
    static constexpr float kSlideTime = 0.3f;

    // {"states": {"StateName": y, ...}}
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<TesselEngine::Component> Clone() const override { return std::make_unique<GuideTipAnim>(*this); }

    std::map<std::string, float> states;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float m_pop = 0.0f;
    bool m_popDone = false;
    int m_lastState = 0;
    float m_lastTime = 0.0f;
    bool m_sliding = false;
    float m_slideT = 0.0f, m_fromY = 0.0f, m_toY = 0.0f;
};

class GuideFingerAnim : public TesselEngine::Behaviour {
public:
    static constexpr float kTapPeriod = 0.8f;

    // {"part": child path of the hand, "ring": child path of the ring, "world": true for world units}
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<TesselEngine::Component> Clone() const override { return std::make_unique<GuideFingerAnim>(*this); }

    std::string part = "Hand";
    std::string ring = "Ring";
    bool world = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float m_t = 0.0f;
    bool m_rest = false;
    TesselEngine::Vector3 m_handRest{0.0f};
};
