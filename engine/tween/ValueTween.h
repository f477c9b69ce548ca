/*
 * Drives one value from a start to an end: a getter reads the current value, a setter writes each
 * step, and TweenValueMath does the arithmetic for the type. The ends are fixed by ApplyFrom
 * before the tween has started, or by Capture. Apply then turns a loop index and a position in
 * seconds into the value to write.
 */
#pragma once
// A tween of one value reached through a getter and a setter (float, vectors, colours,
// rotations). The start is read when the tween starts, after its delay, unless From()
// fixed it earlier.
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueMath.h"

namespace TesselEngine {

template <typename T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Math = TweenValueMath<T>;

    ValueTween(Getter getter, Setter setter, T endValue, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), endValue_(endValue) {
        duration = seconds;
    }

    bool ApplyFrom(bool fromRelative) override {
        if (started || !TargetAlive()) return false;
        const T current = Read();
        end_ = current;
        // With a current value of 2 and endValue_ 5, the tween runs from 5 to 2, or from 7 to 2
        // when fromRelative is set.
        start_ = fromRelative ? Math::Add(current, endValue_) : endValue_;
        captured = true;
        setter_(start_);
        return true;
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Capture() override {
        start_ = Read();
        end_ = relative ? Math::Add(start_, endValue_) : endValue_;
    }

    void Apply(int loopIndex, float pos) override {
        // A zero duration counts as finished, which also avoids dividing by zero.
        const float e = duration > 0.f ? EvaluateEase(ease, pos / duration, easeOvershoot, easePeriod) : 1.f;
        if (loopType == LoopType::Incremental && loopIndex > 0) {
            // Both ends shift by the whole change for each finished loop: 0 to 10 at loopIndex 2
            // runs from 20 to 30.
            const T change = Math::Change(start_, end_);
            setter_(Math::Lerp(Math::Repeat(start_, change, loopIndex), Math::Repeat(end_, change, loopIndex), e));
        } else {
            setter_(Math::Lerp(start_, end_, e));
        }
    }

private:
    T Read() const { return getter_ ? getter_() : Math::Zero(); }

    Getter getter_;
    Setter setter_;
    T endValue_;
    T start_ = Math::Zero();
    T end_ = Math::Zero();
};

}  // namespace TesselEngine
