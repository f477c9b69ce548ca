// The garden camera on the game scene, on a fixed screen of 1000 x 2000 pixels: at its size of 12
// one pixel is 0.012 world units. The rig moves only sideways inside its band (33 either side of
// its start), glides after a release, springs back from past the band and is sent to points.
#include <cmath>

#include "ProgressSceneSupport.h"
#include "data/records/UserGardenInfo.h"
#include "data/stores/UserGardenData.h"
#include "engine/object/Transform.h"
#include "world/GardenManager.h"
#include "world/camera/GardenCameraControl.h"

namespace game_test {
namespace {

using TesselEngine::Input;
using TesselEngine::TouchPhase;
using TesselEngine::Vector3;

constexpr float kUnitsPerPixel = 24.0f / 2000.0f;

class GardenCameraTest : public ProgressSceneTest {
protected:
    void SetUp() override {
        ProgressSceneTest::SetUp();
        CopyGardenAssets();
        StoreOf<Nq::Game::Data::UserGardenData>().GetInfo(1)->IsUnlock = true;
        StartScene();
        Send(GameMessageDefine::Open_Garden_Scene);
        Frame(0.0f);
        rig = TesselEngine::Object::FindObjectOfType<Nq::Game::GardenManager>()->GardenCamera();
        ASSERT_NE(rig, nullptr);
        ASSERT_TRUE(rig->gameObject()->activeInHierarchy());
        origin = rig->originPos();
        left = origin.x + rig->xMin;
        right = origin.x + rig->xMax;
    }
    float X() const { return rig->transform()->position().x - origin.x; }
    void Finger(TouchPhase phase, float x, float y, float dt = 0.0f) {
        Input::InjectTouch(0, phase, {x, y});
        engine->Step(dt);
    }
    // A flick: down and up again at once, `pixels` to the right; the glide carries the rig on.
    void Flick(float pixels) {
        Finger(TouchPhase::Began, 500, 1000);
        Finger(TouchPhase::Ended, 500 + pixels, 1000);
    }
    // Sends the rig to x (relative to its start) and lets the move end.
    void Place(float x) {
        rig->MoveToPosition(origin + Vector3(x, 0, 0), 0.0f, nullptr);
        Frames(2, 0.0f);
        ASSERT_NEAR(X(), x, 1e-3f);
    }

