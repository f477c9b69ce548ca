// The debug panel of the game scene: absent without the debug switch, and with it every
// control pressed as a developer presses it, its keyboard shortcuts and its click probe.
#include <algorithm>
#include <string>
#include <vector>

#include "SideFixture.h"
#include "ants/AntManager.h"
#include "core/app/GameConfig.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/SpecialAntInfo.h"
#include "data/records/UserAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/stores/UserAllAntData.h"
#include "engine/base/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "screens/debug/GameTestView.h"
#include "screens/debug/ShowFPS.h"

namespace side_test {
namespace {

using NQ::Core::Num::IdleNum;
// The path ends in a slash so that a control's name can be appended to it directly. Checks on the
// panel object itself write its path out without the slash.
constexpr const char* kPanel = "UIRoot/GameTestView/DebugInfoView/";

// Tests that need the panel go through StartDebug, then Type into its fields and Press its
// buttons, and read the result from the game's own stores or from the recorded messages. Tests of
// a normal run call StartScene themselves and leave the switch off.
class DebugPanelTest : public SideTest {
protected:
    // IsDebug is static and outlives the test, so it is put back here. Left on, it would fail the
    // tests that need a scene without the panel, the first of which asserts the switch is off
    // before it starts.
    void TearDown() override {
        GameConfig::IsDebug = false;
        SideTest::TearDown();
    }
    // A debug run's scene with the panel open.
    void StartDebug() {
        // The switch goes on before the scene starts: a scene started without it has no
        // GameTestView at all, so there would be no button to click.
        GameConfig::IsDebug = true;
        StartScene();
        Frames(2);
        // The panel starts closed with only its opening button on show. The ASSERT macros leave
        // just this helper when they fail, so the test body still runs on to its next line.
        ASSERT_TRUE(Shown("UIRoot/GameTestView/Btn_ShowDebug"));
        EXPECT_FALSE(Shown("UIRoot/GameTestView/DebugInfoView"));
        ASSERT_TRUE(Click("UIRoot/GameTestView/Btn_ShowDebug"));
        ASSERT_TRUE(Shown("UIRoot/GameTestView/DebugInfoView"));
    }
    // Replaces the field's whole text at once, so nothing has to be cleared between two uses. It
    // returns void because ASSERT_NE leaves the function with a plain return. The field must name
    // an object that carries an InputField; only the object itself is checked.
    static void Type(const std::string& field, const std::string& text) {
        auto* g = TesselEngine::GameObject::Find(std::string(kPanel) + field);
        ASSERT_NE(g, nullptr) << field;
        g->GetComponent<TesselEngine::InputField>()->SetText(text);
    }
    // Hands back the result of Click, so that a test can stop at a control that could not be
    // pressed.
    bool Press(const std::string& control) { return Click(std::string(kPanel) + control); }
    // A reference into the live store, so what a test changes here is what the panel works on. The
    // record under key 1 must exist, as the pointer is followed unchecked.
    static UserAntInfos& MapAnts() { return *StoreOf<UserAllAntData>().GetInfo(1); }
    // Can be null when the map has no ant record for branch 1 yet, so tests that write to it add
    // one first.
    static UserAntInfo* BranchAnts() { return MapAnts().GetAntInfoByBanchId(1); }
};

TEST_F(DebugPanelTest, WithoutTheSwitchThePanelIsAbsentAndTheFrameRateGoneButItsTargetSet) {
    ASSERT_FALSE(GameConfig::IsDebug);
    // A value the scene would not leave by chance: finding 60 afterwards proves that starting the
    // scene set the rate, even though no ShowFPS object exists to do it.
    TesselEngine::Application::SetTargetFrameRate(-1);
    StartScene();
    Frames(3);
    EXPECT_FALSE(Shown("GameTestView"));
    EXPECT_FALSE(Shown("UIRoot/GameTestView"));
    EXPECT_FALSE(Shown("UIRoot/GameTestView/Btn_ShowDebug"));
    EXPECT_EQ(TesselEngine::Object::FindObjectOfType<GameTestView>(), nullptr);
    EXPECT_EQ(TesselEngine::Object::FindObjectOfType<ShowFPS>(), nullptr);
    EXPECT_EQ(TextAt("UIRoot/ShowFPS/FPS"), "");
    EXPECT_EQ(TesselEngine::Application::targetFrameRate(), 60);
}

TEST_F(DebugPanelTest, WithTheSwitchTheFrameRateShowsAndThePanelOpensAndCloses) {
    StartDebug();
    // Gives the frame counter a second of frames to measure before its text is read.
    Run(1.0f);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The number after it depends on the run and is left open.
    EXPECT_EQ(TextAt("UIRoot/ShowFPS/FPS").rfind("FPS: ", 0), 0u);
    ASSERT_TRUE(Press("Btn_CloseDebug"));
    EXPECT_FALSE(Shown("UIRoot/GameTestView/DebugInfoView"));
}

TEST_F(DebugPanelTest, GoldIsCountTimesAThousandToTheUnitWithinTheNamedUnits) {
    StartDebug();
    // Each row holds the two texts as typed, the gold they should add and whether an update
    // message should go out. The unit is a power of 1000, so 1500 at unit 1 is 1.5 at unit 2,
    // which still has a name. 7000 at unit 108 becomes 7 at unit 109, which has none, and is
    // refused just like typing 109.
    const struct {
        const char* count;
        const char* unit;
        IdleNum added;
        bool posted;
    } cases[] = {
        {"5", "2", IdleNum(5, 2), true},                                         // 5 000 000
        {"0", "2", IdleNum::zero, false},      {"5", "", IdleNum::zero, false},  // the toast asks for both
        {"-", "1", IdleNum::zero, false},      {"5", "-1", IdleNum::zero, false},
        {"7", "108", IdleNum(7, 108), true},    // the last unit with a name
        {"7", "109", IdleNum::zero, false},     // beyond the names: refused
        {"7000", "108", IdleNum::zero, false},  // carries past them
        {"1500", "1", IdleNum(1500, 1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " x 1000^" + c.unit);
        // Every row starts again from 3 gold, so no row depends on the one before, and a refused
        // row must leave exactly 3.
        SetGold(IdleNum(3));
        // The recorder keeps counting across the rows, so only the difference matters. It is read
        // after SetGold so that setting up the row cannot be taken for a message of the button.
        const size_t before = rec->Count(GameMessageDefine::Update_User_Res_Gold);
        Type("Input_GoldNum", c.count);
        Type("Input_GoldType", c.unit);
        ASSERT_TRUE(Press("Btn_AddGold"));
        EXPECT_EQ(Gold(), IdleNum(3) + c.added);
        EXPECT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Gold), before + (c.posted ? 1 : 0));
    }
}

// The starting values 1, 2, 3 and the additions 10, 20, 30 all differ, so a button wired to the
// wrong record or field gives a sum other than 11, 22 or 33.
TEST_F(DebugPanelTest, MedalsDiamondsAndBooksAreAddedToTheirRecords) {
    StartDebug();
    Res().MedalNum = 1;
    Res().Diamond = 2;
    // The books are kept in the branch's ant record, which may not exist yet. It is made here for
    // branch 1, or the next line would follow a null pointer.
    if (!BranchAnts()) MapAnts().UserAntInfo_List.push_back(std::make_shared<UserAntInfo>(1, 1));
    BranchAnts()->CurBookNum = 3;
    Type("Input_MedalNum", "10");
    Type("Input_DiamondNum", "20");
    Type("Input_BookNum", "30");
    ASSERT_TRUE(Press("Btn_AddMedal"));
    ASSERT_TRUE(Press("Btn_AddDiamond"));
    ASSERT_TRUE(Press("Btn_AddBook"));
    EXPECT_EQ(Res().MedalNum, 11);
    EXPECT_EQ(Res().Diamond, 22);
    EXPECT_EQ(BranchAnts()->CurBookNum, 33);
    // One press sends one message. Both counts are checked before the empty and zero entries below
    // are tried.
    EXPECT_EQ(calls->Of(GameMessageDefine::Update_User_Res_Medal).size(), 1u);
    EXPECT_EQ(rec->Count(GameMessageDefine::Update_User_Res_Diamond), 1u);
    // Empty and zero counts add nothing.
    Type("Input_MedalNum", "");
    Type("Input_DiamondNum", "0");
    ASSERT_TRUE(Press("Btn_AddMedal"));
    ASSERT_TRUE(Press("Btn_AddDiamond"));
    EXPECT_EQ(Res().MedalNum, 11);
    EXPECT_EQ(Res().Diamond, 22);
}

// Presses the single unlock first, then the one for all rooms, then the single one again with
// nothing left to open.
TEST_F(DebugPanelTest, BuildAllOpensEveryLockedRoomOfTheBranchAndNoOther) {
    StartDebug();
    // Counts the branch's rooms that are in one given state; null entries in the list are passed
    // over.
    auto status = [&](int branch, UserHouseStatus s) {
        int n = 0;
        for (const auto& h : Houses().UserHouseInfo_List)
            if (h && h->BranchId == branch && h->HouseStatus == s) ++n;
        return n;
    };
    // Counts opened rooms by level instead of state: a room that has not been opened has a level
    // below 0, and level 0 already counts as open.
    auto opened = [&](int branch) {
        int n = 0;
        for (const auto& h : Houses().UserHouseInfo_List)
            if (h && h->BranchId == branch && static_cast<int>(h->CurHouseLevel) >= 0) ++n;
        return n;
    };
    // Some rooms may be open from the start, so later checks compare with these counts and not
    // with fixed numbers.
    const int before = opened(1);
    const int otherBefore = opened(2);
    // Despite its name, UHS_UnLock is the state of rooms still waiting to be opened: some must be
    // in it here, and none may be after the button for all rooms.
    ASSERT_GT(status(1, UserHouseStatus::UHS_UnLock), 0);
    ASSERT_TRUE(Press("Btn_UnlockNextHouse"));
    EXPECT_EQ(opened(1), before + 1);
    EXPECT_EQ(rec->Count(GameMessageDefine::Unlock_One_House), 1u);
    ASSERT_TRUE(Press("Btn_UnlockAllHouse"));
    EXPECT_EQ(status(1, UserHouseStatus::UHS_UnLock), 0);
    // The single press accounts for one room, so a greater count shows that the second button
    // opened at least one more.
    EXPECT_GT(opened(1), before + 1);
    EXPECT_EQ(opened(2), otherBefore);
    // Nothing left: a toast, nothing posted.
    const size_t asked = rec->Count(GameMessageDefine::Unlock_One_House);
    ASSERT_TRUE(Press("Btn_UnlockNextHouse"));
    EXPECT_EQ(rec->Count(GameMessageDefine::Unlock_One_House), asked);
}

// Follows one list through both buttons: adding puts new ants behind the old ones, while updating
// first drops the ants below the chosen level.
TEST_F(DebugPanelTest, AntsAreAddedAtTheChosenLevelOrReplaceLowerOnes) {
    StartDebug();
    // Emptied and refilled with levels 1, 1 and 4, so that the exact sizes below hold whatever
    // ants the scene started with.
    MapAnts().CurTotalAntInfoList.clear();
    for (int lv : {1, 1, 4})
        MapAnts().CurTotalAntInfoList.push_back(std::make_shared<NormalAntInfo>(1, lv, AntType::Normal));
    auto* level =
        TesselEngine::GameObject::Find(std::string(kPanel) + "Dp_AntLv")->GetComponent<TesselEngine::Dropdown>();
    // The dropdown counts from 0 and its first entry is level 1, so the index is one less than the
    // level.
    level->SetValue(2);  // level 3
    Type("Input_AntNum", "2");
    ASSERT_TRUE(Press("Btn_AddAnt"));
    // Three ants plus two new ones. The new ones are appended, so the last in the list has the
    // chosen level.
    ASSERT_EQ(MapAnts().CurTotalAntInfoList.size(), 5u);
    EXPECT_EQ(MapAnts().CurTotalAntInfoList.back()->AntLv, 3);
    // The message goes out once for the press, not once for each of the two ants.
    EXPECT_EQ(calls->Of(GameMessageDefine::Merge_Ant_Over_Msg).size(), 1u);
    Type("Input_AntNum", "3");
    // The list goes from levels 1, 1, 4, 3, 3 to one ant of level 4 and five of level 3. Ants
    // already at level 3 are kept, since only lower ones are replaced: 5 - 2 + 3 = 6.
    ASSERT_TRUE(Press("Btn_UpdAnt"));
    // The two level-1 ants went (only they were lower), three new ones came.
    ASSERT_EQ(MapAnts().CurTotalAntInfoList.size(), 6u);
    int lower = 0;
    for (const auto& a : MapAnts().CurTotalAntInfoList) lower += a->AntLv < 3 ? 1 : 0;
    EXPECT_EQ(lower, 0);
    Type("Input_AntNum", "");
    // With the number field empty the button can still be pressed, but it adds nothing.
    ASSERT_TRUE(Press("Btn_AddAnt"));
    EXPECT_EQ(MapAnts().CurTotalAntInfoList.size(), 6u);
}

TEST_F(DebugPanelTest, ASpecialAntGroupIsCalledOnlyWhileTheBranchHasNoneOfItsKind) {
    StartDebug();
    // The test adds a special group to this record further down, so it has to exist.
    if (!BranchAnts()) MapAnts().UserAntInfo_List.push_back(std::make_shared<UserAntInfo>(1, 1));
    ASSERT_TRUE(Press("Btn_AntTeam"));
    ASSERT_EQ(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N).size(), 1u);
    // The message carries a dictionary whose values are each a std::any as well. any_cast needs
    // the exact type and throws on another, so these lines also check the types the receiver
    // relies on.
    const PlayerprefsDic team =
        std::any_cast<PlayerprefsDic>(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N)[0].obj);
    EXPECT_EQ(std::any_cast<AntType>(team.at("ANT_TYPE")), AntType::AntTeam);
    EXPECT_EQ(std::any_cast<int>(team.at("ANT_NUM")), Param("super_ants1_num"));
    EXPECT_EQ(std::any_cast<int>(team.at("EFFECT_TIME")), 80);
    // The ant manager keeps the group: a second call is refused.
    auto group = std::make_shared<SpecialAntInfo>();
    group->AntType = AntType::AntTeam;
    BranchAnts()->SpecialAntInfo_List.push_back(group);
    ASSERT_TRUE(Press("Btn_AntTeam"));
    // Still one message: the panel found a group of the same kind in SpecialAntInfo_List and did
    // not post.
    EXPECT_EQ(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N).size(), 1u);
    // A stored AntTeam holds back its own kind only, so the super ant is still called and its
    // message is the second one.
    ASSERT_TRUE(Press("Btn_SuperAnt"));
    ASSERT_EQ(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N).size(), 2u);
    const PlayerprefsDic car =
        std::any_cast<PlayerprefsDic>(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N)[1].obj);
    EXPECT_EQ(std::any_cast<AntType>(car.at("ANT_TYPE")), AntType::SuperAnt);
    // The button sends 5 here, while the keyboard shortcut for the same ant sends 10, as the key
    // test below checks.
    EXPECT_EQ(std::any_cast<int>(car.at("DIG_ONCE_NUM")), 5);
}

