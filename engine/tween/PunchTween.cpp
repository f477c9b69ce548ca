/*
 * Moves a vector along a sine wave that fades to zero, around the value read by Capture. The eased
 * progress u drives both the wave and its fading.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace TesselEngine {

PunchTween::PunchTween(Getter getter, Setter setter, glm::vec3 punch, float seconds, int vibrato, float elasticity)
    : getter_(std::move(getter)), setter_(std::move(setter)), punch_(punch) {
    duration = seconds;
    // At least one swing out and one back, whatever the vibrato.
    const float swings = static_cast<float>(std::clamp(vibrato, 1, 1000)) * std::max(seconds, 0.f);
    // Whole half waves only: vibrato 10 over 0.55 seconds gives 5.5, floored to 5.
    halfSwings_ = std::max(2.f, std::floor(std::min(swings, 1e6f)));
    elasticity_ = std::isnan(elasticity) ? 1.f : std::clamp(elasticity, 0.f, 1.f);
}

void PunchTween::Capture() {
    start_ = getter_ ? getter_() : glm::vec3(0.f);
}

void PunchTween::Apply(int, float pos) {
    const float u = duration > 0.f ? EvaluateEase(ease, pos / duration, easeOvershoot, easePeriod) : 1.f;
    if (u >= 1.f) {
        setter_(start_);
        return;
    }
    float wave = std::sin(u * halfSwings_ * 3.14159265358979f);
    // Negative half waves lie beyond the start; elasticity 0 flattens them completely.
    if (wave < 0.f) wave *= elasticity_;
    setter_(start_ + punch_ * (wave * (1.f - u)));
}

}  // namespace TesselEngine