    Nq::Game::GardenCameraControl* rig = nullptr;
    Vector3 origin{0.0f};
    float left = 0.0f, right = 0.0f;
};

TEST_F(GardenCameraTest, ADragFollowsTheFingerSidewaysOnly) {
    const Vector3 start = rig->transform()->position();
    Finger(TouchPhase::Began, 500, 1000);
    Finger(TouchPhase::Moved, 600, 1300);  // right and up
    EXPECT_NEAR(X(), -100 * kUnitsPerPixel, 1e-4f) << "the garden follows the finger";
    EXPECT_FLOAT_EQ(rig->transform()->position().y, start.y);
    EXPECT_FLOAT_EQ(rig->transform()->position().z, start.z);
    Finger(TouchPhase::Moved, 600, 200);  // straight down: nothing
    EXPECT_NEAR(X(), -100 * kUnitsPerPixel, 1e-4f);
    EXPECT_FLOAT_EQ(rig->transform()->position().y, start.y);
}

TEST_F(GardenCameraTest, AReleasedDragGlidesTenPercentSlowerEachFrameAndStops) {
    Finger(TouchPhase::Began, 500, 1000);
    Finger(TouchPhase::Moved, 550, 1000);
    Finger(TouchPhase::Ended, 600, 1000);  // the release's own step, then the first glide
    EXPECT_TRUE(rig->isGliding());
    float expected = 0.9f * 50 * kUnitsPerPixel;
    int frames = 0;
    for (; frames < 60 && rig->isGliding(); ++frames) {
        const float before = X();
        Frame(0.0f);
        EXPECT_NEAR(before - X(), expected, 1e-4f) << "frame " << frames;
        expected *= 0.9f;
    }
    EXPECT_FALSE(rig->isGliding());
    EXPECT_LT(std::fabs(rig->dragSpeedValue().x), 0.07f);
    const float stopped = X();
    Frames(5, 0.0f);
    EXPECT_FLOAT_EQ(X(), stopped);
}

TEST_F(GardenCameraTest, PastTheBandTheRigSpringsBackAtThirtyUnitsASecond) {
    // A flick near the right edge: the glide carries the rig past it.
    Place(rig->xMax - 0.5f);
    Flick(-250);
    ASSERT_GT(X(), rig->xMax);
    Frame(0.05f);  // the last glide step and the first step back
    EXPECT_FLOAT_EQ(rig->dragSpeedValue().x, 0.0f) << "the spring-back stops the glide";
    int frames = 0;
    while (X() > rig->xMax && frames < 120) {
        const float before = X();
        Frame(0.05f);
        EXPECT_NEAR(before - X(), 1.5f, 1e-3f) << "30 units a second";
        ++frames;
    }
    EXPECT_GT(frames, 2);
    EXPECT_LE(X(), rig->xMax);
    const float back = X();
    Frames(3, 0.05f);
    EXPECT_FLOAT_EQ(X(), back) << "inside the band it rests";
}

TEST_F(GardenCameraTest, FarPastAnEdgeTheRigIsPutBackOnItInOneFrame) {
    Place(rig->xMin);
    Flick(1250);   // 15 units a frame to the left
    Frame(0.02f);  // the glide's last step, then the snap that frame brings
    ASSERT_LT(X(), rig->xMin - rig->rangOutSize);
    Frame(0.02f);
    EXPECT_NEAR(X(), rig->xMin + 30 * 0.02f, 1e-3f) << "back on the edge plus the frame's step";
}

TEST_F(GardenCameraTest, ADragPastAnEdgeIsDampedByHowFarPastItTheRigStandsNow) {
    // Once pulled far out...
    Place(rig->xMin);
    Flick(1250);
    Frame(0.02f);
    ASSERT_LT(X(), rig->xMin - rig->rangOutSize);
    Finger(TouchPhase::Began, 500, 1000);
    Finger(TouchPhase::Moved, 600, 1000);  // that far out a drag moves it no further
    EXPECT_FLOAT_EQ(rig->addSpeedValue(), 0.0f);
    Finger(TouchPhase::Ended, 600, 1000);
    Frames(10, 0.05f);
    ASSERT_GE(X(), rig->xMin);
    ASSERT_GE(rig->outMaxDistanceValue(), rig->rangOutSize);
    // ...a later drag 2 units past the edge is damped by those 2 units, not stopped.
    Place(rig->xMin);
    const float step = 2.0f / kUnitsPerPixel;  // pixels of 2 units
    Finger(TouchPhase::Began, 500, 1000);
    Finger(TouchPhase::Moved, 500 + step, 1000);  // from the edge: 2 units out
    ASSERT_NEAR(X(), rig->xMin - 2.0f, 1e-3f);
    Finger(TouchPhase::Moved, 500 + 2 * step, 1000);  // damped to 80 %, then pulled back by the 2
    EXPECT_NEAR(rig->addSpeedValue(), 0.8f, 1e-4f);
    EXPECT_NEAR(X(), rig->xMin - 1.6f, 1e-3f);
    Finger(TouchPhase::Ended, 500 + 2 * step, 1000);
}

TEST_F(GardenCameraTest, AMoveToAPointStopsAtTheBandsEdge) {
    rig->MoveToPosition(origin + Vector3(100, 40, 5), 0.5f, nullptr);
    Frame(0.25f);
    EXPECT_TRUE(rig->isMoving());
    EXPECT_GT(X(), 0.0f);
    Finger(TouchPhase::Began, 500, 1000);  // fingers wait for the move
    Finger(TouchPhase::Moved, 900, 1000, 0.3f);
    Finger(TouchPhase::Ended, 900, 1000);
    Frames(2);
    EXPECT_FALSE(rig->isMoving());
    EXPECT_NEAR(X(), rig->xMax, 1e-3f);
    EXPECT_FLOAT_EQ(rig->transform()->position().y, origin.y);
    EXPECT_FLOAT_EQ(rig->transform()->position().z, origin.z);
    Frames(3);
    EXPECT_NEAR(X(), rig->xMax, 1e-3f) << "it stays where the move ended";
}

TEST_F(GardenCameraTest, AGestureThatStartsOnTheInterfaceIsIgnoredUntilTheNextPress) {
    Input::SetPointerOverUIQuery([](int) { return true; });
    Place(5.0f);
    Finger(TouchPhase::Began, 500, 1000);
    Finger(TouchPhase::Moved, 800, 1000);
    Finger(TouchPhase::Ended, 800, 1000);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    EXPECT_TRUE(rig->isUIBlocked());
    Input::SetPointerOverUIQuery({});
    Frames(3);
    EXPECT_NEAR(X(), 5.0f, 1e-4f) << "frozen until a press outside the interface";
    Finger(TouchPhase::Began, 500, 1000);
    Finger(TouchPhase::Moved, 600, 1000);
    EXPECT_NEAR(X(), 5.0f - 100 * kUnitsPerPixel, 1e-4f);
}

}  // namespace
}  // namespace game_test
