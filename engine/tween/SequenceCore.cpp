/*
 * Plays a timeline of tweens and callbacks as one tween. Items are gathered before the start,
 * sorted by Capture, and then driven by Apply, which eases the position and lets Seek move the
 * children from lastPos_ to it. Callbacks fire by crossing their time, so lastPos_ must match what
 * has already been played.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"

namespace TesselEngine {

SequenceCore::SequenceCore() {
    // The timeline runs at its natural pace unless an ease is set for the whole.
    ease = Ease::Linear;
}

bool SequenceCore::Add(std::shared_ptr<TweenCore> tween, float at) {
    if (started || !tween || tween.get() == this || tween->killed || tween->started || tween->nested) return false;
    if (tween->loops < 0) {
        // An endless child would have no finite span to place on the timeline.
        Debug::LogWarning("A tween with endless loops was put in a sequence: it plays once there");
        tween->loops = 1;
    }
    at = std::isfinite(at) ? std::max(at, 0.f) : 0.f;
    tween->nested = true;
    tween->elapsed = 0.f;
    Item item;
    item.start = at;
    item.span = tween->Span();
    item.tween = std::move(tween);
    // The end only grows: a 1 second tween inserted at 0.5 into a 3 second timeline leaves it at
    // 3.
    duration = std::max(duration, at + item.span);
    lastStart_ = at;
    items_.push_back(std::move(item));
    return true;
}

bool SequenceCore::AddCallback(std::function<void()> callback, float at) {
    if (started || !callback) return false;
    at = std::isfinite(at) ? std::max(at, 0.f) : 0.f;
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    duration = std::max(duration, at);
    items_.push_back(std::move(item));
    return true;
}

bool SequenceCore::Prepend(float interval) {
    if (started || !(interval > 0.f) || !std::isfinite(interval)) return false;
    for (auto& item : items_) item.start += interval;
    duration += interval;
    // Shifted with the items, so a later Join still lines up with the same tween.
    lastStart_ += interval;
    return true;
}

bool SequenceCore::Extend(float interval) {
    if (started || !(interval > 0.f) || !std::isfinite(interval)) return false;
    duration += interval;
    return true;
}

void SequenceCore::Capture() {
    // Stable, so items with equal start times keep the order in which they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::Apply(int, float pos) {
    const float tp = duration > 0.f ? duration * EvaluateEase(ease, pos / duration, easeOvershoot, easePeriod) : 0.f;
    Seek(tp);
}

void SequenceCore::Seek(float tp) {
    if (tp >= lastPos_) {
        const float from = lastPos_;
        // A callback or child may kill this sequence, so killed is tested before each item.
        for (std::size_t i = 0; i < items_.size() && !killed; ++i) {
            Item& item = items_[i];
            if (item.callback) {
                // The old position is excluded and the new one included: a callback at 1.0 fires
                // on the step from 0.9 to 1.0, not again from 1.0 to 1.1.
                if (from < item.start && item.start <= tp) Fire(item.callback);
                continue;
            }
            TweenCore& tw = *item.tween;
            if (tw.killed || tp < item.start) continue;
            // A step past a child's end still moves it to exactly its end.
            const float local = std::min(tp - item.start, item.span);
            if (tw.complete && local >= item.span) continue;  // already sitting at its end
            tw.MoveTo(local);
        }
    } else {
        const float from = lastPos_;
        // Going back, later items are undone first, and the callback range is reversed to include
        // the new position but not the old.
        for (std::size_t i = items_.size(); i-- > 0 && !killed;) {
            Item& item = items_[i];
            if (item.callback) {
                if (tp <= item.start && item.start < from) Fire(item.callback);
                continue;
            }
            TweenCore& tw = *item.tween;
            // A child that never started has changed nothing to undo.
            if (tw.killed || !tw.started) continue;
            tw.MoveTo(std::clamp(tp - item.start, 0.f, item.span));
        }
    }
    if (!killed) lastPos_ = tp;
}

void SequenceCore::RewindToStart() {
    // Latest first, so tweens of the same value leave it as the earliest one found it.
    for (std::size_t i = items_.size(); i-- > 0 && !killed;) {
        Item& item = items_[i];
        if (item.tween && !item.tween->killed && item.tween->started) item.tween->MoveTo(0.f);
    }
    // Below zero, so callbacks at time 0 fire again in the next pass.
    lastPos_ = -1.f;
}

void SequenceCore::OnLoopRestart() {
    RewindToStart();
}

int SequenceCore::KillNested(const void* key, bool completeFirst) {
    int n = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto tw = items_[i].tween;  // keep it while its callbacks run
        if (!tw || tw->killed) continue;
        // Nested sequences are searched first, so matches deep inside are killed and counted too.
        n += tw->KillNested(key, completeFirst);
        if (tw->hasTarget && tw->targetKey == key) {
            tw->Kill(completeFirst);
            ++n;
        }
    }
    return n;
}

void SequenceCore::KillChildren() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto tw = items_[i].tween;
        if (tw && !tw->killed) tw->Kill(false);
    }
}

}  // namespace TesselEngine
