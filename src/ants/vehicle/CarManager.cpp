/*
 * Plays the car's drive-in, take-off and drive-away as coroutines, each started through Begin only
 * when Refused lets it. Awake has to find the nodes and paths first. Both drives share
 * distanceTravelled, speed and addSpeed: each frame they change the speed, add it to the distance
 * and have StepAlong tween the car there. Each routine clears isPlaying as its last act, which
 * lets the next request in.
 */
#include "ants/vehicle/CarManager.h"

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

void CarManager::Awake() {
    Transform* root = transform();
    FindPaths();
    tf_Start = root->Find("StartPoint");
    tf_End = root->Find("EndPoint");
    if (Transform* car = root->Find("Car")) {
        go_Car = car->gameObject();
        if (car->childCount() > 0) animator_Car = car->GetChild(0)->gameObject()->GetComponent<Animator>();
        go_Car->SetActive(false);
    }
}

void CarManager::PlayFromAnimation() {
    if (!Refused()) Begin(IE_From());
}
void CarManager::PlayTakeOffAnimation() {
    if (!Refused()) Begin(IE_TakeOff());
}
void CarManager::PlayToAnimation() {
    if (!Refused()) Begin(IE_To());
}

// Puts the animator back to driving before a drive. A Brake or TakeOff trigger still pending from
// an earlier animation could otherwise fire in the middle of it.
void CarManager::ResetAnimator() {
    if (Animator* a = animator_Car.get()) {
        a->SetBool("Glissade", false);
        a->ResetTrigger("Brake");
        a->ResetTrigger("TakeOff");
        a->SetBool("Move", true);
    }
}

Routine CarManager::MoveStep(BezierPath* path) {
    StepAlong(go_Car.get(), path, Time::deltaTime());
    co_await NextFrame{};
}

Routine CarManager::IE_From() {
    isPlaying = true;
    m_IsBrake = false;
    distanceTravelled = 0.0f;
    speed = 20.0f;
    addSpeed = -5;
    if (GameObject* car = go_Car.get(); car && tf_Start)
        car->transform()->SetPositionAndRotation(tf_Start->position(), tf_Start->rotation());
    ResetAnimator();
    if (go_Car) go_Car->SetActive(true);
    BezierPath* path = fromPathCreator.get();
    const float length = path ? path->length() : 0.0f;
    // The slide covers the last 3 units. With a shorter path, or none, this is negative and the
    // car brakes on its first frame.
    const float slidePoint = length - 3.0f;
    while (distanceTravelled <= length) {
        const float dt = Time::deltaTime();
        // Holds 20 for the first fifth, then loses 5 per second. On a path of 30 the car starts
        // slowing at 6, is down to about 14 at 27 and slides the rest at 10.
        if (distanceTravelled >= 0.2f * length && !m_IsBrake)
            speed = std::max(kMinDriveInSpeed, speed + dt * static_cast<float>(addSpeed));
        if (distanceTravelled >= slidePoint && !m_IsBrake) {
            m_IsBrake = true;
            speed = 10.0f;
            if (Animator* a = animator_Car.get()) {
                a->SetBool("Move", false);
                a->SetBool("Glissade", true);
            }
        }
        distanceTravelled += speed * dt;
        // A frame of no time moves nothing; the next one will.
        co_await MoveStep(fromPathCreator.get());
    }
    if (Animator* a = animator_Car.get()) {
        a->SetBool("Move", false);
        a->SetTrigger("Brake");
    }
    // The slide pose is held for half a second after the brake, then another half second passes.
    // Requests are still refused during both.
    co_await WaitForSeconds{0.5f};
    if (Animator* a = animator_Car.get()) a->SetBool("Glissade", false);
    co_await WaitForSeconds{0.5f};
    isPlaying = false;
}

Routine CarManager::IE_TakeOff() {
    isPlaying = true;
    if (Animator* a = animator_Car.get()) {
        a->ResetTrigger("Brake");
        a->SetBool("Glissade", false);
        a->SetBool("Move", false);
        a->SetTrigger("TakeOff");
    }
    co_await WaitForSeconds{kTakeOffTime};
    isPlaying = false;
}

Routine CarManager::IE_To() {
    isPlaying = true;
    distanceTravelled = 0.0f;
    speed = 5.0f;
    addSpeed = 5;
    if (GameObject* car = go_Car.get(); car && tf_End)
        car->transform()->SetPositionAndRotation(tf_End->position(), tf_End->rotation());
    ResetAnimator();
    if (go_Car) go_Car->SetActive(true);
    BezierPath* path = toPathCreator.get();
    const float length = path ? path->length() : 0.0f;
    while (distanceTravelled <= length) {
        const float dt = Time::deltaTime();
        // Gains 5 per second from a start of 5, so the cap of 10 is reached after one second.
        speed = std::clamp(speed + dt * static_cast<float>(addSpeed), 0.0f, 10.0f);
        distanceTravelled += speed * dt;
        co_await MoveStep(toPathCreator.get());
    }
    if (go_Car) go_Car->SetActive(false);
    isPlaying = false;
}

}  // namespace Nq::Game
