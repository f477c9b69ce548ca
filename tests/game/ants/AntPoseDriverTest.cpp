// The drawn rig of an ant: motions by animator state over the clip lengths of the template,
// facing and tilt from the way the object faces, mirroring of everything hanging from the rig,
// the waiter's kind badges, and the effect and countdown-bar motions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "AntStandIns.h"
#include "AntTestSupport.h"
#include "ants/AntComponents.h"
#include "ants/outfit/AntOutfit.h"
#include "ants/view/AntEffectMotion.h"
#include "ants/view/AntPoseDriver.h"
#include "ants/view/AntPoseMotion.h"
#include "ants/view/AntProgressBar.h"
#include "core/res/ResManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/object/Transform.h"
#include "engine/platform/Orientation.h"
#include "engine/world/Renderer.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using namespace TesselEngine;
using Nq::Game::AntBone;
using Nq::Game::AntEffectMotion;
using Nq::Game::AntMotion;
using Nq::Game::AntOutfit;
using Nq::Game::AntPose;
using Nq::Game::AntPoseDriver;
using Nq::Game::AntPoseMotion;
using Skill = Nq::Game::Data::AntSkillType;
using Kind = Nq::Game::Data::AntType;

float ZAngle(const Quaternion& q) {
    const Vector3 r = q * Vector3(1, 0, 0);
    return std::atan2(r.y, r.x) * 57.29578f;
}
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return std::abs(glm::dot(a, b)) > 0.99999f;
}
float AngleDiff(float a, float b) {
    float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
    return std::abs(d);
}

TEST(AntPoseMotionRules, PhasesWrapAndUnknownMotionsStandStill) {
    for (AntMotion m : {AntMotion::Walk, AntMotion::Swing, AntMotion::Rest}) {
        const AntPose a = AntPoseMotion::Evaluate(m, 0.3f), b = AntPoseMotion::Evaluate(m, 2.3f);
        for (size_t i = 0; i < a.angle.size(); ++i) EXPECT_NEAR(a.angle[i], b.angle[i], 1e-3f);
    }
    const AntPose none = AntPoseMotion::Evaluate(AntMotion::None, 0.4f);
    for (float v : none.angle) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(AntPoseMotion::FromName("Swing"), AntMotion::Swing);
    EXPECT_EQ(AntPoseMotion::FromName("Dance"), AntMotion::None);
    EXPECT_EQ(AntPoseMotion::Evaluate(AntMotion::Idle, std::nanf("")).rootRise, 0.0f);
}

TEST(AntPoseMotionRules, TheWalkSwingsTheLegsInTurnAndTheDigStrikesDownAtItsMark) {
    for (float p : {0.1f, 0.3f, 0.6f, 0.85f}) {
        const AntPose w = AntPoseMotion::Evaluate(AntMotion::Walk, p);
        EXPECT_NEAR(w[AntBone::HipL], -w[AntBone::HipR], 1e-4f);
        EXPECT_NEAR(w[AntBone::ShoulderR], -w[AntBone::ShoulderL], 1e-4f);
    }
    // The pick is raised over the head, then meets the stone in front and below.
    EXPECT_GT(AntPoseMotion::Evaluate(AntMotion::Swing, 0.5f)[AntBone::ShoulderR], 150.0f);
    const float strike = AntPoseMotion::Evaluate(AntMotion::Swing, AntPoseMotion::kSwingStrike)[AntBone::ShoulderR];
    EXPECT_GT(strike, 0.0f);
    EXPECT_LT(strike, 90.0f);
    // Resting sits down.
    EXPECT_LT(AntPoseMotion::Evaluate(AntMotion::Rest, 0.0f).rootRise, -0.1f);
}

class AntPoseTest : public AntTests::AntTest {
protected:
    void SetUp() override {
        AntTest::SetUp();
        Nq::Game::AntComponents::RegisterAll();
        AntTests::RegisterMachineStandIns();
        ResManager::Instance()->ClearCache();
    }
    void TearDown() override {
        ResManager::Instance()->ClearCache();
        AntTest::TearDown();
    }
    GameObject* Ant(const char* tpl = "Ant/Ant") {
        GameObject* g = Object::Instantiate(tpl);
        EXPECT_NE(g, nullptr);
        return g;
    }
    static void Face(GameObject* g, Vector3 forward) {
        g->transform()->SetRotation(Orientation::LookRotation(forward));
    }
    // Local placements of every node below `t`, depth first.
    static std::vector<std::pair<Vector3, Quaternion>> Snapshot(Transform* t) {
        std::vector<std::pair<Vector3, Quaternion>> out;
        std::function<void(Transform*)> walk = [&](Transform* n) {
            out.emplace_back(n->localPosition(), n->localRotation());
            for (int i = 0; i < n->childCount(); ++i) walk(n->GetChild(i));
        };
        walk(t);
        return out;
    }
};

