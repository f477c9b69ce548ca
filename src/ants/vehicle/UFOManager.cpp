/*
 * Flies the saucer in and out with one routine and moves its light with another, both started
 * through Begin once Refused has let them. A flight advances the shared distanceTravelled by speed
 * each frame and leaves the movement to StepAlong; the light only fires a trigger and waits a
 * fixed time. Nodes that Awake did not find stay empty, and each use checks for that.
 */
#include "ants/vehicle/UFOManager.h"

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

void UFOManager::Awake() {
    Transform* root = transform();
    FindPaths();
    if (Transform* ufo = root->Find("UFO")) {
        go_UFO = ufo->gameObject();
        if (Transform* light = ufo->Find("Light")) {
            animator_Light = light->gameObject()->GetComponent<Animator>();
            if (Transform* beam = light->Find("Beam")) go_Beam = beam->gameObject();
        }
        go_UFO->SetActive(false);
    }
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
    // Binds to the member itself, not to a copy, so the reference stays valid across the frames
    // the routine waits.
    const ObjectRef<BezierPath>& pathRef = flyIn ? fromPathCreator : toPathCreator;
    const float length = pathRef ? pathRef->length() : 0.0f;
    while (distanceTravelled <= length) {
        const float dt = Time::deltaTime();
        // Flying in, the first fifth is covered at 40; the clamp then brings the speed to 20 at
        // once and it falls by 5 per second to 5. Flying out, it climbs from 10 to 20 in two
        // seconds.
        if (!flyIn || distanceTravelled >= 0.2f * length)
            speed = std::clamp(speed + dt * static_cast<float>(addSpeed), 5.0f, 20.0f);
        distanceTravelled += speed * dt;
        StepAlong(go_UFO.get(), pathRef.get(), dt);
        co_await NextFrame{};
    }
    if (flyIn) {
        if (go_UFO) {
            // Finishes the last step's tweens before the saucer is set level; a turn still running
            // would tilt it again.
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
