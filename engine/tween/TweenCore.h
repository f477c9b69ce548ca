#pragma once
// The state and timing shared by every kind of tween (value tweens, punches, sequences).
// A tween's clock runs from 0 (its delay included) to its span; MoveTo places it at a
// time, applies the value and fires what it passed. Handles (Tween) reach it through a
// TweenLink that outlives it, so they stay safe to use after it is gone.
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/object/LifeToken.h"
#include "engine/tween/LoopType.h"

namespace TesselEngine {

class TweenCore;
class TweenManager;

struct TweenLink {
    TweenCore* core = nullptr;  // cleared when the tween is destroyed
    bool completed = false;     // survives the tween, for IsComplete
};

class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- options ----
    Ease ease = Ease::OutQuad;
    float easeOvershoot = kDefaultEaseOvershoot;
    float easePeriod = 0.f;
    float delay = 0.f;
    float duration = 0.f;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    bool hasTarget = false;
    const void* targetKey = nullptr;
    LifeWatch targetLife;
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state ----
    TweenManager* manager = nullptr;
    bool nested = false;  // owned and driven by a sequence
    bool playing = true;
    bool started = false;   // passed its delay and captured its start
    bool captured = false;  // start values known (at start, or early through From)
    bool complete = false;
    bool killed = false;
    float elapsed = 0.f;  // clock position, delay included
    int loop = 0;         // current loop
    std::shared_ptr<TweenLink> link;

    // Delay plus all loops; infinite for endless loops.
    float Span() const;
    bool TargetAlive() const { return !hasTarget || targetLife.Alive(); }
    bool Alive() const { return !killed; }

    void MoveTo(float t);
    void Complete();
    void Kill(bool completeFirst);
    void Restart();

    // Sets the start from the end value given and the end from the current value (and
    // shows the start at once). Only value tweens support it.
    virtual bool ApplyFrom(bool fromRelative);
    // Sequences kill the tweens they own; value tweens have none.
    virtual int KillNested(const void* key, bool completeFirst);
    virtual void KillChildren() {}

protected:
    virtual void Capture() {}
    // `pos` is the time within the loop, 0..duration, already mirrored on yoyo returns.
    virtual void Apply(int loopIndex, float pos) = 0;
    virtual void OnLoopRestart() {}
    // Puts what the tween drives back to how it was at its start.
    virtual void RewindToStart();

    // Calls a callback; an exception in it is logged and ends the tween. Returns Alive().
    bool Fire(std::function<void()>& callback);

private:
    void ApplyAt(int loopIndex, float pos);
};

}  // namespace TesselEngine
