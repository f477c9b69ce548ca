#pragma once
// The state graph of an Animator, read from JSON (an asset or inline in a template):
// {"parameters": [{"name": "StatuId", "type": "Int" | "Float" | "Bool" | "Trigger", "default": 0}],
//  "clips": [{"name": "Work_WT", "length": 1.2, "loop": true}],
//  "states": [{"name": "Idle", "clip": "Idle", "speed": 1}],
//  "defaultState": "Idle",
//  "transitions": [{"from": "Idle" | "Any", "to": "Walk", "hasExitTime": false, "exitTime": 1,
//                   "canTransitionToSelf": false,
//                   "conditions": [{"parameter": "StatuId", "mode": "Equals", "threshold": 1}]}]}
// Condition modes: "If" / "IfNot" (bools and triggers), "Greater", "Less", "Equals", "NotEqual".
// Transitions from "Any" are checked before the current state's own, each list in order.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace TesselEngine {

class AnimatorController {
public:
    enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
    enum class ConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

    struct Parameter {
        std::string name;
        int nameHash = 0;
        ParameterType type = ParameterType::Float;
        float defaultValue = 0.0f;  // bools and triggers: non-zero is true
    };
    struct Condition {
        int parameter = -1;  // index into parameters
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct State {
        std::string name;
        int nameHash = 0;
        int clip = -1;  // index into clips, -1 for none (length 0)
        float speed = 1.0f;
    };
    static constexpr int kAnyState = -1;
    struct Transition {
        int from = kAnyState;
        int to = 0;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        bool canTransitionToSelf = false;
        std::vector<Condition> conditions;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;

    const std::vector<AnimationClip>& animationClips() const { return clips; }
    const AnimationClip* FindClip(std::string_view clipName) const;
    int FindState(std::string_view stateName) const;
    int FindStateByHash(int hash) const;
    int FindParameter(int nameHash) const;

    // Null, with the problem logged naming `source`, when the description is not usable.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& j, std::string_view source);
    // "Folder/Name" asset, loaded once.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    static void ClearCache();
};

}  // namespace TesselEngine
