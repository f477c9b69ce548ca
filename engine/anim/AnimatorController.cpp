/*
 * Turns a JSON description of an animation state graph into an immutable, shared
 * AnimatorController and keeps the ones loaded by path in a process-wide cache. Load looks in the
 * cache, reads and parses the text, and hands the result to FromJson, which can also be called
 * directly and then leaves the cache alone. FromJson resolves names to vector indexes as it goes,
 * so it reads parameters and clips first, then states, then transitions. The small helpers above
 * it check one field each and report a problem by throwing, which FromJson turns into a log entry
 * and a null result.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/scene/Assets.h"
#include "engine/base/Debug.h"

namespace TesselEngine {
namespace {

// A function-local static is built on first use, so a Load during static initialisation still
// finds a live map. The transparent std::less<> lets find take a string_view without building a
// std::string for each lookup.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> c;
    return c;
}

// Throws the exception that FromJson catches. Being [[noreturn]], it lets callers carry on after a
// check as if the value were good, with no return of their own.
[[noreturn]] void bad(const std::string& what) {
    throw std::invalid_argument(what);
}

// Reads a required text. A missing key, a non-text value and an empty text all end in the same
// error, so callers never handle an empty name.
std::string str(const nlohmann::json& j, const char* key, const char* where) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string() || it->get<std::string>().empty())
        bad(std::string(where) + " needs a '" + key + "' text");
    return it->get<std::string>();
}

// Reads an optional number; only a missing key gives the fallback, while a value of the wrong type
// is an error. Booleans count as 1 or 0, so a Bool parameter may write "default": true and a
// threshold may be written the same way.
float num(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>() ? 1.0f : 0.0f;
    // The type test has to come first, because get<double>() throws on text or objects and the log
    // would then show the library's message in place of this one.
    if (!it->is_number() || !std::isfinite(it->get<double>())) bad(std::string("'") + key + "' must be a number");
    return it->get<float>();
}

bool flag(const nlohmann::json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) bad(std::string("'") + key + "' must be true or false");
    return it->get<bool>();
}

// Returns a reference and not a copy, so the result is valid only while j lives. The empty array
// is static so that a missing key also has something lasting to refer to, and the caller's loop
// simply runs zero times.
const nlohmann::json& list(const nlohmann::json& j, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_array()) bad(std::string("'") + key + "' must be an array");
    return *it;
}

}  // namespace

// The pointer refers into the clips vector, so it lasts only as long as the controller does and
// while clips is not changed. With equal names the first clip is returned.
const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (auto& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

// Gives the index that transitions and defaultState store, or -1 when no state has the name. -1 is
// also the value of kAnyState, so a caller must tell the two apart by other means.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Linear search by the hash stored at load time; the first match wins, and -1 means none.
int AnimatorController::FindStateByHash(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

// Takes a hash made with Animator::StringToHash, the same function that filled nameHash. FromJson
// refuses equal hashes, so at most one parameter of a controller it built can match.
int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& j,
                                                                       std::string_view source) {
    // One handler covers the whole build: errors raised by bad() and those thrown by the JSON
    // library both end in the log with the source name. The half-built controller is released on
    // the way out, so callers get a complete controller or null.
    try {
        if (!j.is_object()) bad("must be a JSON object");
        auto c = std::make_shared<AnimatorController>();
        c->name = std::string(source);
        for (const auto& p : list(j, "parameters")) {
            if (!p.is_object()) bad("a parameter must be an object");
            Parameter par;
            par.name = str(p, "name", "a parameter");
            par.nameHash = Animator::StringToHash(par.name);
            const std::string type = p.contains("type") && p["type"].is_string() ? p["type"].get<std::string>() : "";
            if (type == "Float")
                par.type = ParameterType::Float;
            else if (type == "Int")
                par.type = ParameterType::Int;
            else if (type == "Bool")
                par.type = ParameterType::Bool;
            else if (type == "Trigger")
                par.type = ParameterType::Trigger;
            else
                bad("parameter '" + par.name + "' needs a type Float, Int, Bool or Trigger");
            par.defaultValue = num(p, "default", 0.0f);
            // Int defaults are kept as floats but cut toward zero: 2.7 becomes 2 and -2.7 becomes
            // -2.
            if (par.type == ParameterType::Int) par.defaultValue = std::trunc(par.defaultValue);
            // Compares hashes and not names, because lookups go by hash. Two different names with
            // the same hash are therefore refused as well, since the second could never be
            // reached.
            if (c->FindParameter(par.nameHash) >= 0) bad("parameter '" + par.name + "' is declared twice");
            c->parameters.push_back(std::move(par));
        }
        for (const auto& cl : list(j, "clips")) {
            if (!cl.is_object()) bad("a clip must be an object");
            AnimationClip clip;
            clip.name = str(cl, "name", "a clip");
            // A negative length becomes 0, and a clip without one lasts 1 second.
            clip.length = std::max(0.0f, num(cl, "length", 1.0f));
            clip.wrapMode = flag(cl, "loop", false) ? WrapMode::Loop : WrapMode::Once;
            c->clips.push_back(std::move(clip));
        }
        for (const auto& s : list(j, "states")) {
            if (!s.is_object()) bad("a state must be an object");
            State st;
            st.name = str(s, "name", "a state");
            st.nameHash = Animator::StringToHash(st.name);
            // A state may leave out its clip and then keeps clip = -1. A clip that is named must
            // exist, so a spelling mistake stops the load and does not leave a state without
            // animation.
            if (auto it = s.find("clip"); it != s.end()) {
                if (!it->is_string()) bad("the clip of state '" + st.name + "' must be a clip name");
                const std::string clipName = it->get<std::string>();
                for (size_t i = 0; i < c->clips.size(); ++i)
                    if (c->clips[i].name == clipName) st.clip = static_cast<int>(i);
                if (st.clip < 0) bad("state '" + st.name + "' names an unknown clip '" + clipName + "'");
            }
            st.speed = num(s, "speed", 1.0f);
            c->states.push_back(std::move(st));
        }
        // defaultState starts as index 0, which is a valid index only when there is at least one
        // state. This check makes that hold when the JSON names no default.
        if (c->states.empty()) bad("needs at least one state");
        if (auto it = j.find("defaultState"); it != j.end()) {
            if (!it->is_string() || c->FindState(it->get<std::string>()) < 0) bad("'defaultState' must name a state");
            c->defaultState = c->FindState(it->get<std::string>());
        }
        for (const auto& t : list(j, "transitions")) {
            if (!t.is_object()) bad("a transition must be an object");
            Transition tr;
            const std::string from = str(t, "from", "a transition");
            const std::string to = str(t, "to", "a transition");
            // "Any" is tested before the state names, so as a starting point it always means every
            // state, even if a state has that name.
            tr.from = from == "Any" ? kAnyState : c->FindState(from);
            // The text is tested again because tr.from is -1 both for "Any" and for a name that
            // was not found; only the second is an error.
            if (from != "Any" && tr.from < 0) bad("a transition starts at an unknown state '" + from + "'");
            tr.to = c->FindState(to);
            if (tr.to < 0) bad("a transition leads to an unknown state '" + to + "'");
            tr.hasExitTime = flag(t, "hasExitTime", false);
            tr.exitTime = num(t, "exitTime", 1.0f);
            tr.canTransitionToSelf = flag(t, "canTransitionToSelf", false);
            for (const auto& cond : list(t, "conditions")) {
                if (!cond.is_object()) bad("a condition must be an object");
                Condition cd;
                const std::string pname = str(cond, "parameter", "a condition");
                // The condition keeps the parameter's index, not its name. This is why the
                // parameters must be complete before transitions are read, and why their order
                // must not change afterwards.
                cd.parameter = c->FindParameter(Animator::StringToHash(pname));
                if (cd.parameter < 0) bad("a condition names an unknown parameter '" + pname + "'");
                const std::string mode = str(cond, "mode", "a condition");
                if (mode == "If")
                    cd.mode = ConditionMode::If;
                else if (mode == "IfNot")
                    cd.mode = ConditionMode::IfNot;
                else if (mode == "Greater")
                    cd.mode = ConditionMode::Greater;
                else if (mode == "Less")
                    cd.mode = ConditionMode::Less;
                else if (mode == "Equals")
                    cd.mode = ConditionMode::Equals;
                else if (mode == "NotEqual")
                    cd.mode = ConditionMode::NotEqual;
                else
                    bad("unknown condition mode '" + mode + "'");
                cd.threshold = num(cond, "threshold", 0.0f);
                tr.conditions.push_back(cd);
            }
            c->transitions.push_back(std::move(tr));
        }
        return c;
    } catch (const std::exception& e) {
        Debug::LogFormat(LogKind::Error, "Animator controller '{0}': {1}", source, e.what());
        return nullptr;
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    auto& c = cache();
    // A hit returns the same shared object, so all users of one path share a single controller; it
    // is handed out as const for that reason.
    if (auto it = c.find(path); it != c.end()) return it->second;
    // Splits at the last slash: "Controllers/Npc/Worker" gives folder "Controllers/Npc" and file
    // "Worker". Without a slash the folder is empty and the whole path is the file.
    const size_t slash = path.rfind('/');
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto text = Assets::LoadText(folder, file);
    if (!text) return nullptr;
    // With exceptions switched off, malformed text yields a discarded value, which is tested next.
    // This parse happens outside the try block of FromJson.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Debug::LogFormat(LogKind::Error, "Animator controller '{0}': not valid JSON", path);
        return nullptr;
    }
    auto ctl = FromJson(j, path);
    // Only successes are stored, so a path that failed is read again on the next call and logs its
    // problem again.
    if (ctl) c.emplace(std::string(path), ctl);
    return ctl;
}

// Drops only the cache's own references; controllers still held elsewhere stay alive. A later Load
// of the same path builds a new object, distinct from those.
void AnimatorController::ClearCache() {
    cache().clear();
}

}  // namespace TesselEngine
