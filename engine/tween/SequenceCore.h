#pragma once
// A timeline of tweens and callbacks played as one tween. It owns the tweens put into it;
// each starts (and captures its start value) when the timeline reaches it. Callbacks fire
// when the timeline passes their time, in either direction.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace TesselEngine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Each returns false (and changes nothing) when the sequence has started or the tween
    // cannot join it: already started, in a sequence, killed, or from another manager.
    bool Add(std::shared_ptr<TweenCore> tween, float at);
    bool AddCallback(std::function<void()> callback, float at);
    bool Prepend(float interval);
    bool Extend(float interval);

    float TimelineEnd() const { return duration; }
    float LastStart() const { return lastStart_; }
    bool Locked() const { return started; }

    int KillNested(const void* key, bool completeFirst) override;
    void KillChildren() override;

protected:
    void Capture() override;
    void Apply(int loopIndex, float pos) override;
    void OnLoopRestart() override;
    void RewindToStart() override;

private:
    struct Item {
        float start = 0.f;
        float span = 0.f;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    void Seek(float tp);

    std::vector<Item> items_;
    float lastStart_ = 0.f;
    float lastPos_ = -1.f;  // -1: before the start, so callbacks at 0 fire
};

}  // namespace TesselEngine
