#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks played as one
// tween (all of Tween's options apply to the whole). Tweens put in are owned and played by
// the sequence from then on; their own handles stay usable for queries and Kill. Build it
// before it starts (the first update after creation); later additions are refused.
//
//   Sequence s = mgr.CreateSequence();
//   s.Append(mgr.To(...)).Join(mgr.To(...)).AppendInterval(0.5f).AppendCallback(done);
#include <functional>

#include "engine/tween/Tween.h"

namespace TesselEngine {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenLink> link) : Tween(std::move(link)) {}

    Sequence& Append(const Tween& tween);  // at the current end
    Sequence& Join(const Tween& tween);    // with the last tween appended or inserted
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);  // shifts everything so far later
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    SequenceCore* SeqCore() const;
    void Put(const Tween& tween, float at, const char* what);
};

}  // namespace TesselEngine
