// The map camera on a fixed screen of 1000 x 2000 pixels: at the resting size 20 one pixel is
// 0.02 world units and the view is 20 x 40 units. The camera rests where the scene puts it,
// 30 above the surface's foot (home), with its top edge on the test branch's top bound; the
// bounds are x -30..30 and y from home - 90 to home + 20, with a soft zone of 10 beyond them.
#include <cmath>

#include "GameSceneSupport.h"
#include "engine/object/Transform.h"
#include "engine/world/Camera.h"

namespace game_test {
namespace {

using TesselEngine::Input;
using TesselEngine::TouchPhase;
using TesselEngine::Vector3;

class MapCameraTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        StartScene();
        cam = Cam();
        ASSERT_NE(cam, nullptr);
        ASSERT_NE(cam->MapCamera(), nullptr);
        home = cam->originPos().y;
        ASSERT_FLOAT_EQ(home + 20.0f, Mm()->GetMapTopPos(1)->position().y) << "the home view's top is the top bound";
        ASSERT_FLOAT_EQ(cam->originPos().x, 0.0f);
    }
    float X() const { return cam->transform()->position().x; }
    // Above the home view.
    float Y() const { return cam->transform()->position().y - home; }
    float Size() const { return cam->MapCamera()->orthographicSize(); }
    // One finger event, then a frame of `dt` (0: nothing that counts time moves).
    void Finger(TouchPhase phase, float x, float y, float dt = 0.0f, int finger = 0) {
        Input::InjectTouch(finger, phase, {x, y});
        engine->Step(dt);
    }
    // Puts the camera at x and y above home with a scripted move that ends at once.
    void Place(float x, float y) {
        cam->MoveToPosition(Vector3(x, home + y, 0), 0.0f, nullptr);
        engine->Step(0.0f);
        ASSERT_FALSE(cam->pause);
        ASSERT_FLOAT_EQ(X(), x);
        ASSERT_FLOAT_EQ(Y(), y);
    }
    Nq::Game::MapCameraControl* cam = nullptr;
    float home = 0.0f;
};

TEST_F(MapCameraTest, PlacementOnABranchPutsTheCameraAtItsHomeWithTheRestingZoom) {
    Gm()->UnlockMapBranch(1, 3);
    const Vector3 origin = cam->originPos();
    cam->InitCaream(1, 3);
    EXPECT_EQ(cam->transform()->position(), origin + Vector3(400, 0, 0));
    EXPECT_FLOAT_EQ(cam->preDistanceValue(), cam->distance);
    const auto& frame = cam->rangBound();
    EXPECT_FLOAT_EQ(frame.x, 400 - 30 - 10);
    EXPECT_FLOAT_EQ(frame.y, home - 90 - 10);
    EXPECT_FLOAT_EQ(frame.width, 60 + 20);
    EXPECT_FLOAT_EQ(frame.height, 110 + 20);
}

