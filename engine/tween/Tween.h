#pragma once
// A weak handle to a tween made by a TweenManager. Copies name the same tween. Every call
// is safe after the tween died (killed, completed, or its manager gone): setters do
// nothing and queries answer as for a dead tween. Setters return the handle for chaining:
//
//   mgr.To(getX, setX, 5.f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/object/LifeToken.h"
#include "engine/tween/LoopType.h"

namespace TesselEngine {

class TweenCore;
struct TweenLink;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenLink> link) : link_(std::move(link)) {}

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);                // Back overshoot, Elastic amplitude
    Tween& SetEase(Ease ease, float amplitude, float period);  // Elastic
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetRelative(bool relative = true);
    // Plays from `end` (or current + end when relative) to the current value, showing the
    // start at once.
    Tween& From(bool relative = false);
    // The tween dies with its target: checked before each change it makes.
    Tween& SetTarget(const void* key, LifeWatch life);
    Tween& SetId(std::string id);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // With complete, jumps to the end first (its update, step and complete callbacks fire),
    // then OnKill. Endless loops have no end to jump to.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Restart();

    bool IsActive() const;    // alive: not killed, not finished
    bool IsPlaying() const;   // alive and not paused
    bool IsComplete() const;  // reached its end (also once gone)
    bool Valid() const { return static_cast<bool>(link_); }
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;
    int CompletedLoops() const;
    const void* TargetKey() const;

    // For the engine's own use (sequences, managers).
    TweenCore* Core() const;

    bool operator==(const Tween& o) const { return link_ == o.link_; }

protected:
    std::shared_ptr<TweenLink> link_;
};

}  // namespace TesselEngine
