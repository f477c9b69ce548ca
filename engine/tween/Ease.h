#pragma once
// Easing curves for tweens: map the linear progress 0..1 of a tween to the eased one.
// Every curve gives exactly 0 at 0 and exactly 1 at 1, so tweens end on their end values.
namespace TesselEngine {

enum class Ease : unsigned char {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr float kDefaultEaseOvershoot = 1.70158f;

// `overshootOrAmplitude` is the overshoot of the Back curves and the amplitude of the Elastic
// ones; `period` is the Elastic period (0: the curve's default).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultEaseOvershoot, float period = 0.f);

const char* EaseName(Ease ease);

}  // namespace TesselEngine