// Each toggle is pressed and its effect read where the game keeps it. The ones that can be undone
// are pressed again to see the old state return.
TEST_F(DebugPanelTest, TheTogglesSkipTheTutorialSpeedTheAntsWidenTheCameraAndLockTheTypeChoice) {
    StartDebug();
    ASSERT_TRUE(Press("Tog_SkipGuide"));
    EXPECT_TRUE(Player().isEndGuide);
    auto* ants = TesselEngine::Object::FindObjectOfType<Nq::Game::AntManager>();
    ASSERT_NE(ants, nullptr);
    ASSERT_TRUE(Press("Tog_AddSpeed"));
    // The flag is cleared by hand to tell a toggle that keeps setting it from one that set it only
    // once. While the toggle is on, the flag is back within two frames; once it is off, the
    // cleared flag stays cleared.
    ants->isAddSpeed = false;
    Frames(2);
    EXPECT_TRUE(ants->isAddSpeed);
    ASSERT_TRUE(Press("Tog_AddSpeed"));
    ants->isAddSpeed = false;
    Frames(2);
    EXPECT_FALSE(ants->isAddSpeed);
    ASSERT_TRUE(Press("Tog_CameraSacle"));
    EXPECT_EQ(Cam()->maxDistance, 50.0f);
    ASSERT_TRUE(Press("Tog_CameraSacle"));
    // The second press brings back 13, the limit without the toggle.
    EXPECT_EQ(Cam()->maxDistance, 13.0f);
    ASSERT_TRUE(Press("Tog_RandomHouseType"));
    auto* types =
        TesselEngine::GameObject::Find(std::string(kPanel) + "Drop_HouseType")->GetComponent<TesselEngine::Dropdown>();
    // While the type is picked at random, choosing one by hand is blocked, so the dropdown must
    // not react.
    EXPECT_FALSE(types->interactable());
    // Hiding the UI closes the panel too, so it has to be opened again before its label can be
    // read and the button pressed a second time.
    ASSERT_TRUE(Press("Btn_HideOrShowUI"));
    EXPECT_FALSE(Shown("UIRoot/GameTestView/DebugInfoView"));
    ASSERT_TRUE(Click("UIRoot/GameTestView/Btn_ShowDebug"));
    // The label names what the next press will do, so it offers to show the UI while that is
    // hidden. That next press leaves the panel open.
    EXPECT_EQ(TextAt(std::string(kPanel) + "Btn_HideOrShowUI/Txt_HideOrShow"), "显示UI");
    ASSERT_TRUE(Press("Btn_HideOrShowUI"));
    EXPECT_TRUE(Shown("UIRoot/GameTestView/DebugInfoView"));
    EXPECT_EQ(TextAt(std::string(kPanel) + "Btn_HideOrShowUI/Txt_HideOrShow"), "隐藏UI");
}

