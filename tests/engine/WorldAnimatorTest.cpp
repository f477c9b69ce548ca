/*
 * Steps animators and clip players by chosen time spans and checks which state or clip they are in
 * and how far it has run. The animator tests share one controller, given to a fresh object through
 * a template; they set parameters between steps, and the next engine->Step lets a transition fire.
 * The Animation tests use the plain world fixture and play named clips without states or
 * parameters. Collected errors and warnings are part of what is checked.
 */
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "WorldTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace EngineTests {
namespace {

// StatuId leads from Idle through Move to Dig, the Hit trigger leads to Hurt from Any, and Dig and
// Hurt return to Idle when their clip has run once (exitTime 1). The tests' step times are worked
// out from these lengths, speeds and thresholds, so a change here shifts them.
const nlohmann::json kAntController = R"({
  "parameters": [{"name": "StatuId", "type": "Int"}, {"name": "TakeStone", "type": "Bool"},
                 {"name": "Blend", "type": "Float", "default": 0.5}, {"name": "Hit", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 2, "loop": true}, {"name": "Move", "length": 1, "loop": true},
            {"name": "Work_WT", "length": 1.5}, {"name": "Get_Tools", "length": 0.8}],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Move", "clip": "Move"},
             {"name": "Dig", "clip": "Work_WT", "speed": 2}, {"name": "Hurt", "clip": "Get_Tools"}],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Any", "to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "If"}]},
    {"from": "Idle", "to": "Move", "conditions": [{"parameter": "StatuId", "mode": "Equals", "threshold": 1}]},
    {"from": "Move", "to": "Dig", "conditions": [{"parameter": "StatuId", "mode": "Equals", "threshold": 2},
                                                  {"parameter": "TakeStone", "mode": "IfNot"}]},
    {"from": "Dig", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Hurt", "to": "Idle", "hasExitTime": true, "exitTime": 1}
  ]})"_json;

class AnimatorTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // In nlohmann's brace lists, pairs led by a string become an object; the extra braces
        // round the component make "components" an array of one.
        auto tpl = Template::FromJson(
            "Test/Ant",
            nlohmann::json{{"name", "Ant"}, {"components", {{{"type", "Animator"}, {"controller", kAntController}}}}});
        ant = Object::Instantiate(tpl);
        ASSERT_NE(ant, nullptr);
        anim = ant->GetComponent<Animator>();
        ASSERT_NE(anim, nullptr);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    GameObject* ant = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, ParametersByNameAndHash) {
    EXPECT_EQ(anim->GetInteger("StatuId"), 0);
    anim->SetInteger("StatuId", 3);
    EXPECT_EQ(anim->GetInteger(Animator::StringToHash("StatuId")), 3);
    anim->SetBool(Animator::StringToHash("TakeStone"), true);
    EXPECT_TRUE(anim->GetBool("TakeStone"));
    EXPECT_FLOAT_EQ(anim->GetFloat("Blend"), 0.5f);
    anim->SetFloat("Blend", 2.5f);
    EXPECT_FLOAT_EQ(anim->GetFloat("Blend"), 2.5f);
    EXPECT_TRUE(warnings.empty());
    anim->SetInteger("Nope", 1);     // unknown: warned, nothing changes
    anim->SetBool("StatuId", true);  // wrong type
    // Exactly two: the valid calls above warned of nothing, and each bad one warns once and leaves
    // StatuId at 3.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("parameter 'Nope' does not exist"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("'StatuId' has another type"), std::string::npos) << warnings[1];
    EXPECT_EQ(anim->GetInteger("StatuId"), 3);
    EXPECT_TRUE(anim->HasParameter("Hit"));
    EXPECT_FALSE(anim->HasParameter("Nope"));
}

