/*
 * Implements the handle through which callers configure, control and query a tween. Setters and
 * controls go through Core(), which yields null once the tween is killed or destroyed, so they
 * then do nothing. Several queries read the link directly and keep answering for a killed tween
 * until its core is destroyed. Options that shape the timeline are accepted only before the tween
 * starts and before a sequence takes it.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/base/Debug.h"
#include "engine/tween/TweenCore.h"

namespace TesselEngine {
namespace {
// NaN and infinity become 0 here, so they cannot spread into the easing or the tween's clock.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.f;
}

// A sequence laid out its timeline with the tween's length when it took the tween.
bool Fixed(const TweenCore& c, const char* what) {
    // Callers test this last, so the warning appears only for a change that would otherwise have
    // been made.
    if (!c.nested) return false;
    Debug::LogWarning(fmt::format("Tween.{0}: the tween is in a sequence already; set it before adding it", what));
    return true;
}
}  // namespace

TweenCore* Tween::Core() const {
    // A killed tween can stay in the manager's list until the next sweep, so a non-null core alone
    // does not mean it is alive.
    TweenCore* c = link_ ? link_->core : nullptr;
    return c && !c->killed ? c : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Core()) c->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* c = Core()) {
        c->ease = ease;
        c->easeOvershoot = Finite(overshoot);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (auto* c = Core()) {
        c->ease = ease;
        c->easeOvershoot = Finite(amplitude);
        c->easePeriod = Finite(period);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative and non-finite delays become 0. After the start the delay is already part of the
    // elapsed time, so changing it would shift the tween's position.
    if (auto* c = Core(); c && !c->started && !Fixed(*c, "SetDelay")) c->delay = std::max(Finite(seconds), 0.f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* c = Core(); c && !c->started && !Fixed(*c, "SetLoops")) {
        // Any negative count means endless and 0 plays once: -5 becomes -1, 0 becomes 1, 3 stays
        // 3.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto* c = Core()) c->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Tests captured rather than started, because From can fix the start and end values before the
    // tween starts.
    if (auto* c = Core(); c && !c->captured) c->relative = relative;
    return *this;
}

Tween& Tween::From(bool relative) {
    // TweenCore's own ApplyFrom returns false and SequenceCore does not override it, so calling
    // this on a sequence only logs the warning.
    if (auto* c = Core(); c && !c->ApplyFrom(relative))
        Debug::LogWarning("From() needs a value tween that has not started");
    return *this;
}

Tween& Tween::SetTarget(const void* key, LifeWatch life) {
    if (auto* c = Core()) {
        c->hasTarget = true;
        c->targetKey = key;
        c->targetLife = std::move(life);
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto* c = Core()) c->id = std::move(id);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> cb) {
    // A callback may replace itself while it runs: Fire empties the slot first and puts the old
    // function back only if the slot is still empty.
    if (auto* c = Core()) c->onStart = std::move(cb);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> cb) {
    if (auto* c = Core()) c->onUpdate = std::move(cb);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> cb) {
    if (auto* c = Core()) c->onStepComplete = std::move(cb);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> cb) {
    if (auto* c = Core()) c->onComplete = std::move(cb);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> cb) {
    if (auto* c = Core()) c->onKill = std::move(cb);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* c = Core()) c->Kill(complete);
}

void Tween::Complete() {
    // A nested tween is left alone, since its sequence drives its clock. Restart has the same
    // guard.
    if (auto* c = Core(); c && !c->nested) c->Complete();
}

void Tween::Pause() {
    if (auto* c = Core()) c->playing = false;
}

void Tween::Play() {
    if (auto* c = Core()) c->playing = true;
}

void Tween::Restart() {
    if (auto* c = Core(); c && !c->nested) c->Restart();
}

bool Tween::IsActive() const {
    return Core() != nullptr;
}

bool Tween::IsPlaying() const {
    auto* c = Core();
    return c && c->playing;
}

bool Tween::IsComplete() const {
    // Read from the link, as a finished top-level tween is killed at once and its core soon
    // destroyed.
    return link_ && link_->completed;
}

float Tween::Duration(bool includeLoops) const {
    auto* c = link_ ? link_->core : nullptr;
    if (!c) return 0.f;
    // Span() counts the delay, which is taken off again. With a 0.5 s delay and 3 loops of 2 s,
    // the span is 6.5 and the result 6, or 2 without loops. Endless loops give infinity.
    return includeLoops ? c->Span() - c->delay : c->duration;
}

float Tween::Elapsed() const {
    auto* c = link_ ? link_->core : nullptr;
    return c ? c->elapsed : 0.f;
}

int Tween::CompletedLoops() const {
    auto* c = link_ ? link_->core : nullptr;
    if (!c) return 0;
    // The loop index stays on the last loop at the end, so completion adds one: after 3 loops the
    // index is 2 and the result 3.
    return c->loop + (c->complete ? 1 : 0);
}

const void* Tween::TargetKey() const {
    auto* c = link_ ? link_->core : nullptr;
    return c && c->hasTarget ? c->targetKey : nullptr;
}

}  // namespace TesselEngine
