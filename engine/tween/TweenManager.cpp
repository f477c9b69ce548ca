/*
 * Creates tweens, owns them through shared pointers and advances their clocks once per Update. New
 * tweens wait in pending_ and move to active_ when the next Update begins, so callbacks can create
 * tweens without disturbing the running loop. Killing only marks a tween; its slot is removed in
 * the sweep that ends Update. Bulk operations and queries walk both lists, skipping empty slots
 * and killed tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/PunchTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace TesselEngine {
namespace {

// Returns the slot by reference, so the getter, the setter and the destructor all work on one
// pointer.
TweenManager*& CurrentSlot() {
    static TweenManager* current = nullptr;
    return current;
}

// Zero, negative and non-finite durations all become 0, which MoveTo treats as instant: the tween
// completes on the first step that reaches the end of its delay.
float SafeDuration(float d) {
    return std::isfinite(d) && d > 0.f ? d : 0.f;
}

}  // namespace

TweenManager::~TweenManager() {
    // Clears the slot only if it still names this manager, so destroying an old one does not unset
    // its successor.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
    // No callbacks on the way out: what they would touch may be gone already.
    pending_.clear();
    // Dropping the pointers bypasses Kill, so onKill does not fire. The core's destructor clears
    // its link, which is how remaining handles learn that the tween is gone.
    active_.clear();
}

TweenManager* TweenManager::Current() {
    return CurrentSlot();
}
void TweenManager::SetCurrent(TweenManager* manager) {
    CurrentSlot() = manager;
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    core->manager = this;
    // The handle copies the link before core is moved into the list; after the move core is null.
    Tween handle(core->link);
    pending_.push_back(std::move(core));
    return handle;
}

Tween TweenManager::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    if (!s) return {};
    return Add(std::make_shared<ValueTween<float>>(std::move(g), std::move(s), end, SafeDuration(duration)));
}

Tween TweenManager::To(std::function<glm::vec2()> g, std::function<void(glm::vec2)> s, glm::vec2 end, float duration) {
    if (!s) return {};
    return Add(std::make_shared<ValueTween<glm::vec2>>(std::move(g), std::move(s), end, SafeDuration(duration)));
}

Tween TweenManager::To(std::function<glm::vec3()> g, std::function<void(glm::vec3)> s, glm::vec3 end, float duration) {
    if (!s) return {};
    return Add(std::make_shared<ValueTween<glm::vec3>>(std::move(g), std::move(s), end, SafeDuration(duration)));
}

Tween TweenManager::To(std::function<glm::vec4()> g, std::function<void(glm::vec4)> s, glm::vec4 end, float duration) {
    if (!s) return {};
    return Add(std::make_shared<ValueTween<glm::vec4>>(std::move(g), std::move(s), end, SafeDuration(duration)));
}

Tween TweenManager::To(std::function<glm::quat()> g, std::function<void(glm::quat)> s, glm::quat end, float duration) {
    if (!s) return {};
    return Add(std::make_shared<ValueTween<glm::quat>>(std::move(g), std::move(s), end, SafeDuration(duration)));
}

Tween TweenManager::ToAxis(std::function<glm::vec3()> g, std::function<void(glm::vec3)> s, int axis, float end,
                           float duration) {
    // Both functions are required, as each write first reads the whole vector. The axis is checked
    // here because it indexes the vector unchecked later.
    if (!g || !s || axis < 0 || axis > 2) return {};
    return To([g, axis] { return g()[axis]; },
              [g, s = std::move(s), axis](float v) {
                  // Reads the vector afresh at each step. If this tween sets x to 2 while another
                  // has just moved y to 7, it writes y back as 7 instead of a stale value.
                  glm::vec3 now = g();
                  now[axis] = v;
                  s(now);
              },
              end, duration);
}

Tween TweenManager::ToAlpha(std::function<glm::vec4()> g, std::function<void(glm::vec4)> s, float end, float duration) {
    if (!g || !s) return {};
    return To([g] { return g().a; },
              [g, s = std::move(s)](float a) {
                  // The colour is read again at each step, so changes made to its other channels
                  // during the fade are kept.
                  glm::vec4 now = g();
                  now.a = a;
                  s(now);
              },
              end, duration);
}

Tween TweenManager::Punch(std::function<glm::vec3()> g, std::function<void(glm::vec3)> s, glm::vec3 punch,
                          float duration, int vibrato, float elasticity) {
    if (!s) return {};
    return Add(
        std::make_shared<PunchTween>(std::move(g), std::move(s), punch, SafeDuration(duration), vibrato, elasticity));
}

// Queues the core as Add does, but returns a Sequence handle instead of a plain Tween.
Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<SequenceCore>();
    core->manager = this;
    Sequence handle(core->link);
    pending_.push_back(std::move(core));
    return handle;
}

std::shared_ptr<TweenCore> TweenManager::Detach(TweenCore* core) {
    // Slots are cleared rather than erased, as Update may be walking the list.
    for (auto* list : {&pending_, &active_}) {
        for (auto& slot : *list) {
            // Ownership passes to the caller and an empty slot stays behind. Every walk over the
            // lists must therefore expect null entries until Update sweeps them out.
            if (slot.get() == core) return std::exchange(slot, nullptr);
        }
    }
    return nullptr;
}

void TweenManager::Update(float dt, float udt) {
    if (updating_) return;  // a callback stepping the manager again would step everything twice
    updating_ = true;
    // Written as a negated comparison so that NaN is caught too. A zero delta still steps the
    // tweens, so one without a delay can start and apply its first value.
    if (!(dt > 0.f) || !std::isfinite(dt)) dt = 0.f;
    if (!(udt > 0.f) || !std::isfinite(udt)) udt = 0.f;
    for (auto& p : pending_)
        if (p) active_.push_back(std::move(p));
    pending_.clear();
    // Tweens made by callbacks go to pending_, so active_ does not grow during the loop and they
    // wait for the next Update.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenCore* c = active_[i].get();  // stays owned: removals wait for the sweep below
        if (!c || c->killed || !c->playing) continue;
        // Each tween picks its own clock, so those set to unscaled time keep moving when the
        // scaled delta is 0.
        c->MoveTo(c->elapsed + (c->unscaled ? udt : dt));
    }
    // Erasing inside the loop would shift the indices and could destroy a tween whose callback is
    // still running.
    std::erase_if(active_, [](const auto& c) { return !c || c->killed; });
    std::erase_if(pending_, [](const auto& c) { return !c; });
    updating_ = false;
}

template <typename F>
void TweenManager::ForEachLive(F&& f) {
    // Indices, as callbacks fired by `f` may add tweens.
    for (auto* list : {&active_, &pending_}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The copied pointer keeps the tween alive while f runs, even if a callback empties
            // its slot or makes the vector reallocate.
            std::shared_ptr<TweenCore> c = (*list)[i];
            if (c && !c->killed) f(*c);
        }
    }
}

int TweenManager::KillAll(const void* key, bool complete) {
    int n = 0;
    ForEachLive([&](TweenCore& c) {
        // A sequence whose own target matches is killed whole and counts once. Otherwise
        // KillNested looks inside it and adds the number it killed.
        if (c.hasTarget && c.targetKey == key) {
            c.Kill(complete);
            ++n;
        } else {
            n += c.KillNested(key, complete);
        }
    });
    return n;
}

int TweenManager::CompleteAll(const void* key) {
    int n = 0;
    ForEachLive([&](TweenCore& c) {
        // Only top-level tweens are matched. The count is of matches, including endless tweens,
        // which Complete leaves running.
        if (c.hasTarget && c.targetKey == key) {
            c.Complete();
            ++n;
        }
    });
    return n;
}

int TweenManager::KillById(const std::string& id, bool complete) {
    int n = 0;
    ForEachLive([&](TweenCore& c) {
        // Ids are compared on top-level tweens only, unlike KillAll, which also searches inside
        // sequences.
        if (c.id == id) {
            c.Kill(complete);
            ++n;
        }
    });
    return n;
}

void TweenManager::KillEverything() {
    // Nothing is completed first, but onKill still fires for each tween, unlike in the destructor.
    ForEachLive([](TweenCore& c) { c.Kill(false); });
}

// Paused tweens count as well as those not yet stepped; a target used only inside a sequence is
// not found.
bool TweenManager::IsTweening(const void* key) const {
    for (const auto* list : {&active_, &pending_})
        for (const auto& c : *list)
            if (c && !c->killed && c->hasTarget && c->targetKey == key) return true;
    return false;
}

// Killed tweens still waiting for the sweep are left out, so the number drops as soon as a tween
// is killed.
std::size_t TweenManager::Count() const {
    std::size_t n = 0;
    for (const auto* list : {&active_, &pending_})
        for (const auto& c : *list)
            if (c && !c->killed) ++n;
    return n;
}

}  // namespace TesselEngine
