/*
 * Runs a state machine over a shared, read-only AnimatorController, keeping only the parameter
 * values, the current state and its time in the component. The setters resolve a name or hash to
 * an index through Param and store through Write, which clears settled_ when a value really
 * changes. Step first advances the state's time and then lets TryTransitions pick at most one
 * transition, which goes through Enter, as Play does. SetController must supply a controller
 * before any of this has an effect.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/object/JsonProps.h"
#include "engine/loop/Time.h"

namespace TesselEngine {

using PT = AnimatorController::ParameterType;
using CM = AnimatorController::ConditionMode;

// The unsigned type makes the multiplication wrap modulo 2^32, and reading bytes as unsigned char
// keeps those above 127 from being sign-extended into the hash.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    stateTime_ = 0.0f;
    settled_ = false;
    timeless_ = false;
    if (!controller_) return;
    // With no exit times the passing of time cannot make a transition fire, which lets
    // TryTransitions skip its search while nothing else changes.
    timeless_ = std::none_of(controller_->transitions.begin(), controller_->transitions.end(),
                             [](const AnimatorController::Transition& t) { return t.hasExitTime; });
    // values_ runs parallel to the controller's parameters, so an index from FindParameter fits
    // both. All types share the float storage, with bools and triggers held as 0 or 1.
    for (auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    if (!controller_->states.empty()) Enter(controller_->defaultState, 0.0f);
}

// The -1 returned on failure is safe to pass on: Write ignores it and Read answers 0, so the
// callers need no checks of their own.
int Animator::Param(int id, PT want, const char* op, std::string_view label) const {
    if (!controller_) {
        Debug::LogFormat(LogKind::Warning, "Animator on '{0}': {1} without a controller", name(), op);
        return -1;
    }
    const int i = controller_->FindParameter(id);
    if (i < 0) {
        if (label.empty())
            Debug::LogFormat(LogKind::Warning, "Animator on '{0}': {1}: no parameter with hash {2}", name(), op, id);
        else
            Debug::LogFormat(LogKind::Warning, "Animator on '{0}': {1}: parameter '{2}' does not exist", name(), op,
                             label);
        return -1;
    }
    if (controller_->parameters[static_cast<size_t>(i)].type != want) {
        Debug::LogFormat(LogKind::Warning, "Animator on '{0}': {1}: parameter '{2}' has another type", name(), op,
                         controller_->parameters[static_cast<size_t>(i)].name);
        return -1;
    }
    return i;
}

void Animator::SetInteger(int id, int value) {
    Write(Param(id, PT::Int, "SetInteger"), static_cast<float>(value));
}
void Animator::SetInteger(std::string_view n, int value) {
    Write(Param(StringToHash(n), PT::Int, "SetInteger", n), static_cast<float>(value));
}
int Animator::GetInteger(int id) const {
    return static_cast<int>(Read(Param(id, PT::Int, "GetInteger")));
}
int Animator::GetInteger(std::string_view n) const {
    return static_cast<int>(Read(Param(StringToHash(n), PT::Int, "GetInteger", n)));
}

void Animator::SetFloat(int id, float value) {
    // A non-finite value is dropped before the lookup, so it gives no warning even for an unknown
    // name. NaN would also never compare equal in Write and would keep clearing settled_.
    if (std::isfinite(value)) Write(Param(id, PT::Float, "SetFloat"), value);
}
void Animator::SetFloat(std::string_view n, float value) {
    if (std::isfinite(value)) Write(Param(StringToHash(n), PT::Float, "SetFloat", n), value);
}
float Animator::GetFloat(int id) const {
    return Read(Param(id, PT::Float, "GetFloat"));
}
float Animator::GetFloat(std::string_view n) const {
    return Read(Param(StringToHash(n), PT::Float, "GetFloat", n));
}

void Animator::SetBool(int id, bool value) {
    Write(Param(id, PT::Bool, "SetBool"), value ? 1.0f : 0.0f);
}
void Animator::SetBool(std::string_view n, bool value) {
    Write(Param(StringToHash(n), PT::Bool, "SetBool", n), value ? 1.0f : 0.0f);
}
bool Animator::GetBool(int id) const {
    return Read(Param(id, PT::Bool, "GetBool")) != 0.0f;
}
bool Animator::GetBool(std::string_view n) const {
    return Read(Param(StringToHash(n), PT::Bool, "GetBool", n)) != 0.0f;
}

void Animator::SetTrigger(int id) {
    Write(Param(id, PT::Trigger, "SetTrigger"), 1.0f);
}
void Animator::SetTrigger(std::string_view n) {
    Write(Param(StringToHash(n), PT::Trigger, "SetTrigger", n), 1.0f);
}
void Animator::ResetTrigger(int id) {
    Write(Param(id, PT::Trigger, "ResetTrigger"), 0.0f);
}
void Animator::ResetTrigger(std::string_view n) {
    Write(Param(StringToHash(n), PT::Trigger, "ResetTrigger", n), 0.0f);
}

bool Animator::IsTriggerSet(std::string_view n) const {
    const int i = Param(StringToHash(n), PT::Trigger, "IsTriggerSet", n);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

// Accepts a parameter of any type and logs nothing, so it can be used to probe before a call that
// would warn.
bool Animator::HasParameter(std::string_view n) const {
    return controller_ && controller_->FindParameter(StringToHash(n)) >= 0;
}

void Animator::SetSpeed(float s) {
    if (std::isfinite(s)) speed_ = s;
}

float Animator::StateLength(int state) const {
    if (!controller_ || state < 0) return 0.0f;
    const int clip = controller_->states[static_cast<size_t>(state)].clip;
    return clip >= 0 ? controller_->clips[static_cast<size_t>(clip)].length : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const auto& st = controller_->states[static_cast<size_t>(state_)];
    info.shortNameHash = st.nameHash;
    // Lets IsName match either the bare state name or the name with this prefix.
    info.fullPathHash = StringToHash("Base Layer." + st.name);
    info.length = StateLength(state_);
    // State time is not wrapped, so a looping clip counts its rounds: 5 s in a 2 s clip gives 2.5.
    // A state without a clip, or with one of zero length, reports 1.
    info.normalizedTime = info.length > 0.0f ? stateTime_ / info.length : 1.0f;
    info.speed = st.speed;
    info.loop = st.clip >= 0 && controller_->clips[static_cast<size_t>(st.clip)].isLooping();
    return info;
}

std::string Animator::currentStateName() const {
    return controller_ && state_ >= 0 ? controller_->states[static_cast<size_t>(state_)].name : std::string();
}

// Every change of state comes through here, so the cached speed and settled_ always match the
// state. It needs controller_ to be set. The start is a fraction of the clip, so 0.25 of a 2 s
// clip starts at 0.5 s; a negative or non-finite fraction starts at 0, and one above 1 is not
// capped.
void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    stateSpeed_ = state >= 0 && static_cast<size_t>(state) < controller_->states.size()
                      ? controller_->states[static_cast<size_t>(state)].speed
                      : 1.0f;
    settled_ = false;
    const float len = StateLength(state);
    stateTime_ = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) * len : 0.0f;
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    const int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Debug::LogFormat(LogKind::Warning, "Animator on '{0}': no state '{1}' to play", name(), stateName);
        return false;
    }
    Enter(s, normalizedTime);
    return true;
}

float Animator::GetClipLength(std::string_view clipName) const {
    const AnimationClip* c = controller_ ? controller_->FindClip(clipName) : nullptr;
    return c ? c->length : 0.0f;
}

// Int parameters are compared as floats too. A condition whose index lies outside values_ never
// holds, which blocks its transition.
bool Animator::ConditionHolds(const AnimatorController::Condition& c) const {
    if (c.parameter < 0 || static_cast<size_t>(c.parameter) >= values_.size()) return false;
    const float v = values_[static_cast<size_t>(c.parameter)];
    switch (c.mode) {
        case CM::If:
            return v != 0.0f;
        case CM::IfNot:
            return v == 0.0f;
        case CM::Greater:
            return v > c.threshold;
        case CM::Less:
            return v < c.threshold;
        case CM::Equals:
            return v == c.threshold;
        case CM::NotEqual:
            return v != c.threshold;
    }
    return false;
}

bool Animator::TryTransitions() {
    if (settled_) return false;
    const float len = StateLength(state_);
    // A state without a length counts as finished, so an exit time of up to 1 is met at once.
    const float normalized = len > 0.0f ? stateTime_ / len : 1.0f;
    // Transitions from any state are tried before those of the current state, and within each pass
    // the first match in the controller's order wins.
    for (int pass = 0; pass < 2; ++pass) {
        const int from = pass == 0 ? AnimatorController::kAnyState : state_;
        for (const auto& t : controller_->transitions) {
            if (t.from != from) continue;
            // Without this test, a transition whose conditions stay true would re-enter its own
            // target on every step and hold its time at 0.
            if (from == AnimatorController::kAnyState && t.to == state_ && !t.canTransitionToSelf) continue;
            // The limit itself counts as reached: 1.5 s into a 2 s clip is 0.75, which passes an
            // exit time of 0.75. Later rounds of a looping clip stay past it.
            if (t.hasExitTime && normalized < t.exitTime) continue;
            bool all = true;
            for (const auto& c : t.conditions)
                if (!ConditionHolds(c)) {
                    all = false;
                    break;
                }
            if (!all) continue;
            // Triggers are cleared only once all conditions hold, so a transition that fails
            // halfway uses up none. ConditionHolds has already rejected indices out of range.
            for (const auto& c : t.conditions)
                if (controller_->parameters[static_cast<size_t>(c.parameter)].type == PT::Trigger)
                    values_[static_cast<size_t>(c.parameter)] = 0.0f;
            // The new state starts at 0, and its own transitions wait for the next step.
            Enter(t.to, 0.0f);
            return true;
        }
    }
    // Nothing fired. If no transition has an exit time, the answer stays the same until Write
    // changes a value or Enter runs; otherwise each step has to look again.
    settled_ = timeless_;
    return false;
}

void Animator::Step(float deltaTime) {
    if (!controller_ || state_ < 0 || !std::isfinite(deltaTime)) return;
    // The time may run backwards with a negative speed but not below 0.
    stateTime_ = std::max(0.0f, stateTime_ + deltaTime * speed_ * stateSpeed_);
    TryTransitions();
}

void Animator::Update() {
    Step(Time::deltaTime());
}

void Animator::ReadProperties(const nlohmann::json& p) {
    if (const auto* c = JsonProps::Find(p, "controller")) {
        std::shared_ptr<const AnimatorController> ctl;
        if (c->is_string())
            ctl = AnimatorController::Load(c->get<std::string>());
        else if (c->is_object())
            ctl = AnimatorController::FromJson(*c, name() + "/Animator");
        else
            JsonProps::Bad("controller", "an asset path or an object");
        if (!ctl) JsonProps::Bad("controller", "a usable controller");
        // Setting the controller resets parameters and state but leaves speed_ alone, so an object
        // without "speed" keeps the current one.
        SetController(std::move(ctl));
    }
    float s = speed_;
    if (JsonProps::Read(p, "speed", s)) SetSpeed(s);
}

std::unique_ptr<Component> Animator::Clone() const {
    // The copy shares the controller but has its own parameter values, state and state time, so it
    // continues from where this one stands.
    return std::make_unique<Animator>(*this);
}

}  // namespace TesselEngine