TEST_F(AnimatorTest, TransitionsFollowConditionsAndExitTime) {
    EXPECT_EQ(anim->currentStateName(), "Idle");
    engine->Step(0.1f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->SetInteger("StatuId", 1);
    engine->Step(0.1f);
    EXPECT_EQ(anim->currentStateName(), "Move");
    anim->SetInteger("StatuId", 2);
    // StatuId 2 alone would allow Dig; the IfNot condition needs TakeStone false, so setting it
    // holds the ant in Move.
    anim->SetBool("TakeStone", true);
    engine->Step(0.1f);
    EXPECT_EQ(anim->currentStateName(), "Move");  // both conditions needed
    anim->SetBool("TakeStone", false);
    engine->Step(0.1f);
    EXPECT_EQ(anim->currentStateName(), "Dig");
    // Dig's clip is 1.5 s at state speed 2: it ends after 0.75 s of game time.
    engine->Step(0.5f);
    const AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Dig"));
    EXPECT_TRUE(info.IsName("Base Layer.Dig"));
    // 0.5 s at speed 2 plays 1 s of the 1.5 s clip. The 0.1 s step that entered Dig is not counted
    // in it, and length stays the clip's own, not divided by the speed.
    EXPECT_NEAR(info.normalizedTime, 1.0f / 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(info.length, 1.5f);
    // 0.3 s more brings the clip to 1.6 s, past its end, so the exit time fires. Idle then holds,
    // because StatuId is 2 and leaving needs 1.
    engine->Step(0.3f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionThatUsesThem) {
    anim->SetTrigger("Hit");
    EXPECT_TRUE(anim->IsTriggerSet("Hit"));
    engine->Step(0.1f);
    EXPECT_EQ(anim->currentStateName(), "Hurt");
    EXPECT_FALSE(anim->IsTriggerSet("Hit"));
    engine->Step(0.1f);
    EXPECT_EQ(anim->currentStateName(), "Hurt");  // not re-entered from Any
    // Set and taken back before a step sees it, so the trigger has no effect; 0.1 + 1.0 s passes
    // the 0.8 s of Get_Tools and the exit time leads to Idle.
    anim->SetTrigger("Hit");
    anim->ResetTrigger("Hit");
    engine->Step(1.0f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

// A controller without exit times stops looking once no transition fires; any change of a
// parameter or the state must make it look again.
TEST_F(AnimatorTest, AnAnimatorAtRestStillAnswersEveryChange) {
    // None of these transitions has an exit time and Jump has no clip, so the beats below move it
    // on through parameters, Play and SetController, not by time.
    const nlohmann::json timeless = R"({
      "parameters": [{"name": "StatuId", "type": "Int"}, {"name": "Go", "type": "Trigger"}],
      "clips": [{"name": "Idle", "length": 1, "loop": true}],
      "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Idle"}, {"name": "Jump"}],
      "defaultState": "Idle",
      "transitions": [
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "StatuId", "mode": "Equals", "threshold": 1}]},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "StatuId", "mode": "Equals", "threshold": 0}]},
        {"from": "Walk", "to": "Jump", "conditions": [{"parameter": "Go", "mode": "If"}]},
        {"from": "Jump", "to": "Idle", "conditions": [{"parameter": "StatuId", "mode": "Equals", "threshold": 0}]}
      ]})"_json;
    anim->SetController(AnimatorController::FromJson(timeless, "test"));
    ASSERT_TRUE(anim->runtimeAnimatorController());
    struct Beat {
        std::function<void()> act;
        const char* state;
    };
    // Each beat acts, steps 0.1 s and names the state expected after it. Walk and Jump hold while
    // StatuId is 1 and lead back to Idle once it is 0. The empty beats let the animator come to
    // rest, so that the next change has to wake it.
    const std::vector<Beat> beats = {
        {[] {}, "Idle"},
        {[] {}, "Idle"},
        {[&] { anim->SetInteger("StatuId", 1); }, "Walk"},
        {[] {}, "Walk"},
        {[&] { anim->SetInteger("StatuId", 1); }, "Walk"},  // the same value again
        {[&] { anim->SetTrigger("Go"); }, "Jump"},
        {[] {}, "Jump"},
        {[&] { anim->Play("Walk"); }, "Walk"},  // the trigger was spent
        {[&] { anim->SetInteger("StatuId", 0); }, "Idle"},
        {[] {}, "Idle"},
        {[&] { anim->Play("Jump"); }, "Idle"},  // StatuId 0 takes it back at once
        {[&] { anim->SetController(AnimatorController::FromJson(kAntController, "ant")); }, "Idle"},
        {[&] { anim->SetInteger("StatuId", 1); }, "Move"},
    };
    for (size_t i = 0; i < beats.size(); ++i) {
        beats[i].act();
        engine->Step(0.1f);
        EXPECT_EQ(anim->currentStateName(), beats[i].state) << "beat " << i;
    }
    // Exit times still end states of a controller that has them.
    anim->SetInteger("StatuId", 2);
    // TakeStone starts false in the controller set in the beats, so StatuId 2 is enough to pass
    // from Move to Dig.
    engine->Step(0.1f);
    ASSERT_EQ(anim->currentStateName(), "Dig");
    engine->Step(0.5f);
    engine->Step(0.3f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, SpeedScalesTimeAndClipLengthsAreFoundByName) {
    anim->SetSpeed(0.5f);
    engine->Step(1.0f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-4f);  // 0.5 s of a 2 s clip
    std::map<std::string, float> lengths;
    for (const AnimationClip& c : anim->runtimeAnimatorController()->animationClips()) lengths[c.name] = c.length;
    EXPECT_EQ(lengths,
              (std::map<std::string, float>{{"Idle", 2}, {"Move", 1}, {"Work_WT", 1.5f}, {"Get_Tools", 0.8f}}));
    EXPECT_FLOAT_EQ(anim->GetClipLength("Get_Tools"), 0.8f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("Nope"), 0.0f);
    EXPECT_TRUE(anim->Play("Dig", 0.5f));
    // The second argument of Play is a fraction of the clip and counts at once: no step lies
    // between the call and this check.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
    EXPECT_FALSE(anim->Play("Nope"));
}

