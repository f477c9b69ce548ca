// Medals on the game scene: every milestone message adds its source's medals (news tip, -3002),
// and each gain unlocks the skills and room types of the shown map and the waiter ants of the
// shown branch whose thresholds it reaches, announcing skills and waiter ants through the pop-up
// queue. Thresholds of the packaged tables: skills 10 (sawing), 30, 60, 100; branch 1's waiter ants
// 8, 20, 40, branch 2's 100, 120, 140.
#include <algorithm>

#include "ProgressSceneSupport.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserResData.h"
#include "data/tables/HouseTypeData.h"
#include "screens/main/NewsTipManager.h"
#include "world/MedalGetManager.h"

namespace game_test {
namespace {

using namespace Nq::Game::Data;
using Nq::Game::MedalGetManager;
using D = GameMessageDefine;

// Fixture on a started scene with the manager found in it. Recorded messages and tip counters are
// emptied last, so nothing from the start-up shows in a test's checks.
class MedalGetManagerTest : public ProgressSceneTest {
protected:
    void SetUp() override {
        ProgressSceneTest::SetUp();
        StartScene();
        medals = TesselEngine::Object::FindObjectOfType<MedalGetManager>();
        ASSERT_NE(medals, nullptr);
        // The starting skills of map 1, and the basic one, which needs no medals.
        Ants()->UnlockSkill_List.insert(Ants()->UnlockSkill_List.begin(), AntSkillType::AntSkillType_PT);
        tip = Nq::Game::UI::NewsTipManager::Instance();
        tip->shownCount = 0;
        tip->lastAddNum = 0;
        heard->seen.clear();
    }
    std::shared_ptr<UserAntInfos> Ants() { return StoreOf<UserAllAntData>().GetInfo(1); }
    // Returns a reference into the live record, so a test can set the total directly. That posts
    // no message and judges no threshold; AddMedal or an explicit judging call has to follow.
    int& Medals() { return StoreOf<UserResData>().GetInfo(-1)->MedalNum; }
    // Searches the branch's waiter list by type; the branch must already have its record. A
    // missing type fails the test but still returns a static dummy, so the caller's expression
    // stays valid.
    WaiterAntInfo& Waiter(int branch, WaiterAntType type) {
        for (const auto& w : Ants()->GetAntInfoByBanchId(branch)->WaiterAntInfo_List)
            if (w->WaiterAntType == type) return *w;
        ADD_FAILURE() << "no waiter " << static_cast<int>(type);
        static WaiterAntInfo none;
        return none;
    }
    // Collects the announced skills in the order they were posted. The pointer form of any_cast
    // skips a message with another payload instead of throwing.
    std::vector<AntSkillType> SkillsAnnounced() const {
        std::vector<AntSkillType> out;
        for (const Posted& h : heard->Of(D::Unlock_One_Ant_Skill))
            if (const auto* s = std::any_cast<AntSkillType>(&h.obj)) out.push_back(*s);
        return out;
    }
    static bool Holds(const std::vector<AntSkillType>& list, AntSkillType s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    }

