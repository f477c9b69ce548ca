/*
 * Computes a pose from the clip name and clip time of the body's Animation and writes it to the
 * model's transforms. Find looks the parts up once and stores their rest positions; on later
 * frames Apply adds offsets to those rest values rather than to the current ones, so the pose
 * cannot drift. Parts that are missing are skipped one by one, but without the animation or the
 * model nothing is posed.
 */
#include "rooms/customers/AnimalPoseDriver.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Drawing.h"

namespace Nq::Game {

using TesselEngine::Vector3;

namespace {
constexpr float kTwoPi = 6.2831853f;
}

// The values follow the field order of Motion. Walk, for example, has bob 0.04, two rounds per
// clip, 28 degrees of leg swing and a lean of 4. A clip without a row keeps the defaults, which
// leave only the tail moving.
AnimalPoseDriver::Motion AnimalPoseDriver::MotionOf(const std::string& clip) {
    Motion m;
    if (clip == "Walk") m = {0.04f, 2.0f, 28.0f, 0.0f, 4.0f, 0.0f, 0.0f, 0.0f};
    else if (clip == "Idle") m = {0.012f, 1.0f, 0.0f, 0.0f, 0.0f, 2.0f, 0.0f, 0.0f};
    else if (clip == "Special") m = {0.0f, 1.0f, 10.0f, 0.0f, 0.0f, 8.0f, 0.25f, 0.0f};
    else if (clip == "Running") m = {0.06f, 2.0f, 40.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f};
    else if (clip == "Singing") m = {0.01f, 1.0f, 0.0f, 8.0f, 0.0f, 10.0f, 0.0f, 0.0f};
    else if (clip == "Sleep" || clip == "Massage") m = {0.01f, 1.0f, 0.0f, 0.0f, 80.0f, 0.0f, 0.0f, 0.0f};
    else if (clip == "HulaHoop") m = {0.02f, 2.0f, 6.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    else if (clip == "Reading") m = {0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 6.0f, 0.0f, 0.02f};
    else if (clip == "WatchTV") m = {0.01f, 1.0f, 0.0f, 2.0f, -4.0f, 0.0f, 0.0f, 0.03f};
    else if (clip == "DrinkTea" || clip == "EatSteak") m = {0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 8.0f, 0.0f, 0.06f};
    else if (clip == "TakeBath") m = {0.05f, 1.0f, 0.0f, 6.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    else if (clip == "Meditation") m = {0.08f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    else if (clip == "Concert") m = {0.0f, 1.0f, 14.0f, 6.0f, 0.0f, 12.0f, 0.18f, 0.0f};
    else if (clip == "FishIdle") m = {0.01f, 1.0f, 0.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f};
    else if (clip == "Fishing") m = {0.0f, 1.0f, 0.0f, 0.0f, -10.0f, 6.0f, 0.0f, 0.1f};
    else if (clip == "Swinging") m = {0.0f, 1.0f, 0.0f, 18.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    else if (clip == "Boxing") m = {0.02f, 2.0f, 8.0f, 0.0f, 6.0f, 0.0f, 0.0f, 0.16f};
    return m;
}

void AnimalPoseDriver::Awake() {
    Find();
}

void AnimalPoseDriver::Bind(Part& part, TesselEngine::Transform* tf) {
    part.tf = tf;
    // Has to be read before Apply first moves the part, or an offset would become part of the rest
    // position.
    if (tf) part.rest = tf->localPosition();
}

void AnimalPoseDriver::Find() {
    if (found_) return;
    // Set before the search, so a body or model that is missing now is not looked for again.
    found_ = true;
    TesselEngine::Transform* body = transform()->Find("Body");
    if (!body) return;
    anim_ = body->gameObject()->GetComponent<TesselEngine::Animation>();
    TesselEngine::Transform* model = body->Find("Model");
    if (!model) return;
    Bind(model_, model);
    Bind(legF_, model->Find("LegF"));
    Bind(legB_, model->Find("LegB"));
    Bind(head_, model->Find("Head"));
    Bind(hand_, model->Find("Hand"));
    Bind(tail_, model->Find("Tail"));
}

void AnimalPoseDriver::LateUpdate() {
    if (!TesselEngine::Drawing::On()) return;  // nothing draws the pose
    Apply();
}

void AnimalPoseDriver::Apply() {
    // Does nothing after the first search; it covers an Apply called before Awake.
    Find();
    TesselEngine::Animation* anim = anim_.get();
    TesselEngine::Transform* model = model_.tf.get();
    if (!anim || !model) return;
    const std::string clip = anim->playingClip();
    const Motion m = MotionOf(clip);
    const TesselEngine::AnimationClip* c = clip.empty() ? nullptr : anim->GetClip(clip);
    // A missing clip or a length of 0 counts as 1, which keeps the division below valid.
    const float length = c && c->length > 0.0f ? c->length : 1.0f;
    // The phase grows by 1 for each clip length: time 0.25 in a clip of length 0.5 gives 0.5, half
    // a round.
    const float phase = anim->time() / length;
    const float wave = std::sin(phase * kTwoPi * m.bobRounds);
    // Half the frequency under an absolute value gives one bounce per bob round. With one round it
    // starts at 0, peaks at phase 0.5 and is back at 0 at phase 1.
    const float hop = m.hop > 0.0f ? m.hop * std::abs(std::sin(phase * kTwoPi * 0.5f * m.bobRounds)) : 0.0f;
    // The wave is shifted to the range 0 to 1, so the bob lifts the model from its rest height and
    // does not sink it below.
    model->SetLocalPosition(model_.rest + Vector3(0.0f, m.bob * (0.5f + 0.5f * wave) + hop, 0.0f));
    model->SetLocalEulerAngles(Vector3(0.0f, 0.0f, m.lean + m.tilt * std::sin(phase * kTwoPi)));
    auto swing = [](Part& p, float degrees) {
        if (TesselEngine::Transform* t = p.tf.get()) t->SetLocalEulerAngles(Vector3(0.0f, 0.0f, degrees));
    };
    // The legs swing against each other. In Walk at phase 0.125 the wave is 1, so LegF stands at
    // 28 degrees and LegB at -28.
    swing(legF_, m.legSwing * wave);
    swing(legB_, -m.legSwing * wave);
    swing(head_, m.nod * std::sin(phase * kTwoPi));
    // The same swing for each clip; the added 1 radian keeps it out of step with the head's nod.
    swing(tail_, 6.0f * std::sin(phase * kTwoPi + 1.0f));
    // The hand moves from its rest to the full reach along x and back. Boxing has two rounds, so
    // it goes out 0.16 twice per clip.
    if (TesselEngine::Transform* h = hand_.tf.get())
        h->SetLocalPosition(hand_.rest + Vector3(m.reach * (0.5f + 0.5f * std::sin(phase * kTwoPi * m.bobRounds)), 0.0f,
                                                 0.0f));
}

}  // namespace Nq::Game
