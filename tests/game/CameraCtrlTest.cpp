// The touch camera on a stepped engine: a swipe moves it 6 units along its main direction in 1 s
// (a second swipe stops the first move where it is), a tap moves nothing, and a two-finger
// pinch changes the field of view by its rate each frame both fingers move.
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/Engine.h"
#include "engine/loop/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/world/Camera.h"
#include "world/camera/CameraCtrl.h"

namespace {

using TesselEngine::Input;
using TesselEngine::TouchPhase;
using TesselEngine::Vector3;

class CameraCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        TesselEngine::Screen::SetResolution(1000, 2000);
        engine = std::make_unique<TesselEngine::Engine>();
        TesselEngine::GameObject* go = TesselEngine::GameObject::Create("TouchCamera");
        go->transform()->SetPosition(Vector3(1, 2, -10));
        cam = go->AddComponent<TesselEngine::Camera>();
        cam->SetOrthographic(false);
        cam->SetFieldOfView(60.0f);
        ctrl = go->AddComponent<CameraCtrl>();
        engine->Step(0.0f);
    }
    void TearDown() override {
        engine.reset();
        Input::Reset();
        TesselEngine::Screen::Reset();
    }
    Vector3 Pos() const { return ctrl->transform()->position(); }
    void Touch(int finger, TouchPhase phase, float x, float y) { Input::InjectTouch(finger, phase, {x, y}); }
    // A swipe by (dx, dy) pixels (y up, as the screen counts), then a frame.
    void Swipe(float dx, float dy) {
        Touch(0, TouchPhase::Began, 500, 1000);
        engine->Step(0.0f);
        Touch(0, TouchPhase::Ended, 500 + dx, 1000 + dy);
        engine->Step(0.0f);
    }

    std::unique_ptr<TesselEngine::Engine> engine;
    TesselEngine::Camera* cam = nullptr;
    CameraCtrl* ctrl = nullptr;
};

TEST_F(CameraCtrlTest, ASwipeMovesSixUnitsAlongItsMainDirectionInOneSecond) {
    struct Case {
        float dx, dy;
        Vector3 moved;
    } cases[] = {{100, 30, {6, 0, 0}}, {-100, 30, {-6, 0, 0}}, {10, 50, {0, -6, 0}}, {10, -50, {0, 6, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const Vector3 start = Pos();
        Swipe(c.dx, c.dy);
        engine->RunFor(0.5f, 1.0f / 60.0f);
        EXPECT_TRUE(ctrl->isMoving());
        engine->RunFor(0.6f, 1.0f / 60.0f);
        EXPECT_FALSE(ctrl->isMoving());
        EXPECT_NEAR(Pos().x, start.x + c.moved.x, 1e-4f);
        EXPECT_NEAR(Pos().y, start.y + c.moved.y, 1e-4f);
        EXPECT_FLOAT_EQ(Pos().z, start.z);
    }
}

TEST_F(CameraCtrlTest, ATapMovesNothing) {
    const Vector3 start = Pos();
    for (float d : {0.0f, 0.7f}) {
        Swipe(d, 0.0f);
        engine->RunFor(1.2f, 1.0f / 60.0f);
        EXPECT_EQ(Pos(), start);
    }
}

TEST_F(CameraCtrlTest, ASecondSwipeStopsTheRunningMoveWhereItIsAndMovesOnFromThere) {
    const Vector3 start = Pos();
    Swipe(100, 0);
    engine->RunFor(0.5f, 1.0f / 60.0f);
    const float partway = Pos().x;
    ASSERT_GT(partway, start.x);
    ASSERT_LT(partway, start.x + 6);
    Swipe(100, 0);
    engine->RunFor(1.2f, 1.0f / 60.0f);
    EXPECT_NEAR(Pos().x, partway + 6, 1e-3f);
}

TEST_F(CameraCtrlTest, APinchStepsTheFieldOfViewEachFrameBothFingersMove) {
    Touch(0, TouchPhase::Began, 400, 1000);
    Touch(1, TouchPhase::Began, 600, 1000);
    engine->Step(0.0f);
    // The first frame compares with no earlier pair (the origin), so fingers apart spread.
    Touch(0, TouchPhase::Moved, 390, 1000);
    Touch(1, TouchPhase::Moved, 610, 1000);
    engine->Step(0.0f);
    EXPECT_NEAR(cam->fieldOfView(), 60.3f, 1e-4f);
    // Keeping their distance while moving: not a spread, so the view narrows.
    for (int i = 1; i <= 3; ++i) {
        Touch(0, TouchPhase::Moved, 390 + 10.0f * i, 1000);
        Touch(1, TouchPhase::Moved, 610 + 10.0f * i, 1000);
        engine->Step(0.0f);
    }
    EXPECT_NEAR(cam->fieldOfView(), 60.3f - 0.9f, 1e-4f);
    // Only one finger moving: nothing.
    Touch(0, TouchPhase::Stationary, 420, 1000);
    Touch(1, TouchPhase::Moved, 700, 1000);
    engine->Step(0.0f);
    EXPECT_NEAR(cam->fieldOfView(), 59.4f, 1e-4f);
}

}  // namespace