    MedalGetManager* medals = nullptr;
    Nq::Game::UI::NewsTipManager* tip = nullptr;
};

TEST_F(MedalGetManagerTest, EveryMilestoneAddsItsSourcesMedals) {
    // The merged ant's record travels in the message's obj, and its level decides the gain: level
    // 2 gives 1 and level 7 gives 6, one less than the level. Level 1 gives nothing.
    auto merged = [](int level) { return std::any(std::make_shared<NormalAntInfo>(1, level, AntType::Normal)); };
    struct Case {
        const char* what;
        // For End_Build_House arg2 is the room's id, which tells a normal room (20, worth 2) from
        // a special one (21, worth 5).
        int id, arg2;
        std::any obj;
        int added;
    } cases[] = {
        {"a normal room built", D::End_Build_House, 20, {}, 2},
        {"a special room built", D::End_Build_House, 21, {}, 5},
        {"an ant hired", D::Add_One_Ant, 0, {}, 1},
        {"a room upgraded", D::Upgrade_One_House_Success, 3, {}, 1},
        {"a level-2 ant merged", D::Merge_One_High_Level_Ant, 0, merged(2), 1},
        {"a level-7 ant merged", D::Merge_One_High_Level_Ant, 0, merged(7), 6},
        {"a level-1 merge", D::Merge_One_High_Level_Ant, 0, merged(1), 0},
        {"a level-8 merge has no source", D::Merge_One_High_Level_Ant, 0, merged(8), 0},
        {"a merge without its ant", D::Merge_One_High_Level_Ant, 0, {}, 0},
        {"a waiter ant trained", D::Upgrade_Once_Waiter_Ant, 0, {}, 2},
        {"a customer kind upgraded", D::Upgrade_Once_Branch_Animal, 0, {}, 1},
        {"a garden item bought", D::Garden_Buy_New_Item, 1, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from zero. The largest gain is 6, below the lowest threshold of
        // 8, so no unlock mixes into the checks.
        Medals() = 0;
        tip->shownCount = 0;
        heard->seen.clear();
        Send(c.id, 1, c.arg2, c.obj);
        EXPECT_EQ(Medals(), c.added);
        // A gain of zero has to stay silent: no resource update is posted and no tip is shown.
        EXPECT_EQ(heard->Of(D::Update_User_Res_Medal).size(), c.added > 0 ? 1u : 0u);
        EXPECT_EQ(tip->shownCount, c.added > 0 ? 1 : 0);
        // lastAddNum is not reset between cases, so after a case without a gain it still holds the
        // previous one.
        if (c.added > 0) {
            EXPECT_EQ(tip->lastAddNum, c.added);
        }
    }
    EXPECT_TRUE(StoreOf<UserResData>().IsChanged(-1));
}

TEST_F(MedalGetManagerTest, ASourceWorthNoMedalsShowsAndPostsNothing) {
    std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/MedalGetBaseInfos.json");
    json doc = json::parse(in);
    for (json& row : doc["MedalGetBaseInfo_List"])
        if (row["MedalGetWay"] == 2) row["GetMedalNum"] = 0;
    // The changed table has to be written before Init and AddMedal run, so that the gain is looked
    // up in the row now worth 0.
    WriteTable("MedalGetBaseInfos", doc);
    medals->Init(1, 1);
    medals->AddMedal(Nq::Game::MedalGetWay::AddAntNum);
    EXPECT_EQ(Medals(), 0);
    EXPECT_EQ(tip->shownCount, 0);
    EXPECT_TRUE(heard->Of(D::Update_User_Res_Medal).empty());
}

// 29 + 2 = 31 crosses the thresholds 10 and 30 in one gain, so judging must not stop at the first
// skill it unlocks. The next threshold, 60, stays out of reach.
TEST_F(MedalGetManagerTest, AGainPastTwoSkillThresholdsUnlocksAndAnnouncesBoth) {
    Medals() = 29;
    medals->AddMedal(Nq::Game::MedalGetWay::BuildNormalHouse);  // 31: sawing (10) and stone cutting (30)
    EXPECT_TRUE(Holds(Ants()->UnlockSkill_List, AntSkillType::AntSkillType_JMT));
    EXPECT_TRUE(Holds(Ants()->UnlockSkill_List, AntSkillType::AntSkillType_WST));
    EXPECT_FALSE(Holds(Ants()->UnlockSkill_List, AntSkillType::AntSkillType_Swim));
    // Comparing whole lists also fixes the order, lower threshold first, and rules out duplicates.
    // The announcements must follow the same order.
    EXPECT_EQ(Ants()->NewSkill_List,
              (std::vector<AntSkillType>{AntSkillType::AntSkillType_JMT, AntSkillType::AntSkillType_WST}));
    EXPECT_EQ(SkillsAnnounced(),
              (std::vector<AntSkillType>{AntSkillType::AntSkillType_JMT, AntSkillType::AntSkillType_WST}));
    const auto pops = heard->Popups("UnlockSkillView");
    ASSERT_EQ(pops.size(), 2u);
    // Pop-ups and announcements run in step: the pop-up at index i carries the skill announced at
    // index i.
    for (std::size_t i = 0; i < pops.size(); ++i) {
        EXPECT_EQ(pops[i]->PopViewPriority, PopViewPriority::PVP_UnlockSkillView);
        EXPECT_EQ(pops[i]->ViewPath, "Prefab/UI/MainScene");
        EXPECT_EQ(pops[i]->ParamKey, PlayerprefsStr::UNLOCK_SKILL_INFO);
        EXPECT_EQ(PlayerprefsMg::Entry<int>(pops[i]->ParamValue, "Type"), 0);
        EXPECT_EQ(PlayerprefsMg::Entry<AntSkillType>(pops[i]->ParamValue, "Value"), SkillsAnnounced()[i]);
    }
    EXPECT_TRUE(StoreOf<UserAllAntData>().IsChanged(1));
    // The skill is in the unlocked list: never announced again, even with the new list emptied.
    Ants()->NewSkill_List.clear();
    heard->seen.clear();
    // The total goes from 31 to 32, still above both thresholds, so the unlocked list is what
    // prevents a second announcement.
    medals->AddMedal(Nq::Game::MedalGetWay::AddAntNum);
    EXPECT_TRUE(SkillsAnnounced().empty());
    EXPECT_TRUE(Ants()->NewSkill_List.empty());
}

// The total is set to 6 and raised by one at a time: 7 unlocks nothing and 8 does, so the
// threshold itself counts as reached. The next waiter ant needs 20 and stays locked.
TEST_F(MedalGetManagerTest, TheShownBranchsWaiterAntsUnlockAtTheirThresholdWithTheirPopup) {
    Medals() = 6;
    medals->AddMedal(Nq::Game::MedalGetWay::AddAntNum);  // 7
    EXPECT_FALSE(Waiter(1, WaiterAntType::CollectMoney).IsUnLock);
    medals->AddMedal(Nq::Game::MedalGetWay::AddAntNum);  // 8
    EXPECT_TRUE(Waiter(1, WaiterAntType::CollectMoney).IsUnLock);
    EXPECT_TRUE(Waiter(1, WaiterAntType::CollectMoney).IsNewUnLock);
    EXPECT_FALSE(Waiter(1, WaiterAntType::ClearDust).IsUnLock);
    const auto pops = heard->Popups("UnlockWaiterAntView");
    ASSERT_EQ(pops.size(), 1u);
    const PlayerprefsDic& p = pops[0]->ParamValue;
    EXPECT_EQ(pops[0]->PopViewPriority, PopViewPriority::PVP_UnlockNewWaiterAntView);
    EXPECT_EQ(pops[0]->ParamKey, PlayerprefsStr::UNLOCK_WAITER_ANT_INFO);
    EXPECT_EQ(PlayerprefsMg::Entry<int>(p, "UnlockMapId"), 1);
    EXPECT_EQ(PlayerprefsMg::Entry<int>(p, "UnlockBranchId"), 1);
    EXPECT_EQ(PlayerprefsMg::Entry<WaiterAntType>(p, "UnlockWaiterAntType"), WaiterAntType::CollectMoney);
    EXPECT_EQ(PlayerprefsMg::Entry<GameResType>(p, "UnlockResType"), GameResType::Medal);
    // Already unlocked: not again.
    medals->AddMedal(Nq::Game::MedalGetWay::AddAntNum);
    // The recorder was not cleared since the first unlock, so a count of one means the step to 9
    // added no pop-up.
    EXPECT_EQ(heard->Popups("UnlockWaiterAntView").size(), 1u);
}

TEST_F(MedalGetManagerTest, ANewBranchsWaiterAntsWaitUntilThePlayerSwitchesThere) {
    // Unlocking the branch does not show it. The manager goes on judging branch 1 until
    // SwitchMapBranch is called.
    Gm()->UnlockMapBranch(1, 2);
    EXPECT_EQ(medals->curBranchId(), 1) << "unlocking a branch keeps the shown one judged";
    Medals() = 100;
    // 101 is enough for branch 1's highest threshold, 40, and for branch 2's lowest, 100. What
    // stays locked therefore depends on the shown branch and not on the total.
    medals->AddMedal(Nq::Game::MedalGetWay::AddAntNum);  // 101: branch 1's three, branch 2's first
    EXPECT_TRUE(Waiter(1, WaiterAntType::AutoPublicity).IsUnLock) << "the shown branch is judged";
    EXPECT_FALSE(Waiter(2, WaiterAntType::CollectMoney).IsUnLock);
    // Drops the pop-ups of branch 1, so the single one counted below comes from the switch.
    heard->seen.clear();
    Gm()->SwitchMapBranch(1, 2);
    EXPECT_TRUE(Waiter(2, WaiterAntType::CollectMoney).IsUnLock) << "judged on the switch";
    // The switch judges by threshold too: 101 is short of the 120 that this waiter ant needs.
    EXPECT_FALSE(Waiter(2, WaiterAntType::ClearDust).IsUnLock);
    const auto pops = heard->Popups("UnlockWaiterAntView");
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(PlayerprefsMg::Entry<int>(pops[0]->ParamValue, "UnlockBranchId"), 2);
}

TEST_F(MedalGetManagerTest, RoomTypesUnlockQuietlyAndNeverOneARoomAlreadyHas) {
    const auto& rows = ModelDataRoot::Instance().GetData<HouseTypeData>().GetAllHouseTypeBaseInfo(1);
    ASSERT_GE(rows.size(), 3u);
    // The second and third types are within reach; a room of the map already has the third.
    Medals() = std::max(rows[1].UnlockMedalNum, rows[2].UnlockMedalNum);
    // Room makes the record if the map has none yet. Giving it the third type leaves
    // UnlockHouseType_List untouched, so the type's absence there shows that a type in use is
    // passed over, since the medals would suffice.
    Room(1, 2)->CurHouseType = rows[2].HouseType;
    // Emptied so that an entry found afterwards was added by the judging call.
    Houses()->NewHouseType_List.clear();
    // Called directly because setting the total by hand triggers no judging.
    medals->JudgeHouseTypeUnlock();
    const auto& unlocked = Houses()->UnlockHouseType_List;
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), rows[1].HouseType), unlocked.end());
    EXPECT_EQ(std::find(unlocked.begin(), unlocked.end(), rows[2].HouseType), unlocked.end());
    EXPECT_NE(std::find(Houses()->NewHouseType_List.begin(), Houses()->NewHouseType_List.end(), rows[1].HouseType),
              Houses()->NewHouseType_List.end());
    EXPECT_TRUE(heard->Of(D::Add_Pop_View_To_Show_Msg).empty()) << "no pop-up for a room type";
    EXPECT_TRUE(StoreOf<UserAllHouseData>().IsChanged(1));
}

TEST_F(MedalGetManagerTest, AfterTheSceneEndsTheManagerHearsNothing) {
    // An added ant is worth one medal while the manager listens, so a total still at 0 shows that
    // the message no longer reaches it.
    medals->UnRegisterEvent();
    Send(D::Add_One_Ant);
    EXPECT_EQ(Medals(), 0);
}

}  // namespace
}  // namespace game_test