TEST_F(DebugPanelTest, KeysACallAnAntTeamAndBASuperAntToBranchOneOnlyInADebugRun) {
    using TesselEngine::Input;
    using TesselEngine::KeyCode;
    // Holds the key for one frame and gives its release a frame of its own, so each call is one
    // complete press and no key is still down when the next begins.
    const auto press = [this](KeyCode key) {
        Input::InjectKey(key, true);
        Frames(1);
        Input::InjectKey(key, false);
        Frames(1);
    };
    StartDebug();
    press(KeyCode::A);
    press(KeyCode::C);  // not a shortcut
    press(KeyCode::B);
    const auto posted = calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N);
    // Three keys were pressed and exactly two messages came, so C posted nothing. The order is
    // that of the presses: the team first, then the super ant.
    ASSERT_EQ(posted.size(), 2u);
    const auto team = std::any_cast<PlayerprefsDic>(posted[0].obj);
    // The first argument is the branch that the ants are sent to.
    EXPECT_EQ(posted[0].arg1, 1);
    EXPECT_EQ(std::any_cast<AntType>(team.at("ANT_TYPE")), AntType::AntTeam);
    EXPECT_EQ(std::any_cast<int>(team.at("ANT_NUM")), Param("super_ants1_num"));
    EXPECT_EQ(std::any_cast<int>(team.at("EFFECT_TIME")), 80);
    EXPECT_EQ(std::any_cast<int>(team.at("DIG_ONCE_NUM")), 0);
    const auto super = std::any_cast<PlayerprefsDic>(posted[1].obj);
    EXPECT_EQ(posted[1].arg1, 1);
    EXPECT_EQ(std::any_cast<AntType>(super.at("ANT_TYPE")), AntType::SuperAnt);
    EXPECT_EQ(std::any_cast<int>(super.at("ANT_NUM")), 1);
    EXPECT_EQ(std::any_cast<int>(super.at("DIG_ONCE_NUM")), 10);
    EXPECT_EQ(std::any_cast<int>(super.at("EFFECT_TIME")), 1);
}