TEST_F(AnimatorTest, BrokenControllersAreReported) {
    struct Case {
        const char* json;
        const char* mention;
    };
    // Each text breaks one rule and comes with words its message must contain. [1, 2] parses as
    // JSON, so it is FromJson that must refuse it.
    for (const Case& c :
         {Case{R"({"states": []})", "at least one state"},
          Case{R"({"states": [{"name": "A", "clip": "X"}]})", "unknown clip"},
          Case{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "unknown state"},
          Case{R"({"parameters": [{"name": "p"}], "states": [{"name": "A"}]})", "type"},
          Case{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
                                 "conditions": [{"parameter": "q", "mode": "If"}]}]})",
               "unknown parameter"},
          Case{"[1, 2]", "JSON object"}}) {
        SCOPED_TRACE(c.json);
        // Cleared so that a message from the case before cannot satisfy this one.
        errors.clear();
        EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(c.json), "Test"), nullptr);
        EXPECT_TRUE(ErrorMentions(c.mention)) << (errors.empty() ? "no error" : errors.front());
    }
    // Without a controller the animator answers defaults.
    Animator* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    EXPECT_EQ(bare->GetInteger("StatuId"), 0);
    EXPECT_EQ(bare->currentStateName(), "");
    bare->Step(1.0f);
}

