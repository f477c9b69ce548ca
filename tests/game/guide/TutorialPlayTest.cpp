// A fresh save with the tutorial on, played only where the finger points: at each open step the
// player presses its UI element through the real UI, taps its scene object in the world, or waits
// out its tip, from the welcome to the first rented room and its upgrade. Each step completes,
// is recorded in the save, and the chapters follow one another as the game reaches them.
#include "game/guide/TutorialPlayFixture.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "rooms/customers/CustomerRandom.h"

namespace guide_test {
namespace {

TEST_F(TutorialPlayTest, TheFingerLeadsAFreshSaveFromTheFirstTapToARentedRoom) {
    ASSERT_EQ(User().GuideValue, 1);
    ASSERT_NE(AddManager(), nullptr);
    StartMain();
    const auto rented = [&] { return Status(1, 1) == UserHouseStatus::UHS_Renting; };
    std::vector<int> followed = PlayAlong([&] { return rented() && User().GuideValue >= 41; }, 3600.0f);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(rented()) << "room 1: " << static_cast<int>(Status(1, 1));
    // The welcome, the hire, the first room's dig, the speed-up and the open room, in order.
    const std::vector<int> firstSteps = {1, 2, 11, 12, 13, 21, 22, 23, 31};
    std::vector<int> mainLine;
    for (int id : followed)
        if (id > 0) mainLine.push_back(id);
    EXPECT_EQ(mainLine, firstSteps);
    EXPECT_EQ(User().GuideValue, 41);
    EXPECT_GE(Ants().CurTotalAntNum(), 1) << "the ant hired at the finger";
    // The progress reaches the save files: a new run reads the chapter and the steps done.
    SaveAndNewRun();
    EXPECT_EQ(User().GuideValue, 41);
    for (int id : firstSteps) EXPECT_TRUE(Done(id)) << id;
}

TEST_F(TutorialPlayTest, TheFingerGoesOnToTheRoomUpgradeAndPublicityAndAFreeBoost) {
    ASSERT_NE(AddManager(), nullptr);
    StartMain();
    std::vector<int> followed = PlayAlong([&] { return User().GuideValue >= 61; }, 7200.0f);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(User().GuideValue, 61) << "the chapter after publicity waits for dust";
    std::vector<int> mainLine;
    for (int id : followed)
        if (id >= 41) mainLine.push_back(id);
    // The upgrade button on the room, the window's price and its close, then publicity.
    EXPECT_EQ(mainLine, (std::vector<int>{41, 43, 45, 46, 51, 52, 54}));
    EXPECT_TRUE(User().isPubblicityActive);
    EXPECT_TRUE(Shown(std::string(kMain) + "Publicity"));
    // The end of step 54 gives the double-profits boost its button.
    EXPECT_TRUE(Shown("UIRoot/UIManager/Container/Left/LeftMenuView(Clone)/BG/Grid/DoubleProfits"));
    EXPECT_FALSE(Shown("UIRoot/UIManager/Container/Center/HouseUpgradeView(Clone)")) << "closed at the finger";
}

// The same fresh save with everything a new player meets switched on (ads ready, chests, the
// saucer and the delivery car, random events, the shop's offers) and the random sources seeded
// as a run with --seed seeds them: for each seed the finger leads on to the chapter of the snack
// stand, which waits for a third room; every step shows its tip and finger, and no chained step
// waits more than a minute. The dust step's room is covered by the coins nobody collected.
class TutorialSeedTest : public TutorialPlayTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        TesselEngine::Random::InitState(static_cast<int>(GetParam()));
        Nq::Game::CustomerRandom::Seed(GetParam());
        TutorialPlayTest::SetUp();
        InstallAds();
    }
};

TEST_P(TutorialSeedTest, TheFingerLeadsOnWithEverythingOnAndNoChainedStepWaitsAMinute) {
    ASSERT_NE(AddManager(), nullptr);
    StartMain();
    std::vector<int> followed = PlayAlong([&] { return User().GuideValue >= 71; }, 7200.0f);
    ASSERT_FALSE(HasFatalFailure());
    std::string list;
    for (int id : followed) list += " " + std::to_string(id);
    std::printf("seed %u: chapter %d, steps followed:%s\n", GetParam(), User().GuideValue, list.c_str());
    std::vector<int> mainLine;
    for (int id : followed)
        if (id > 0) mainLine.push_back(id);
    EXPECT_EQ(mainLine, (std::vector<int>{1, 2, 11, 12, 13, 21, 22, 23, 31, 41, 43, 45, 46, 51, 52, 54, 61}));
    EXPECT_EQ(User().GuideValue, 71) << "the room's dust cleaned at the finger";
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialSeedTest, ::testing::Values(1u, 7u, 2026u));

}  // namespace
}  // namespace guide_test
