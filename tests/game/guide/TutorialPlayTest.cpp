// A fresh save with the tutorial on, played only where the finger points: at each open step the
// player presses its UI element through the real UI, taps its scene object in the world, or waits
// out its tip, from the welcome to the first rented room and its upgrade. Each step completes,
// is recorded in the save, and the chapters follow one another as the game reaches them.
#include "game/guide/TutorialPlayFixture.h"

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

}  // namespace
}  // namespace guide_test