TEST_F(AntPoseTest, FacingAndTiltFollowTheWayTheAntFaces) {
    GameObject* g = Ant();
    auto* d = g->GetComponent<AntPoseDriver>();
    struct Case {
        Vector3 forward;
        int facing;
        float tilt;
    };
    const Case cases[] = {{{1, 0, 0}, 1, 0.0f},          {{-1, 0, 0}, -1, 0.0f},
                          {{0, 0, 1}, -1, 0.0f},          // towards the camera: keeps its side
                          {{1, 1, 0}, 1, 35.0f},          // steeper than the limit
                          {{-0.9f, -0.3f, 0}, -1, -18.435f}, {{0.8f, 0.2f, 0.6f}, 1, 14.036f}};
    for (const Case& c : cases) {
        Face(g, c.forward);
        d->Apply(0.02f);
        EXPECT_EQ(d->facing(), c.facing);
        EXPECT_NEAR(d->tilt(), c.tilt, 0.01f);
        // The drawing stays in the view plane, turned only about the view axis.
        Transform* model = g->transform()->Find("antAll_anim");
        EXPECT_NEAR(std::abs((model->rotation() * Vector3(0, 0, 1)).z), 1.0f, 1e-4f);
        EXPECT_NEAR(AngleDiff(ZAngle(model->rotation()), static_cast<float>(c.facing) * c.tilt), 0.0f, 0.01f);
    }
}

TEST_F(AntPoseTest, FacingLeftMirrorsTheRigAndWhatHangsFromItThenFacingBackRestoresIt) {
    GameObject* g = Ant();
    auto* outfit = g->GetComponent<AntOutfit>();
    outfit->InitOutfit(Kind::Normal, 3);
    auto* d = g->GetComponent<AntPoseDriver>();
    Face(g, Vector3(1, 0, 0));
    d->Apply(1.0f);
    Transform* model = g->transform()->Find("antAll_anim");
    const auto before = Snapshot(model);
    Transform* abdomen = model->Find("Group/Main/DeformationSystem/Root_M/Abdomen");
    const float behind = abdomen->position().x;
    EXPECT_LT(behind, 0.0f);

    Face(g, Vector3(-1, 0, 0));
    d->Apply(1.0f);
    EXPECT_NEAR(abdomen->position().x, -behind, 1e-4f);
    // Sprites hanging from the rig draw mirrored.
    EXPECT_LT(abdomen->lossyScale().x, 0.0f);
    // A tool put in the hand while facing left is mirrored once it shows.
    outfit->LoadWorkTools(Skill::AntSkillType_WT, Skill::AntSkillType_PT);
    d->Apply(1.0f);
    Transform* toolSprite = outfit->WorkTools_GJ->transform()->Find("Sprite");
    EXPECT_LT(toolSprite->lossyScale().x, 0.0f);
    d->Apply(1.0f);  // and only once
    EXPECT_LT(toolSprite->lossyScale().x, 0.0f);

    Face(g, Vector3(1, 0, 0));
    d->Apply(1.0f);
    EXPECT_GT(toolSprite->lossyScale().x, 0.0f);
    const auto after = Snapshot(model);
    // The rig itself is exactly as before (the new tool adds nodes at the end of the wrist).
    size_t same = 0;
    for (size_t i = 0, j = 0; i < before.size() && j < after.size(); ++j) {
        if (glm::length(before[i].first - after[j].first) < 1e-5f &&
            std::abs(glm::dot(before[i].second, after[j].second)) > 0.99999f) {
            ++same;
            ++i;
        }
    }
    EXPECT_EQ(same, before.size());
}

