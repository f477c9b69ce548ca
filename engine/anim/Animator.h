#pragma once
// Drives a model's animation state from a controller (AnimatorController): named int, float,
// bool and trigger parameters, a current state with its clip, and transitions on conditions.
// It advances by game time in its Update (deltaTime x speed x the state's speed) and takes at
// most one transition per step, checked after the time advanced. A transition that fires
// consumes the triggers its conditions use; other set triggers stay set until used or reset.
// Unknown parameters are reported as warnings and change nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/object/Behaviour.h"

namespace TesselEngine {

class Animator : public Behaviour {
public:
    // Hash of a parameter or state name (32-bit FNV-1a), stable between runs.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Starts in the controller's default state with default parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    // Whether a trigger is set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    float speed() const { return speed_; }
    void SetSpeed(float s);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // "" without a controller.
    std::string currentStateName() const;
    // Jumps to a state (by name) at a fraction of its clip; false when there is no such state.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Advances by `deltaTime` seconds of game time (Update calls it with Time::deltaTime()).
    void Step(float deltaTime);
    // Length of a clip of the controller, 0 when it has no clip of that name.
    float GetClipLength(std::string_view clipName) const;

    // {"controller": "Folder/Name" | {controller}, "speed"}
    void ReadProperties(const nlohmann::json& props) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    void Update() override;

private:
    // Index of the parameter, or -1 (warned) when missing or of another type. `label` names it
    // in the warning when the caller had a name.
    int Param(int id, AnimatorController::ParameterType want, const char* op, std::string_view label = {}) const;
    void Write(int index, float value) {
        if (index < 0) return;
        float& v = values_[static_cast<size_t>(index)];
        if (v == value) return;
        v = value;
        settled_ = false;
    }
    float Read(int index) const { return index >= 0 ? values_[static_cast<size_t>(index)] : 0.0f; }
    bool ConditionHolds(const AnimatorController::Condition& c) const;
    bool TryTransitions();
    float StateLength(int state) const;
    void Enter(int state, float normalizedTime);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    float stateTime_ = 0.0f;  // seconds in the current state
    float speed_ = 1.0f;
    // The current state's own speed, kept from the (unchanging) controller when the state is
    // entered, so that a step reads nothing but the animator.
    float stateSpeed_ = 1.0f;
    // The controller has no transition on exit time, so which one fires depends on the state
    // and the parameters only; settled: none fired and neither changed since.
    bool timeless_ = false;
    bool settled_ = false;
};

}  // namespace TesselEngine
