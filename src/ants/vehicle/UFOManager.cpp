#include "ants/vehicle/UFOManager.h"

#include "ants/vehicle/VehicleFacing.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Nq::Game {

using namespace TesselEngine;

namespace {
constexpr const char* kBusyWarning = "正在播放动画中，请等待动画结束";

BezierPath* PathOn(Transform* root, const char* child) {
    Transform* t = root ? root->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<BezierPath>() : nullptr;
}
}  // namespace

void UFOManager::Awake() {
    Transform* root = transform();
    if (!fromPathCreator) fromPathCreator = PathOn(root, "From");
    if (!toPathCreator) toPathCreator = PathOn(root, "To");
    endOfPathInstruction = EndOfPathInstruction::Stop;
    if (Transform* ufo = root->Find("UFO")) {
        go_UFO = ufo->gameObject();
        if (Transform* light = ufo->Find("Light")) {
            animator_Light = light->gameObject()->GetComponent<Animator>();
            if (Transform* beam = light->Find("Beam")) go_Beam = beam->gameObject();
        }
        go_UFO->SetActive(false);
    }
}

bool UFOManager::Refused() const {
    if (!isPlaying) return false;
    Debug::LogWarning(kBusyWarning);
    return true;
}

void UFOManager::Begin(Routine routine) {
    if (enumerator_Play) StopCoroutine(enumerator_Play);
    isPlaying = true;
    enumerator_Play = StartCoroutine(std::move(routine));
    // A saucer on an inactive model cannot play: it must not stay busy for ever.
    if (!enumerator_Play) isPlaying = false;
}

void UFOManager::PlayFromAnimation() {
    if (!Refused()) Begin(IE_Fly(true));
}
void UFOManager::PlayToAnimation() {
    if (!Refused()) Begin(IE_Fly(false));
}
void UFOManager::PlayLightDownAnimation() {
    if (!Refused()) Begin(IE_Light(true));
}
void UFOManager::PlayLightUpAnimation() {
    if (!Refused()) Begin(IE_Light(false));
}

void UFOManager::ResetLight() {
    if (Animator* a = animator_Light.get()) {
        a->ResetTrigger("Down");
        a->ResetTrigger("Up");
    }
}

Routine UFOManager::IE_Fly(bool flyIn) {
    isPlaying = true;
    distanceTravelled = 0.0f;
    speed = flyIn ? 40.0f : 10.0f;
    addSpeed = 5 * (flyIn ? -1 : 1);
    ResetLight();
    // Not placed first: the first step brings the saucer onto the path.
    if (flyIn && go_UFO) go_UFO->SetActive(true);
    const ObjectRef<BezierPath>& pathRef = flyIn ? fromPathCreator : toPathCreator;
    const float length = pathRef ? pathRef->length() : 0.0f;
    while (distanceTravelled <= length) {
        const float dt = Time::deltaTime();
        if (!flyIn || distanceTravelled >= 0.2f * length)
            speed = std::clamp(speed + dt * static_cast<float>(addSpeed), 5.0f, 20.0f);
        distanceTravelled += speed * dt;
        if (BezierPath* path = pathRef.get(); path && go_UFO) {
            Transform& t = *go_UFO->transform();
            DOMove(t, path->GetPointAtDistance(distanceTravelled, endOfPathInstruction), dt).SetEase(Ease::Linear);
            DORotate(t, VehicleFacing(path->GetDirectionAtDistance(distanceTravelled, endOfPathInstruction)), dt)
                .SetEase(Ease::Linear);
        }
        co_await NextFrame{};
    }
    if (flyIn) {
        if (go_UFO) {
            DOKill(*go_UFO->transform(), true);
            go_UFO->transform()->SetRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        }
    } else if (go_UFO) {
        go_UFO->SetActive(false);
    }
    isPlaying = false;
}

Routine UFOManager::IE_Light(bool down) {
    isPlaying = true;
    if (Animator* a = animator_Light.get()) a->SetTrigger(down ? "Down" : "Up");
    // The beam is drawn while it is down and until it has gone up again.
    if (down && go_Beam) go_Beam->SetActive(true);
    co_await WaitForSeconds{down ? kLightDownTime : kLightUpTime};
    if (!down && go_Beam) go_Beam->SetActive(false);
    isPlaying = false;
}

}  // namespace Nq::Game