TEST_F(AntPoseTest, TheMotionRunsOverTheClipLengthOfItsState) {
    GameObject* g = Ant();
    Face(g, Vector3(1, 0, 0));
    auto* anim = g->GetComponentInChildren<Animator>(true);
    auto* d = g->GetComponent<AntPoseDriver>();
    anim->SetInteger("StatuId", 2);
    anim->SetInteger("SkillType", 2);
    FixedFrame();
    ASSERT_EQ(anim->currentStateName(), "Work_WT");
    const float clip = anim->GetClipLength("Work_WT");
    // Well past the blend, the shoulder is where the motion puts it at time / clip length.
    FixedFrames(40);
    const float t = anim->GetCurrentAnimatorStateInfo().normalizedTime * clip;
    EXPECT_NEAR(d->phase(), std::fmod(t / clip, 1.0f), 1e-4f);
    const float expected = AntPoseMotion::Evaluate(AntMotion::Swing, d->phase())[AntBone::ShoulderR];
    EXPECT_LT(AngleDiff(ZAngle(d->Bone(AntBone::ShoulderR)->localRotation()), expected), 0.05f);
    // Faster digging plays the same motion faster: the animator's speed moves the phase.
    anim->SetSpeed(2.0f);
    const float p0 = d->phase();
    FixedFrames(6);
    EXPECT_NEAR(std::fmod(d->phase() - p0 + 1.0f, 1.0f), 2.0f * 6 * kFixed / clip, 1e-3f);
}

// Bones that hold still are not set again each frame; whatever moved one between frames, the
// next pose puts it back exactly.
TEST_F(AntPoseTest, EachPosePutsEveryBoneBackWhateverMovedItBetweenFrames) {
    GameObject* g = Ant();
    auto* anim = g->GetComponentInChildren<Animator>(true);
    auto* d = g->GetComponent<AntPoseDriver>();
    anim->SetInteger("StatuId", 2);
    anim->SetInteger("SkillType", 2);
    Transform* model = g->transform()->Find("antAll_anim");
    for (const Vector3 facing : {Vector3(1, 0, 0), Vector3(-1, 0, 0)}) {
        Face(g, facing);
        FixedFrames(30);
        d->Apply(0.0f);
        const auto posed = Snapshot(model);
        d->Apply(0.0f);  // the same phase again
        EXPECT_EQ(Snapshot(model), posed);
        for (size_t i = 0; i < static_cast<size_t>(AntBone::Count); ++i) {
            Transform* b = d->Bone(static_cast<AntBone>(i));
            ASSERT_NE(b, nullptr);
            b->SetLocalPosition(b->localPosition() + Vector3(0.5f, 0, 0));
            b->SetLocalRotation(b->localRotation() * Math3D::AngleAxis(30.0f, Vector3(0, 0, 1)));
        }
        d->Apply(0.0f);
        EXPECT_EQ(Snapshot(model), posed);
    }
}

TEST_F(AntPoseTest, AChangeOfStateBlendsIntoTheNewMotion) {
    GameObject* g = Ant();
    Face(g, Vector3(1, 0, 0));
    auto* anim = g->GetComponentInChildren<Animator>(true);
    auto* d = g->GetComponent<AntPoseDriver>();
    FixedFrames(10);
    const float idle = ZAngle(d->Bone(AntBone::ShoulderR)->localRotation());
    anim->SetInteger("StatuId", 5);
    anim->SetInteger("BirthType", 1);  // the waving birth raises the right arm
    FixedFrame();
    EXPECT_EQ(d->motion(), AntMotion::Wave);
    const float mid = ZAngle(d->Bone(AntBone::ShoulderR)->localRotation());
    FixedFrames(20);
    const float wave = ZAngle(d->Bone(AntBone::ShoulderR)->localRotation());
    EXPECT_GT(AngleDiff(mid, idle), 1.0f);
    EXPECT_GT(AngleDiff(wave, mid), 1.0f);
    EXPECT_LT(AngleDiff(wave, 160.0f), 1.0f);
}

TEST_F(AntPoseTest, TheLoadInTheHandsFollowsTheRightWrist) {
    GameObject* g = Ant();
    Face(g, Vector3(1, 0, 0));
    auto* anim = g->GetComponentInChildren<Animator>(true);
    anim->SetInteger("StatuId", 2);
    anim->SetBool("TakeStone", true);
    Transform* load = g->transform()->Find("antAll_anim/Stone");
    Transform* wrist = g->GetComponent<AntPoseDriver>()->Bone(AntBone::WristR);
    for (int i = 0; i < 30; ++i) {
        FixedFrame();
        EXPECT_LT(glm::length(load->position() - wrist->position()), 0.08f);
    }
}

