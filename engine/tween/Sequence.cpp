/*
 * Builds a sequence through its handle. The tween calls choose a start time and meet in Put, which
 * moves the tween from the manager into the SequenceCore; intervals and callbacks go to the core
 * directly. Calls on an empty handle do nothing and still return the handle for chaining.
 */
#include "engine/tween/Sequence.h"

#include "engine/base/Debug.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace TesselEngine {

SequenceCore* Sequence::SeqCore() const {
    return dynamic_cast<SequenceCore*>(Core());
}

void Sequence::Put(const Tween& tween, float at, const char* what) {
    SequenceCore* seq = SeqCore();
    TweenCore* child = tween.Core();
    if (!seq || !child) return;
    // Tested before Detach, so a tween refused here stays with its manager and plays on its own.
    // Both must belong to the same manager, and a sequence can't contain itself.
    if (seq->Locked() || seq->nested || child->nested || child->started || child == seq ||
        child->manager != seq->manager || !seq->manager) {
        Debug::LogWarning(fmt::format(
            "Sequence.{0}: the tween cannot be added (started, nested, foreign, or the sequence is)", what));
        return;
    }
    std::shared_ptr<TweenCore> owned = seq->manager->Detach(child);
    if (!owned || !seq->Add(owned, at)) Debug::LogWarning(fmt::format("Sequence.{0}: the tween cannot be added", what));
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = SeqCore()) Put(tween, s->TimelineEnd(), "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // After appending tweens of 1 and 2 seconds, the last start is 1, so a joined tween also
    // starts at 1.
    if (auto* s = SeqCore()) Put(tween, s->LastStart(), "Join");
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    Put(tween, atTime, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = SeqCore()) s->Extend(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = SeqCore()) s->Prepend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = SeqCore()) s->AddCallback(std::move(callback), s->TimelineEnd());
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto* s = SeqCore()) s->AddCallback(std::move(callback), atTime);
    return *this;
}

}  // namespace TesselEngine
