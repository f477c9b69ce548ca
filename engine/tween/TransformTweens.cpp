/*
 * Builds tweens that read and write one Transform property through getter and setter lambdas
 * handed to the current TweenManager. The factories that return a Tween take the same path: fetch
 * the manager, create the tween, then bind it to the transform's address and life watch. That
 * address is also the key by which DOKill finds the tweens again.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/base/Debug.h"
#include "engine/tween/TweenManager.h"

namespace TesselEngine {
namespace {

// Callers turn the null into an empty Tween, on which chained setters do nothing, so a missing
// engine costs a log line rather than a crash.
TweenManager* manager() {
    auto* m = TweenManager::Current();
    if (!m) Debug::LogError("Transform tween asked for with no running engine");
    return m;
}

// The handle is taken by value, but copies share one link, so the target set here reaches the
// tween already queued in the manager. An empty handle passes through unchanged.
Tween bind(Tween tw, Transform& t) {
    tw.SetTarget(&t, t.Watch());
    return tw;
}

}  // namespace

Tween DOMove(Transform& t, const Vector3& to, float d) {
    auto* m = manager();
    if (!m) return {};
    // The lambdas hold the transform by reference and do not keep it alive. TweenCore checks the
    // watch given in bind before it captures or applies a value, so this tween must not skip bind.
    return bind(m->To([&t] { return t.position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }, to, d), t);
}

Tween DOLocalMove(Transform& t, const Vector3& to, float d) {
    auto* m = manager();
    if (!m) return {};
    return bind(m->To([&t] { return t.localPosition(); }, [&t](glm::vec3 v) { t.SetLocalPosition(v); }, to, d), t);
}

Tween DOMoveAxis(Transform& t, int axis, float to, float d) {
    auto* m = manager();
    if (!m) return {};
    // ToAxis answers an axis outside 0..2 with an empty handle, which bind returns as it is.
    return bind(m->ToAxis([&t] { return t.position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }, axis, to, d), t);
}

Tween DOLocalMoveAxis(Transform& t, int axis, float to, float d) {
    auto* m = manager();
    if (!m) return {};
    return bind(
        m->ToAxis([&t] { return t.localPosition(); }, [&t](glm::vec3 v) { t.SetLocalPosition(v); }, axis, to, d), t);
}

Tween DOScale(Transform& t, const Vector3& to, float d) {
    auto* m = manager();
    if (!m) return {};
    return bind(m->To([&t] { return t.localScale(); }, [&t](glm::vec3 v) { t.SetLocalScale(v); }, to, d), t);
}

Tween DORotate(Transform& t, const Quaternion& to, float d) {
    auto* m = manager();
    if (!m) return {};
    return bind(m->To([&t] { return t.rotation(); }, [&t](glm::quat q) { t.SetRotation(q); }, to, d), t);
}

Tween DOLocalRotate(Transform& t, const Quaternion& to, float d) {
    auto* m = manager();
    if (!m) return {};
    return bind(m->To([&t] { return t.localRotation(); }, [&t](glm::quat q) { t.SetLocalRotation(q); }, to, d), t);
}

Tween DOPunchScale(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity) {
    auto* m = manager();
    if (!m) return {};
    return bind(m->Punch([&t] { return t.localScale(); }, [&t](glm::vec3 v) { t.SetLocalScale(v); }, punch, d,
                         vibrato, elasticity),
                t);
}

Tween DOPunchPosition(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity) {
    auto* m = manager();
    if (!m) return {};
    return bind(m->Punch([&t] { return t.localPosition(); }, [&t](glm::vec3 v) { t.SetLocalPosition(v); }, punch, d,
                         vibrato, elasticity),
                t);
}

int DOKill(Transform& t, bool complete) {
    auto* m = TweenManager::Current();
    // Asks for the manager directly, so killing with no engine running returns 0 without logging
    // an error.
    return m ? m->KillAll(&t, complete) : 0;
}

}  // namespace TesselEngine