// The load is placed from the wrist's own line of parents; it must land where the world puts
// the wrist's offset, whichever way the ant faces and turns in 3-D.
TEST_F(AntPoseTest, TheLoadSitsAtTheWristsOffsetAndTurnsWithItFacingEitherWay) {
    GameObject* g = Ant();
    auto* anim = g->GetComponentInChildren<Animator>(true);
    anim->SetInteger("StatuId", 2);
    anim->SetBool("TakeStone", true);
    Transform* load = g->transform()->Find("antAll_anim/Stone");
    Transform* wrist = g->GetComponent<AntPoseDriver>()->Bone(AntBone::WristR);
    for (const Vector3 facing : {Vector3(1, 0, 0), Vector3(-1, 0.4f, 0.3f), Vector3(0.6f, -0.5f, -0.4f)}) {
        Face(g, facing);
        for (int i = 0; i < 8; ++i) {
            FixedFrame();
            const float side = facing.x >= 0.0f ? 1.0f : -1.0f;
            const Vector3 want = wrist->TransformPoint(Vector3(0.05f * side, -0.02f, 0.012f));
            EXPECT_LT(glm::length(load->position() - want), 1e-4f);
            EXPECT_TRUE(SameRotation(load->rotation(), wrist->rotation()));
        }
    }
}

// Bones and nodes of the rig that leave it or are destroyed between frames are let go of (run
// under the address checker, a pose that still followed one would be caught reading it).
TEST_F(AntPoseTest, NodesTakenFromTheRigOrDestroyedBetweenFramesAreLetGo) {
    GameObject* g = Ant();
    auto* d = g->GetComponent<AntPoseDriver>();
    auto* anim = g->GetComponentInChildren<Animator>(true);
    anim->SetInteger("StatuId", 2);
    anim->SetBool("TakeStone", true);
    Face(g, Vector3(1, 0, 0));
    FixedFrames(5);
    // A bone moved out of the rig is still posed where it went.
    Transform* elbow = d->Bone(AntBone::ElbowL);
    elbow->SetParent(g->transform(), false);
    FixedFrames(3);
    ASSERT_EQ(d->Bone(AntBone::ElbowL), elbow);
    const Quaternion held = elbow->localRotation();
    elbow->SetLocalRotation(Math3D::AngleAxis(77.0f, Vector3(0, 0, 1)));
    d->Apply(0.0f);
    EXPECT_TRUE(SameRotation(elbow->localRotation(), held));
    // The wrist the load follows, and a node holding bones, destroyed between frames.
    Object::DestroyImmediate(d->Bone(AntBone::WristR)->gameObject());
    FixedFrames(3);
    EXPECT_EQ(d->Bone(AntBone::WristR), nullptr);
    Object::DestroyImmediate(d->Bone(AntBone::HipL)->gameObject());
    Face(g, Vector3(-1, 0, 0));
    FixedFrames(3);
    EXPECT_EQ(d->Bone(AntBone::HipL), nullptr);
    EXPECT_EQ(d->Bone(AntBone::KneeL), nullptr);
    EXPECT_NE(d->Bone(AntBone::HipR), nullptr);
    // The rest of the rig still moves and faces.
    Transform* model = g->transform()->Find("antAll_anim");
    const auto before = Snapshot(model);
    FixedFrames(7);
    EXPECT_EQ(d->facing(), -1);
    EXPECT_NE(Snapshot(model), before);
}

// The model moved out of the ant is still posed where it went; the model destroyed between
// frames, wherever it hung, is let go (under the sanitizers, a read of it would be caught).
TEST_F(AntPoseTest, TheModelMovedOutOrDestroyedBetweenFramesIsLetGo) {
    GameObject* moved = Ant();
    GameObject* kept = Ant();
    for (GameObject* g : {moved, kept}) {
        auto* anim = g->GetComponentInChildren<Animator>(true);
        anim->SetInteger("StatuId", 2);
        anim->SetBool("TakeStone", true);
    }
    FixedFrames(5);
    Transform* model = moved->transform()->Find("antAll_anim");
    ASSERT_NE(model, nullptr);
    GameObject* holder = GameObject::Create("Holder");
    model->SetParent(holder->transform(), false);
    const auto before = Snapshot(model);
    FixedFrames(7);
    EXPECT_NE(Snapshot(model), before) << "the model moved out is no longer posed";
    Object::DestroyImmediate(model->gameObject());
    FixedFrames(3);
    Object::DestroyImmediate(kept->transform()->Find("antAll_anim")->gameObject());
    FixedFrames(3);
    EXPECT_EQ(moved->transform()->Find("antAll_anim"), nullptr);
    EXPECT_EQ(kept->transform()->Find("antAll_anim"), nullptr);
}