// Open names no wrapMode and stops at its end, while Loop, ClampForever and PingPong keep a clip
// playing; the time read back tells them apart.
TEST_F(WorldTest, AnimationPlaysOneClipAtATime) {
    auto tpl = Template::FromJson(
        "Test/Car", nlohmann::json{{"name", "Car"},
                                   {"components",
                                    {{{"type", "Animation"},
                                      {"clips",
                                       {{{"name", "Idle"}, {"length", 1}, {"wrapMode", "Loop"}},
                                        {{"name", "Open"}, {"length", 0.5}},
                                        {{"name", "Hold"}, {"length", 0.5}, {"wrapMode", "ClampForever"}},
                                        {{"name", "Swing"}, {"length", 1}, {"wrapMode", "PingPong"}}}},
                                      {"clip", "Idle"},
                                      {"playAutomatically", true}}}}});
    GameObject* g = Object::Instantiate(tpl);
    ASSERT_NE(g, nullptr);
    auto* a = g->GetComponent<Animation>();
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(a->IsPlaying("Idle"));
    engine->Step(2.5f);
    EXPECT_TRUE(a->IsPlaying("Idle"));
    EXPECT_NEAR(a->time(), 0.5f, 1e-4f);
    ASSERT_TRUE(a->Play("Open"));
    EXPECT_FLOAT_EQ(a->GetClip("Open")->length, 0.5f);
    engine->Step(0.3f);
    EXPECT_TRUE(a->isPlaying());
    engine->Step(0.3f);
    EXPECT_FALSE(a->isPlaying());
    a->Play("Hold");
    engine->Step(2.0f);
    EXPECT_TRUE(a->IsPlaying("Hold"));
    // The time stays at the clip's end, yet the clip counts as playing until it is stopped.
    EXPECT_FLOAT_EQ(a->time(), 0.5f);
    a->Stop("Idle");  // not the one playing
    EXPECT_TRUE(a->isPlaying());
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    // A ping-pong clip runs forth and back; stopping or starting again begins from zero.
    a->Play("Swing");
    // On the way back the time is 2 - 1.25 = 0.75; after 0.5 s more it is 2 - 1.75 = 0.25, and a
    // step of zero leaves it there.
    engine->Step(1.25f);
    EXPECT_NEAR(a->time(), 0.75f, 1e-4f);
    engine->Step(0.5f);
    engine->Step(0.0f);
    EXPECT_NEAR(a->time(), 0.25f, 1e-4f);
    engine->Step(0.5f);
    a->Stop();
    EXPECT_EQ(a->time(), 0.0f);
    a->Play("Idle");
    engine->Step(1.5f);
    // Playing the clip that already runs starts it over instead of keeping its 0.5 s.
    a->Play("Idle");
    EXPECT_EQ(a->time(), 0.0f);
    EXPECT_FALSE(a->Play("Nope"));
    // The one warning is from Play with an unknown name; Stop for a clip that was not playing gave
    // none.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(WorldTest, AClipReplacedWhileItPlaysStepsWithItsNewLengthAndWrap) {
    GameObject* g = GameObject::Create("Door");
    auto* a = g->AddComponent<Animation>();
    AnimationClip open;
    open.name = "Open";
    open.length = 0.5f;
    a->AddClip(open);
    AnimationClip other;
    other.name = "Other";
    other.length = 4.0f;
    a->AddClip(other);
    ASSERT_TRUE(a->Play("Open"));
    engine->Step(0.25f);
    // The same name again, now a two-second loop: the clip playing goes on by it.
    open.length = 2.0f;
    open.wrapMode = WrapMode::Loop;
    a->AddClip(open);
    a->AddClip(other);  // another clip replaced changes nothing of the one playing
    // 0.25 + 0.5 = 0.75 s is past the old end at 0.5, so the clip runs on only because the new
    // length and wrap are used.
    engine->Step(0.5f);
    EXPECT_TRUE(a->IsPlaying("Open"));
    EXPECT_NEAR(a->time(), 0.75f, 1e-4f);
    // 0.75 + 1.5 = 2.25 s wraps at the new length of 2 to 0.25.
    engine->Step(1.5f);
    EXPECT_TRUE(a->IsPlaying("Open"));
    EXPECT_NEAR(a->time(), 0.25f, 1e-4f);
    // Back to a short clip that ends: the next step past its end stops it.
    open.length = 0.5f;
    open.wrapMode = WrapMode::Once;
    a->AddClip(open);
    ASSERT_TRUE(a->Play("Open"));
    engine->Step(0.6f);
    EXPECT_FALSE(a->isPlaying());
}

}  // namespace
}  // namespace EngineTests
