// The delivery car and the flying saucer of the packaged branch model, on a stepped clock.
#include "game/visitors/VisitorsSupport.h"

#include "engine/anim/Animator.h"
#include "engine/world/BezierPath.h"

namespace visitors_test {
namespace {

class VehiclesTest : public VisitorsTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use Car() and Ufo()
    // without checking them again.
    void SetUp() override {
        VisitorsTest::SetUp();
        StartWithHost();
        ASSERT_NE(Car(), nullptr);
        ASSERT_NE(Ufo(), nullptr);
    }
    // Frames of 1/60 s until the vehicle is idle (at most `limit` seconds); the speeds seen.
    template <class V>
    std::vector<std::pair<float, float>> Track(V* v, float limit) {
        std::vector<std::pair<float, float>> seen;  // distance, speed
        // Samples are taken after the frame, so the last one belongs to the frame in which the
        // vehicle went idle. A vehicle that is not playing gives an empty list, and the limit ends
        // the loop for one that never stops.
        for (float t = 0.0f; v->IsPlaying() && t < limit; t += 1.0f / 60.0f) {
            Frame();
            seen.emplace_back(v->DistanceTravelled(), v->Speed());
        }
        return seen;
    }
};

TEST_F(VehiclesTest, TheCarDrivesInFastSlowsSlidesAndBrakesToAStopThenIdlesASecondLater) {
    CarManager* car = Car();
    EXPECT_FALSE(car->CarGo()->activeSelf()) << "hidden until it drives";
    car->PlayFromAnimation();
    EXPECT_TRUE(car->IsPlaying());
    EXPECT_TRUE(car->CarGo()->activeSelf());
    const float length = car->FromPath()->length();
    // At 53.75 units the stretch from 20 % of the path to 3 units before its end is 0.8 * 53.75 -
    // 3 = 40 units. A shorter path keeps it below the 40 that the next test names for the
    // slowdown.
    ASSERT_LT(length, 53.75f);
    std::vector<std::pair<float, float>> seen;
    float stopAt = -1.0f, t = 0.0f;
    while (car->IsPlaying() && t < 30.0f) {
        Frame();
        t += 1.0f / 60.0f;
        seen.emplace_back(car->DistanceTravelled(), car->Speed());
        // Set once, on the first frame past the end; the test for a negative value keeps later
        // frames from moving it.
        if (stopAt < 0.0f && car->DistanceTravelled() > length) stopAt = t;
    }
    ASSERT_FALSE(car->IsPlaying());
    ASSERT_GT(stopAt, 0.0f);
    EXPECT_NEAR(t - stopAt, 1.0f, 0.05f) << "braked past the end, idle a second later";
    for (const auto& [dist, speed] : seen) {
        // The first fifth runs at exactly 20 and the stretch up to the last 3 units never above
        // it. The slide after that is checked only through the final sample.
        if (dist < 0.2f * length) {
            EXPECT_FLOAT_EQ(speed, 20.0f) << "at " << dist;
        } else if (dist < length - 3.0f) {
            EXPECT_LE(speed, 20.0f);
        }
    }
    EXPECT_FLOAT_EQ(seen.back().second, 10.0f) << "the slide runs at 10";
    EXPECT_TRUE(car->IsBraking());
    EXPECT_TRUE(car->CarGo()->activeSelf()) << "parked where it stopped";
    // The distance travelled has run past the path, yet the car must stand at the path's end
    // point.
    EXPECT_NEAR(car->CarGo()->transform()->position().x, car->FromPath()->GetPointAtDistance(length).x, 0.01f);
}

TEST_F(VehiclesTest, ALongDriveInPathStillEndsBecauseTheSlowdownHasAFloor) {
    CarManager* car = Car();
    // 200 units: the slowdown alone would stop the car after 40.
    car->FromPath()->SetAnchors({{-248.0f, 41.3f, -3.0f}, {-20.0f, 41.3f, -3.0f}}, false,
                                TesselEngine::BezierPath::Space::World);
    // Makes sure the new anchors took effect, since the test above needs the packaged path to be
    // shorter than 53.75.
    ASSERT_GT(car->FromPath()->length(), 150.0f);
    car->PlayFromAnimation();
    const auto seen = Track(car, 200.0f);
    EXPECT_FALSE(car->IsPlaying()) << "the drive-in ends";
    // Without the floor the speed would sink to zero, the car would never reach the end and
    // IsPlaying() would stay true.
    for (const auto& [dist, speed] : seen) EXPECT_GE(speed, CarManager::kMinDriveInSpeed) << "at " << dist;
}

TEST_F(VehiclesTest, UnloadingTakesItsClipAndARequestMeanwhileIsRefusedWithTheWarning) {
    CarManager* car = Car();
    car->PlayTakeOffAnimation();
    ASSERT_TRUE(car->IsPlaying());
    Run(0.5f);
    car->PlayToAnimation();
    EXPECT_EQ(WarningsContaining("正在播放动画中，请等待动画结束"), 1u);
    Run(0.5f);
    EXPECT_TRUE(car->IsPlaying()) << "1.0 s of 1.034";
    // Brings the total to 1.05 s, just past the clip's 1.034 s.
    Run(0.05f);
    EXPECT_FALSE(car->IsPlaying());
    // Checked once the car is idle, so it also shows that the refused request was not kept for
    // later.
    EXPECT_EQ(car->DistanceTravelled(), 0.0f) << "the refused drive-away never started";
}

TEST_F(VehiclesTest, TheDriveAwayStartsAtFiveSpeedsUpToTenAndHidesTheCar) {
    CarManager* car = Car();
    car->PlayToAnimation();
    const auto seen = Track(car, 60.0f);
    ASSERT_FALSE(car->IsPlaying());
    ASSERT_FALSE(seen.empty());
    // The routine's first pass runs at the request, its second in the first frame.
    EXPECT_NEAR(seen.front().second, 5.0f + 2.0f * 5.0f / 60.0f, 1e-3f);
    float top = 0.0f;
    for (const auto& s : seen) top = std::max(top, s.second);
    EXPECT_FLOAT_EQ(top, 10.0f);
    EXPECT_FALSE(car->CarGo()->activeSelf());
}

TEST_F(VehiclesTest, TheSaucerFliesInAtFortyThenSlowsBetweenTwentyAndFiveAndHovers) {
    UFOManager* ufo = Ufo();
    EXPECT_FALSE(ufo->UFOGo()->activeSelf());
    ufo->PlayFromAnimation();
    EXPECT_TRUE(ufo->UFOGo()->activeSelf());
    ufo->PlayLightDownAnimation();
    EXPECT_EQ(WarningsContaining("正在播放动画中"), 1u) << "no beam while it flies";
    const float length = ufo->FromPath()->length();
    const auto seen = Track(ufo, 30.0f);
    ASSERT_FALSE(ufo->IsPlaying());
    for (const auto& [dist, speed] : seen) {
        if (dist < 0.2f * length) {
            EXPECT_FLOAT_EQ(speed, 40.0f);
        } else if (dist > 0.2f * length + 40.0f / 60.0f) {
            // (The step that crosses 20 % still ran at 40.)
            EXPECT_TRUE(speed >= 5.0f && speed <= 20.0f) << speed;
        }
    }
    EXPECT_TRUE(ufo->UFOGo()->activeSelf()) << "hovering at the end of the path";
    const TesselEngine::Vector3 end = ufo->FromPath()->GetPointAtDistance(length);
    EXPECT_NEAR(glm::length(ufo->UFOGo()->transform()->position() - end), 0.0f, 0.01f);
}

TEST_F(VehiclesTest, TheBeamTakesItsClipsDownAndUpAndShowsWhileItIsDown) {
    struct Case {
        bool down;
        // The order matters: the second case raises the beam that the first has lowered.
        float busy;
    } cases[] = {{true, UFOManager::kLightDownTime}, {false, UFOManager::kLightUpTime}};
    UFOManager* ufo = Ufo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.down ? "down" : "up");
        c.down ? ufo->PlayLightDownAnimation() : ufo->PlayLightUpAnimation();
        // Looks 0.05 s before and 0.05 s after the end of the clip, which pins the busy time to
        // within a tenth of a second.
        Run(c.busy - 0.05f);
        EXPECT_TRUE(ufo->IsPlaying());
        Run(0.1f);
        EXPECT_FALSE(ufo->IsPlaying());
        ASSERT_NE(ufo->BeamGo(), nullptr);
        EXPECT_EQ(ufo->BeamGo()->activeSelf(), c.down);
    }
}

TEST_F(VehiclesTest, TheFlyOutSpeedsUpFromTenToTwentyAndHidesTheSaucer) {
    UFOManager* ufo = Ufo();
    ufo->PlayFromAnimation();
    // Lets the fly-in end first, so that the fly-out is requested from an idle saucer.
    Track(ufo, 30.0f);
    ufo->PlayToAnimation();
    const auto seen = Track(ufo, 30.0f);
    ASSERT_FALSE(seen.empty());
    // Two passes of 5/60 on top of 10 give about 10.167; from there the speed may only hold or
    // rise, up to 20.
    EXPECT_NEAR(seen.front().second, 10.0f + 2.0f * 5.0f / 60.0f, 1e-3f);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].second, seen[i - 1].second);
        EXPECT_LE(seen[i].second, 20.0f);
    }
    EXPECT_FALSE(ufo->UFOGo()->activeSelf());
}

}  // namespace
}  // namespace visitors_test
