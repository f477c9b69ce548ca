#include "uikit/load/LoadingProgress.h"

#include <algorithm>
#include <cmath>

void LoadingProgress::Reset() {
    time_ = 0.0f;
    value_ = 0.0f;
    full_ = false;
}

void LoadingProgress::Set(float v) {
    value_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

void LoadingProgress::Step(float dt, bool hasOperation, float progress, bool loginSucceeded) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    time_ += dt;
    const float t = time_;
    if (!hasOperation) {
        Set(0.0f);
    } else if (progress < kHeldProgress) {
        Set(std::min(progress, t / 10.0f));
    } else if (t <= kLoginWaitSeconds && !loginSucceeded) {
        Set(t / 10.0f);
    } else {
        // Full one frame after the fill reaches 1, so the full bar is on screen at least once.
        if (value_ < 1.0f)
            Set(value_ + dt);
        else
            full_ = true;
    }
}