TEST_F(MapCameraTest, DragFollowsTheFingerAndIsDampedInTheSoftZone) {
    struct Case {
        float startX;  // the left screen edge is startX - 10, the left bound -30
        float moved;   // the camera's move for a finger move of 100 pixels (2 units) to the right
    } cases[] = {{0.0f, -2.0f}, {-25.0f, -1.0f}, {-30.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        Place(c.startX, 0.0f);
        Finger(TouchPhase::Began, 500, 1000);
        Finger(TouchPhase::Moved, 600, 1000);
        EXPECT_NEAR(X(), c.startX + c.moved, 1e-4f);
        EXPECT_FLOAT_EQ(Y(), 0.0f);
        Finger(TouchPhase::Ended, 600, 1000);
        Frames(2, 0.0f);
    }
}

TEST_F(MapCameraTest, TheHardFrameIsNeverPassed) {
    Place(-60.0f, 0.0f);  // a scripted move may leave it; the next drag brings it back
    Finger(TouchPhase::Began, 500, 1000);
    Finger(TouchPhase::Moved, 501, 1000);
    EXPECT_NEAR(X() - 10.0f, cam->rangBound().x, 1e-3f);
    for (int i = 0; i < 20; ++i) Finger(TouchPhase::Moved, 600.0f + 100.0f * static_cast<float>(i), 1000);
    EXPECT_GE(X() - 10.0f, cam->rangBound().x - 1e-3f);
}

TEST_F(MapCameraTest, AReleasedDragGlidesWithDecayingStepsAndStops) {
    Finger(TouchPhase::Began, 500, 1000);
    Finger(TouchPhase::Moved, 550, 1000);  // one unit to the right: the camera goes left
    Finger(TouchPhase::Ended, 600, 1000);  // the release's own step, then the first glide
    EXPECT_NEAR(X(), -3.0f, 1e-4f);
    EXPECT_TRUE(cam->isGliding());
    float expected = 0.9f;
    int frames = 0;
    for (; frames < 40 && cam->isGliding(); ++frames) {
        const float before = X();
        Frame(0.0f);
        EXPECT_NEAR(before - X(), expected, 1e-4f) << "frame " << frames;
        expected *= 0.9f;
    }
    EXPECT_EQ(frames, 25);  // 0.9^26 is the first step below 0.07
    const float stopped = X();
    Frames(5, 0.0f);
    EXPECT_FLOAT_EQ(X(), stopped);
}

TEST_F(MapCameraTest, BeyondTheTopTheCameraSpringsBackAndVerticalGlideStops) {
    Place(0.0f, 4.0f);  // the top edge 4 above the top bound
    Finger(TouchPhase::Began, 500, 1000);
    Finger(TouchPhase::Moved, 550, 1025);
    Finger(TouchPhase::Ended, 600, 1050);
    EXPECT_FLOAT_EQ(cam->dragSpeedValue().y, 0.0f);
    EXPECT_GT(cam->dragSpeedValue().x, 0.0f);
    int frames = 0;
    while (Y() > 0.0f && frames < 100) {
        const float y = Y(), x = X();
        Frame(1.0f / 60.0f);
        EXPECT_NEAR(y - Y(), 0.5f, 1e-3f);  // 30 units a second
        EXPECT_LT(X(), x);                  // the horizontal glide goes on
        ++frames;
    }
    EXPECT_GT(frames, 3);
    const float rest = Y();
    Frames(5, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Y(), rest);
}

TEST_F(MapCameraTest, AViewLargerThanTheBoundsIsHeldCentredWithoutSwinging) {
    cam->maxDistance = 80.0f;
    cam->ChangeToDistance(70.0f, 0.0f, nullptr);  // 140 x 70 units over bounds of 110 x 60
    Frame(0.0f);
    Frames(3);
    const float centreY = (50.0f + -60.0f) / 2.0f;
    EXPECT_NEAR(cam->transform()->position().y, centreY, 1e-3f);
    EXPECT_NEAR(X(), 0.0f, 1e-3f);
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_NEAR(cam->transform()->position().y, centreY, 1e-3f);
    }
}

TEST_F(MapCameraTest, PinchingPastTheNearestZoomBouncesBack) {
    Finger(TouchPhase::Began, 400, 1000, 0.0f, 0);
    Finger(TouchPhase::Began, 600, 1000, 0.0f, 1);
    // One wide spread: the target falls to its floor, 3.
    Input::InjectTouch(0, TouchPhase::Moved, {-1000, 1000});
    Input::InjectTouch(1, TouchPhase::Moved, {2000, 1000});
    Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(cam->preDistanceValue(), 3.0f);
    EXPECT_TRUE(cam->isZoomBouncing());
    float lowest = Size();
    for (int i = 0; i < 18; ++i) {
        Frame(1.0f / 60.0f);
        lowest = std::min(lowest, Size());
    }
    EXPECT_LT(lowest, 7.0f);  // the pinch carries on and fades
    Frames(30, 1.0f / 60.0f);
    EXPECT_FALSE(cam->isZoomBouncing());
    EXPECT_FLOAT_EQ(Size(), 7.0f);
    EXPECT_FLOAT_EQ(cam->preDistanceValue(), 7.0f);
    Finger(TouchPhase::Ended, -1000, 1000, 0.0f, 0);
}

