// Routines, delayed calls, tweens and input as they run inside the engine's frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/loop/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

using namespace TesselEngine;

namespace {

class Ticker : public Behaviour {
public:
    std::vector<std::string> log;

    // Runs as a coroutine: each pass suspends for the given game seconds, then logs the time in
    // hundredths, rounded to a whole number, so 0.5 s gives "tick@50" despite float error.
    Routine Count(float every, int times) {
        for (int i = 0; i < times; ++i) {
            co_await WaitForSeconds{every};
            log.push_back("tick@" + std::to_string(static_cast<int>(Time::time() * 100 + 0.5)));
        }
    }
};

class EngineServices : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override {
        // Input keeps static state that outlives a test, so a touch left live here would show up
        // in the next one.
        Input::Reset();
        Debug::SetConsoleEnabled(true);
    }
    Engine engine;
};

TEST_F(EngineServices, RoutineWaitsGameSecondsAndStopsWhenObjectGoesInactive) {
    auto* go = GameObject::Create("T");
    auto* t = go->AddComponent<Ticker>();
    t->StartCoroutine(t->Count(0.5f, 10), "count");
    // The 0.05 s past the second tick is slack for rounding; a third tick would come at 1.5 s.
    engine.RunFor(1.05f, 0.05f);
    EXPECT_EQ(t->log, (std::vector<std::string>{"tick@50", "tick@100"}));

    // Switching the object back on at once shows that reactivation does not resume a routine ended
    // by deactivation.
    go->SetActive(false);
    go->SetActive(true);
    engine.RunFor(2.0f, 0.05f);
    EXPECT_EQ(t->log.size(), 2u) << "deactivation must end the routine";
}

TEST_F(EngineServices, StartCoroutineOnInactiveObjectIsRefused) {
    auto* go = GameObject::Create("T");
    auto* t = go->AddComponent<Ticker>();
    go->SetActive(false);
    EXPECT_FALSE(t->StartCoroutine(t->Count(0.1f, 1)));
}

TEST_F(EngineServices, InvokeRunsOnGameTimeAndDiesWithTheBehaviour) {
    auto* go = GameObject::Create("T");
    auto* t = go->AddComponent<Ticker>();
    int calls = 0;
    t->InvokeRepeating("beat", [&] { ++calls; }, 0.1f, 0.2f);
    engine.RunFor(0.55f, 0.05f);  // at 0.1, 0.3, 0.5
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(t->IsInvoking("beat"));
    // A surviving repeat would add five beats, from 0.7 s to 1.5 s, during the next second.
    Object::Destroy(go);
    engine.RunFor(1.0f, 0.05f);
    EXPECT_EQ(calls, 3);
}

TEST_F(EngineServices, TransformTweenReachesItsEndAndDiesWithTheTransform) {
    auto* go = GameObject::Create("Mover");
    Tween tw = DOMove(*go->transform(), Vector3(10, 0, 0), 1.0f);
    tw.SetEase(Ease::Linear);
    engine.RunFor(0.5f, 0.05f);
    // At 10 units per second a 0.05 s frame covers 0.5 units, so the tolerance lets the tween be
    // one frame ahead or behind.
    EXPECT_NEAR(go->transform()->position().x, 5.0f, 0.51f);
    // The total of 1.1 s overshoots the one-second tween, which must rest exactly on its end
    // value.
    engine.RunFor(0.6f, 0.05f);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 10.0f);

    auto* other = GameObject::Create("Doomed");
    bool killed = false;
    DOMoveY(*other->transform(), 3.0f, 1.0f).OnKill([&] { killed = true; });
    engine.Step(0.1f);
    Object::DestroyImmediate(other);
    engine.Step(0.1f);
    EXPECT_TRUE(killed);
    // Zero proves that both the finished tween and the killed one have left the manager.
    EXPECT_EQ(engine.tweens().Count(), 0u);
}

TEST_F(EngineServices, InjectedTouchIsSeenByUpdateOfThatFrame) {
    Input::InjectTouch(0, TouchPhase::Began, glm::vec2(10, 20));
    engine.Step(1.0f / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // No new event arrives for the finger, so the touch stays but turns from Began to Stationary.
    engine.Step(1.0f / 60);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

}  // namespace
