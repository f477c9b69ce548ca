#pragma once
// Owns and steps every tween of one engine. Tweens made now start at the next Update
// (and one made during an Update, at the following one); the first Update moves them by
// its full delta. Callbacks may make, kill or complete tweens, themselves included.
// Finished and killed tweens are dropped; handles to them stay safe.
//
// Material properties and any other value go through the getter/setter forms:
//   mgr.To([&] { return mat.GetFloat("_Fill"); }, [&](float v) { mat.SetFloat("_Fill", v); }, 1.f, 0.4f);
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace TesselEngine {

class TweenCore;

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // The manager of the running engine, set by whoever owns it (null when none).
    static TweenManager* Current();
    static void SetCurrent(TweenManager* manager);

    Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 endValue,
             float duration);
    Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue,
             float duration);
    Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 endValue,
             float duration);
    Tween To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat endValue,
             float duration);
    // One component (0 x, 1 y, 2 z) of a vector; the others keep whatever they are at each
    // step, so other tweens may drive them meanwhile (moves along one axis).
    Tween ToAxis(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, int axis, float endValue,
                 float duration);
    // The alpha of a colour alone (fades).
    Tween ToAlpha(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, float endAlpha,
                  float duration);
    // Swings the value by `punch` and back to where it started (default ease OutQuad).
    Tween Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 punch,
                float duration, int vibrato = 10, float elasticity = 1.f);
    Sequence CreateSequence();

    void Update(float deltaTime, float unscaledDeltaTime);

    // Kill the tweens of a target (also those inside sequences) or with an id; return how many.
    int KillAll(const void* targetKey, bool complete = false);
    int KillById(const std::string& id, bool complete = false);
    int CompleteAll(const void* targetKey);
    void KillEverything();
    bool IsTweening(const void* targetKey) const;
    // Live top-level tweens (a sequence counts once).
    std::size_t Count() const;

    // Hands a tween that has not started over to a sequence.
    std::shared_ptr<TweenCore> Detach(TweenCore* core);

private:
    Tween Add(std::shared_ptr<TweenCore> core);
    template <typename F>
    void ForEachLive(F&& f);

    std::vector<std::shared_ptr<TweenCore>> active_;
    std::vector<std::shared_ptr<TweenCore>> pending_;  // made since the last Update began
    bool updating_ = false;
};

}  // namespace TesselEngine
