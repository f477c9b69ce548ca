#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Debug.h"

namespace TesselEngine {
namespace {
// A step across more loops than this fires the step callbacks of the last ones only, so a
// tiny duration with endless loops cannot stall a frame.
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

TweenCore::TweenCore() : link(std::make_shared<TweenLink>()) {
    link->core = this;
}

TweenCore::~TweenCore() {
    link->core = nullptr;
}

float TweenCore::Span() const {
    if (loops < 0 && duration > 0.f) return std::numeric_limits<float>::infinity();
    return delay + std::max(duration, 0.f) * static_cast<float>(std::max(loops, 1));
}

bool TweenCore::Fire(std::function<void()>& callback) {
    if (!callback) return !killed;
    // Held outside its slot while it runs: the callback may replace itself, and a re-entrant
    // call of the same slot (Complete inside OnComplete) finds it empty instead of recursing.
    std::function<void()> call = std::move(callback);
    callback = nullptr;
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e.what(), id.empty() ? "in a tween callback" : "in a callback of tween " + id);
        Kill(false);
    } catch (...) {
        Debug::LogException("unknown exception", "in a tween callback");
        Kill(false);
    }
    if (!callback) callback = std::move(call);
    return !killed;
}

void TweenCore::ApplyAt(int loopIndex, float pos) {
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    const float p = (loopType == LoopType::Yoyo && (loopIndex & 1)) ? duration - pos : pos;
    Apply(loopIndex, p);
}

void TweenCore::MoveTo(float t) {
    if (killed) return;
    if (!(t > 0.f)) t = 0.f;
    elapsed = t;
    if (!started) {
        if (t < delay) return;
        if (!TargetAlive()) {
            Kill(false);
            return;
        }
        started = true;
        if (!captured) {
            Capture();
            captured = true;
        }
        if (!Fire(onStart)) return;
    }

    const float local = std::max(0.f, t - delay);
    int loopIndex = 0;
    float pos = 0.f;
    bool done = false;
    if (!(duration > 0.f)) {
        done = true;  // instant: loops have nothing to repeat
    } else if (loops >= 0 && local >= duration * static_cast<float>(std::max(loops, 1))) {
        loopIndex = std::max(loops, 1) - 1;
        pos = duration;
        done = true;
    } else {
        const float whole = std::floor(local / duration);
        loopIndex = whole < 1e9f ? static_cast<int>(whole) : 1000000000;
        pos = std::clamp(local - whole * duration, 0.f, duration);
    }

    if (loopIndex < loop) loop = loopIndex;  // moved back (a sequence rewinding): nothing to fire
    if (loopIndex - loop > kMaxLoopsPerStep) loop = loopIndex - kMaxLoopsPerStep;
    while (loop < loopIndex) {
        ApplyAt(loop, duration);
        if (killed || !Fire(onStepComplete)) return;
        ++loop;
        if (loopType != LoopType::Yoyo) OnLoopRestart();
    }
    ApplyAt(loop, pos);
    if (killed) return;
    if (loops < 0 && loopType != LoopType::Incremental && loop >= 2) {
        // Endless: drop whole pairs of loops so the clock keeps its precision over hours.
        const int drop = loop & ~1;
        loop -= drop;
        elapsed -= static_cast<float>(drop) * duration;
    }

    const bool wasComplete = complete;
    complete = done;
    link->completed = done;
    if (!Fire(onUpdate)) return;
    if (done && !wasComplete) {
        if (!Fire(onStepComplete) || !Fire(onComplete)) return;
        if (!nested) Kill(false);  // finished tweens go at once; sequences keep theirs for rewinds
    }
}

void TweenCore::Complete() {
    if (killed) return;
    if (loops < 0 && duration > 0.f) return;  // endless: there is no end to go to
    MoveTo(Span());
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst) {
        Complete();
        if (killed) return;
    }
    killed = true;
    playing = false;
    KillChildren();
    Fire(onKill);
}

void TweenCore::Restart() {
    if (killed) return;
    if (started) {
        loop = 0;
        if (TargetAlive()) RewindToStart();
    }
    elapsed = 0.f;
    complete = false;
    link->completed = false;
    playing = true;
}

void TweenCore::RewindToStart() {
    Apply(0, 0.f);
}

bool TweenCore::ApplyFrom(bool) {
    return false;
}

int TweenCore::KillNested(const void*, bool) {
    return 0;
}

}  // namespace TesselEngine