TEST_F(MapCameraTest, TheWheelZoomsLikeAPinchButNotOverTheInterface) {
    Input::InjectScroll({0, 2});
    Frame();
    EXPECT_FLOAT_EQ(Size(), 20.0f - 2 * cam->wheelFactor);
    Input::SetPointerOverUIQuery([](int) { return true; });
    Input::InjectScroll({0, -2});
    Frame();
    EXPECT_FLOAT_EQ(Size(), 20.0f - 2 * cam->wheelFactor);
    Input::SetPointerOverUIQuery({});
}

TEST_F(MapCameraTest, AGestureStartedOnTheInterfaceNeitherDragsNorGlides) {
    Finger(TouchPhase::Began, 500, 1000);
    Finger(TouchPhase::Moved, 550, 1000);
    Finger(TouchPhase::Ended, 600, 1000);
    ASSERT_TRUE(cam->isGliding());
    Input::SetPointerOverUIQuery([](int) { return true; });
    Finger(TouchPhase::Began, 500, 1000);
    const float held = X();
    Finger(TouchPhase::Moved, 700, 1000);
    Finger(TouchPhase::Ended, 700, 1000);
    Frames(5, 0.0f);
    EXPECT_FLOAT_EQ(X(), held);
    EXPECT_TRUE(cam->isUIBlocked());
    // A touch that begins on the map takes over: the old glide is gone.
    Input::SetPointerOverUIQuery([](int) { return false; });
    Finger(TouchPhase::Began, 500, 1000);
    EXPECT_FALSE(cam->isGliding());
    Finger(TouchPhase::Moved, 550, 1000);
    EXPECT_NEAR(X(), held - 1.0f, 1e-4f);
    Input::SetPointerOverUIQuery({});
}

TEST_F(MapCameraTest, AScriptedMoveHoldsTheInputUntilBothItsTweensHaveEnded) {
    struct Case {
        float posDuration, disDuration;
    } cases[] = {{0.5f, 0.5f}, {1.0f, 0.2f}, {0.2f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posDuration * 10 + c.disDuration);
        cam->InitCaream(1, 1);
        bool arrived = false;
        cam->MovePositionAndDistance(Vector3(5, home - 10, 99), 13.0f, c.posDuration, c.disDuration,
                                     [&] { arrived = true; });
        EXPECT_TRUE(cam->pause);
        const float longest = std::max(c.posDuration, c.disDuration);
        // Just before the longer tween ends a drag still does nothing.
        engine->RunFor(longest - 0.05f, 1.0f / 60.0f);
        EXPECT_TRUE(cam->pause);
        Finger(TouchPhase::Began, 500, 1000, 1.0f / 60.0f);
        Finger(TouchPhase::Moved, 900, 1000, 1.0f / 60.0f);
        EXPECT_FALSE(cam->isDragging());
        Finger(TouchPhase::Ended, 900, 1000, 1.0f / 60.0f);
        engine->RunFor(0.2f, 1.0f / 60.0f);
        EXPECT_FALSE(cam->pause);
        EXPECT_TRUE(arrived);
        EXPECT_FLOAT_EQ(X(), 5.0f);
        EXPECT_FLOAT_EQ(Y(), -10.0f);
        EXPECT_FLOAT_EQ(cam->transform()->position().z, cam->originPos().z);
        EXPECT_FLOAT_EQ(Size(), 13.0f);
        EXPECT_FLOAT_EQ(cam->distance, 13.0f);
        // The camera stays where the move left it.
        Frames(3);
        EXPECT_FLOAT_EQ(X(), 5.0f);
        cam->ChangeToDistance(20.0f, 0.0f, nullptr);
        Frame(0.0f);
    }
}

TEST_F(MapCameraTest, TheMapCameraCanBeSwitchedOffAndOn) {
    EXPECT_TRUE(cam->IsCameraEnable());
    cam->SetCameraVisiable(false);
    EXPECT_FALSE(cam->IsCameraEnable());
    cam->SetCameraVisiable(true);
    EXPECT_TRUE(cam->IsCameraEnable());
}

}  // namespace
}  // namespace game_test