TEST_F(AntPoseTest, AWaiterWearsTheBadgeOfItsKind) {
    GameObject* w = Ant("Ant/WaiterAnt");
    auto* anim = w->GetComponentInChildren<Animator>(true);
    const char* chest = "waiterAnt_anim/Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/";
    for (int kind = 1; kind <= 3; ++kind) {
        anim->SetInteger("WaiterAntType", kind);
        FixedFrame();
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(w->transform()->Find(std::string(chest) + "Apron_" + std::to_string(k))->gameObject()->activeSelf(),
                      k == kind);
    }
    anim->SetInteger("CurStatus", 3);
    FixedFrame();
    EXPECT_EQ(w->GetComponent<AntPoseDriver>()->motion(), AntMotion::Rest);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(AntPoseTest, EffectsPlayFromTheStartEachTimeTheyAreEnabledAndFadeOut) {
    GameObject* e = Object::Instantiate("Effect/DigTuKuaiEffect");
    ASSERT_NE(e, nullptr);
    Transform* clods = e->transform()->Find("Clods");
    auto* motion = clods->gameObject()->GetComponent<AntEffectMotion>();
    ASSERT_NE(motion, nullptr);
    Transform* bit = clods->GetChild(0);
    const Vector3 start = bit->localPosition();
    engine->RunFor(0.3f, kFixed);
    EXPECT_GT(glm::length(bit->localPosition() - start), 0.1f);
    engine->RunFor(1.0f, kFixed);
    EXPECT_NEAR(bit->gameObject()->GetComponent<SpriteRenderer>()->color().a, 0.0f, 1e-4f);
    // Back from the pool: from the start again.
    e->SetActive(false);
    e->SetActive(true);
    EXPECT_EQ(motion->elapsed(), 0.0f);
    EXPECT_LT(glm::length(bit->localPosition() - start), 1e-5f);
    EXPECT_NEAR(bit->gameObject()->GetComponent<SpriteRenderer>()->color().a, 1.0f, 1e-4f);
}

TEST_F(AntPoseTest, TheDrillBitShakesOnlyWhileItsClipPlays) {
    GameObject* drill = Object::Instantiate("Ant/WorkTool_4");
    auto* clip = drill->GetComponentInChildren<Animation>(true);
    ASSERT_NE(clip, nullptr);
    auto* shake = clip->gameObject()->GetComponent<AntEffectMotion>();
    FixedFrames(10);
    EXPECT_EQ(shake->elapsed(), 0.0f);
    clip->Play();
    FixedFrames(10);
    EXPECT_GT(shake->elapsed(), 0.1f);
    clip->Stop();
    const float held = shake->elapsed();
    FixedFrames(10);
    EXPECT_EQ(shake->elapsed(), held);
}

TEST_F(AntPoseTest, TheRestBarShowsTheProgressOfItsMaterial) {
    GameObject* w = Ant("Ant/WaiterAnt");
    Transform* fill = w->transform()->Find("RestTime/Sp_Process");
    w->transform()->Find("RestTime")->gameObject()->SetActive(true);
    FixedFrame();
    const Vector3 full = fill->localPosition();
    auto* bar = fill->gameObject()->GetComponent<Nq::Game::AntProgressBar>();
    // The game tweens the renderer's own copy of the material.
    fill->gameObject()->GetComponent<Renderer>()->material()->SetFloat("_Progress", 0.25f);
    FixedFrame();
    EXPECT_FLOAT_EQ(bar->shown(), 0.25f);
    EXPECT_NEAR(fill->localScale().x, 0.25f, 1e-5f);
    EXPECT_NEAR(fill->localPosition().x, full.x - 0.46f * 0.75f * 0.5f, 1e-5f) << "it shrinks toward its left end";
    fill->gameObject()->GetComponent<Renderer>()->material()->SetFloat("_Progress", std::nanf(""));
    FixedFrame();
    EXPECT_FLOAT_EQ(bar->shown(), 0.0f);
}

}  // namespace