TEST_F(DebugPanelTest, WithoutTheSwitchTheKeysDoNothing) {
    // Started without StartDebug, so the switch is still off. The same key A posts a message in
    // the test above.
    StartScene();
    Frames(2);
    TesselEngine::Input::InjectKey(TesselEngine::KeyCode::A, true);
    Frames(2);
    EXPECT_TRUE(calls->Of(GameMessageDefine::Appera_Special_Type_Ant_N).empty());
}

TEST_F(DebugPanelTest, AClickOnTheDebugButtonLogsWhetherTheHireButtonWasSelectedWhenItWasEnabled) {
    std::vector<std::string> lines;
    // Gathers each line logged by any part of the game, so the checks look for texts that are
    // exactly "False" or "True". It is added before StartDebug because the click in there already
    // logs one.
    const int listener = TesselEngine::Debug::AddLogListener(
        [&lines](const std::string& text, const std::string&, TesselEngine::LogKind) { lines.push_back(text); });
    StartDebug();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "False"), lines.end()) << "nothing was selected";
    auto* probe = TesselEngine::GameObject::Find("UIRoot/GameTestView/Btn_ShowDebug");
    ASSERT_NE(probe, nullptr);
    TesselEngine::GameObject* hire = TesselEngine::GameObject::Create("Hire");
    TesselEngine::EventSystem::current()->SetSelectedGameObject(hire);
    // The button notes the selection at the moment it is enabled, so it is switched off and on
    // again while the object is selected.
    probe->SetActive(false);
    probe->SetActive(true);
    // The selection is removed before the click, so a "True" can only come from what was noted
    // earlier. A probe that looked at the time of the click would log "False".
    TesselEngine::EventSystem::current()->SetSelectedGameObject(nullptr);
    // Drops the lines from the start of the scene, so that the count below covers this click
    // alone.
    lines.clear();
    ASSERT_TRUE(Click("UIRoot/GameTestView/Btn_ShowDebug"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "True"), 1);
    TesselEngine::Debug::RemoveLogListener(listener);
}

}  // namespace
}  // namespace side_test
