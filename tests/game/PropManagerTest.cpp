// Props on the game scene (map 1, branch 1 on screen): every kind found by its class name,
// granting into the backpack or using at once, each kind's effect and message, its refusals
// (nothing changes then), amounts of the timed kinds, texts, and gift packs that grant what
// they can.
#include <regex>

#include "ProgressSceneSupport.h"
#include "core/time/DateTimeTool.h"
#include "data/formulas/EquationTools.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBackPackInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserShopBuyInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllBuildData.h"
#include "data/stores/UserBackPackData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserShopBuyData.h"
#include "data/stores/UserTimeData.h"
#include "data/tables/ShopData.h"
#include "uikit/lang/LanguageManager.h"
#include "world/prop/PropManager.h"
#include "world/prop/PropTypeRegistry.h"
#include "world/prop/ResourcePropType.h"

namespace game_test {
namespace {

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;
using Nq::Game::Prop::PropManager;
using Nq::Tools::DateTimeTool;
using D = GameMessageDefine;

// Each test runs against a live scene and a freshly reset manager. The accessors return references
// into the real stores, so a test arranges state by writing through them, uses a prop, and then
// reads the outcome from the same records and from the messages collected in `heard`.
class PropManagerTest : public ProgressSceneTest {
protected:
    void SetUp() override {
        ProgressSceneTest::SetUp();
        PropManager::Instance()->Reset();
        StartScene();
        props = PropManager::Instance();
        // Starting the scene can raise messages of its own. They are dropped last, so that a test
        // may count from zero or expect that nothing at all was heard.
        heard->seen.clear();
    }
    void TearDown() override {
        // The manager is a singleton that outlives the test. It is reset here too, so that a shop
        // table changed by one test does not carry over into the next.
        PropManager::Instance()->Reset();
        ProgressSceneTest::TearDown();
    }
    // These accessors dereference what GetInfo returns without a check, so they may only be used
    // once SetUp has run. User-wide records are stored under key -1, while the ant record is
    // stored under its map id.
    UserResInfo& Res() { return *StoreOf<UserResData>().GetInfo(-1); }
    UserAntInfos& Ants() { return *StoreOf<UserAllAntData>().GetInfo(1); }
    UserBackPackInfo& Pack() { return *StoreOf<UserBackPackData>().GetInfo(-1); }
    UserBranchTimeInfo& Boosts() { return *StoreOf<UserTimeData>().GetInfo(-1)->GetUserBranchTimeInfo(1, 1); }
    // A dig job on branch 1 in the given state, for the room opened third.
    void Job(BuildType type, int numHouseId = 3) {
        // HouseId is always 3 and only NumHouseId varies, so passing 99 gives a job that exists
        // but points at no room row. Jobs are appended: a test that needs exactly one must clear
        // the list first.
        auto builds = StoreOf<UserAllBuildData>().GetInfo(1);
        auto job = std::make_shared<UserBuildInfo>();
        job->MapId = 1;
        job->BranchId = 1;
        job->HouseId = 3;
        job->NumHouseId = numHouseId;
        job->BuildType = type;
        builds->UserBuildInfo_List.push_back(job);
    }
    static std::int64_t Now() { return DateTimeTool::GetNowTimeStamp(); }
    // A copy of the packaged shop with `change` applied.
    void ChangeShop(const std::function<void(json&)>& change) {
        // Every call starts again from the packaged file, so the changes of two calls do not add
        // up. The reset has to follow the write, or the manager could go on working with what it
        // took from the earlier table.
        std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/ShopBaseInfos.json");
        json doc = json::parse(in);
        change(doc);
        WriteTable("ShopBaseInfos", doc);
        props->Reset();
    }

    PropManager* props = nullptr;
};

TEST_F(PropManagerTest, EveryKindIsFoundByItsClassName) {
    struct Case {
        int propId;
        PropType kind;
    } cases[] = {{11, PropType::Resource},           {31, PropType::NormalAnt},  {41, PropType::Permanent},
                 {51, PropType::SpecialAnt},         {101, PropType::Other},     {200, PropType::InstantGold},
                 {211, PropType::AutoDoubleProfits}, {220, PropType::AutoClean}, {231, PropType::AutoCollect},
                 {240, PropType::AutoAntSpeed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.propId);
        PropTypeBase* h = props->GetPropTypeBase(c.propId);
        // This is an ASSERT because the next line dereferences the handler; a missing one ends the
        // test here instead of crashing it.
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->PropType(), c.kind);
    }
    EXPECT_EQ(props->GetPropTypeBase(11), props->GetPropTypeBase(13)) << "one handler per kind";
    EXPECT_TRUE(Nq::Game::Prop::PropTypeRegistry::Instance()->IsRegistered("Nq.Game.Prop.AutoCleanPropType"));
    // No row, or a kind without a handler: refused, nothing shown.
    ChangeShop([](json& doc) {
        // This gives prop 61 a row whose kind has no handler, while 9999 has no row at all. The
        // two ids reach the same refusal by different ways, so both are tried below.
        doc["PropBaseInfos"].push_back({{"PropId", 61}, {"PropType", 6}, {"IsUseImmediate", false}});
    });
    for (int id : {9999, 61}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(props->GetPropTypeBase(id), nullptr);
        EXPECT_FALSE(props->AddPropToUser(id, 1));
        EXPECT_FALSE(props->UseProp(id, 1));
        EXPECT_EQ(props->PropName(id), "");
    }
    // One check after the loop is enough, since nothing empties the backpack between the two ids.
    EXPECT_TRUE(Pack().UserPropInfos.empty());
}

TEST_F(PropManagerTest, AnImmediatePropIsUsedAtOnceAndNeverReachesTheBackpack) {
    // For prop 11 the count is the amount itself: 500 units are 500 gold.
    EXPECT_TRUE(props->AddPropToUser(11, 500));
    EXPECT_EQ(*Res().Gold, IdleNum(500));
    EXPECT_TRUE(Pack().UserPropInfos.empty());
    const auto gold = heard->Of(D::Update_User_Res_Gold);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_FALSE(gold[0].bvalue) << "numbers refresh without coins flying";
}

TEST_F(PropManagerTest, AKeptPropStacksInTheBackpackAndAStackAddedToIsMarkedNew) {
    ASSERT_TRUE(props->AddPropToUser(221, 2));
    ASSERT_EQ(Pack().UserPropInfos.size(), 1u);
    const UserPropInfo& entry = *Pack().UserPropInfos[0];
    EXPECT_EQ(entry.PropId, 221);
    EXPECT_EQ(entry.PropNum, 2);
    EXPECT_FALSE(entry.IsNewGet);
    // regex_match must cover the whole string, so the id is exactly 32 lower-case hex digits,
    // without dashes or braces.
    EXPECT_TRUE(std::regex_match(entry.PropUid.str(), std::regex("[0-9a-f]{32}")));
    // The second grant has to find the stack by its PropId: 2 + 3 gives one entry of 5, not two
    // entries. The mark for new items is set by this addition, not by the grant that created the
    // entry.
    EXPECT_TRUE(props->AddPropToUser(221, 3));
    ASSERT_EQ(Pack().UserPropInfos.size(), 1u);
    EXPECT_EQ(Pack().UserPropInfos[0]->PropNum, 5);
    EXPECT_TRUE(Pack().UserPropInfos[0]->IsNewGet);
    EXPECT_FALSE(Boosts().AutoClean->IsActive) << "kept, not used";
    EXPECT_TRUE(StoreOf<UserBackPackData>().IsChanged(-1));
}

TEST_F(PropManagerTest, CountsOfNoneOrLessAreRefusedByEveryKind) {
    // The list mixes props used at once with props that are kept, so both ways through
    // AddPropToUser meet a bad count. The stores and messages are checked once after all 28
    // combinations, because no round undoes what another did.
    for (int id : {11, 12, 14, 15, 31, 41, 51, 101, 200, 210, 220, 221, 230, 240}) {
        for (int n : {0, -3}) {
            SCOPED_TRACE(testing::Message() << id << " x " << n);
            EXPECT_FALSE(props->UseProp(id, n));
            EXPECT_FALSE(props->AddPropToUser(id, n));
        }
    }
    EXPECT_EQ(*Res().Gold, IdleNum::zero);
    EXPECT_EQ(Res().Diamond, 0);
    EXPECT_TRUE(Pack().UserPropInfos.empty());
    EXPECT_TRUE(heard->seen.empty());
}

TEST_F(PropManagerTest, ResourcePacks) {
    // The two rents add up to the map's rent, 40 + 60 = 100, which prop 15 multiplies by its
    // count. The second branch is unlocked so that the book check further down runs over more than
    // one branch.
    OpenRoom(1, 1, 40);
    OpenRoom(1, 2, 60);
    Gm()->UnlockMapBranch(1, 2);
    EXPECT_TRUE(props->UseProp(12, 7));
    EXPECT_EQ(Res().Diamond, 7);
    EXPECT_EQ(heard->Of(D::Update_User_Res_Diamond).size(), 1u);
    EXPECT_TRUE(props->UseProp(15, 3));
    EXPECT_EQ(*Res().Gold, IdleNum(300)) << "three times the map's rent of 100";
    EXPECT_TRUE(props->UseProp(14, 4));
    for (const auto& b : Ants().UserAntInfo_List) EXPECT_EQ(b->CurBookNum, 4) << "branch " << b->BranchId;
    heard->seen.clear();
    EXPECT_TRUE(props->UseProp(13, 2)) << "succeeds without changing anything";
    EXPECT_TRUE(heard->seen.empty());
    // This asks the handler directly, without the manager's lookup in front of it, so the refusal
    // of id 16 comes from the handler's own code.
    Nq::Game::Prop::ResourcePropType other;
    EXPECT_FALSE(other.UseProp(16, 1));
    // The amount text depends on the prop and not just on its kind: plain gold shows the count,
    // rent gold shows rent times count (100 * 2) in IdleNum's format, and prop 13 shows a
    // multiplier.
    EXPECT_EQ(props->PropNum(11, 500), "500");
    EXPECT_EQ(props->PropNum(15, 2), (IdleNum(100) * 2).ToString());
    EXPECT_EQ(props->PropNum(13, 2), "x 2");
}

TEST_F(PropManagerTest, ExtraAntsComeAsAWholeOrNotAtAll) {
    // Free places are the maximum plus the bought ones minus the ants present. Here that is 3 + 0
    // - 2 = 1, too few for two ants; with one bought place it becomes 3 + 1 - 2 = 2, which is just
    // enough.
    Ants().CurMaxHaveAntNum = 3;
    Ants().CurBuyHaveAntNum = 0;
    Ants().CurTotalAntInfoList.push_back(std::make_shared<NormalAntInfo>(1, 1, AntType::Normal));
    Ants().CurTotalAntInfoList.push_back(std::make_shared<NormalAntInfo>(1, 1, AntType::Normal));
    EXPECT_FALSE(props->IsCanUseProp(31, 2));
    EXPECT_FALSE(props->UseProp(31, 2)) << "two ants, one place";
    // A partial grant would show here as 3, since one of the two ants would have fitted.
    EXPECT_EQ(Ants().CurTotalAntNum(), 2);
    EXPECT_TRUE(heard->seen.empty());
    Ants().CurBuyHaveAntNum = 1;
    ASSERT_TRUE(props->UseProp(31, 2));
    ASSERT_EQ(Ants().CurTotalAntNum(), 4);
    EXPECT_EQ(Ants().CurExtraAntNum, 2);
    // New ants are appended, so the last element is one of those the prop brought.
    EXPECT_EQ(Ants().CurTotalAntInfoList.back()->AntLv, 2) << "the prop's level";
    const auto added = heard->Of(D::Add_One_Ant);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].arg1, 1);
    EXPECT_EQ(heard->Of(D::Update_User_All_Ant_Data_Msg).size(), 1u);
    // The message for the whole ant record must come last, so that a listener refreshing on it
    // already finds both ants in place.
    EXPECT_EQ(heard->seen.back().what, D::Update_User_All_Ant_Data_Msg) << "after the ants";
}

TEST_F(PropManagerTest, PermanentBoostsSetTheirShopFlags) {
    struct Case {
        int id;
        // A pointer to member lets one loop check a different flag for each prop. A message of 0
        // in the table means that the prop is expected to raise none.
        bool UserShopBuyInfo::*flag;
        int message;
    } cases[] = {{41, &UserShopBuyInfo::IsDobleIcome, D::DoubleProfitsTimeMsg},
                 {42, &UserShopBuyInfo::IsCleanForever, D::AutoCleanTimeMsg},
                 {43, &UserShopBuyInfo::IsCollectMoneyForever, D::AutoCollectTimeMsg},
                 {44, &UserShopBuyInfo::IsAntAddSpeed, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        heard->seen.clear();
        EXPECT_TRUE(props->UseProp(c.id, 1));
        // The raw pointer is taken because standard smart pointers offer no ->* operator.
        EXPECT_TRUE(StoreOf<UserShopBuyData>().GetInfo(-1).get()->*c.flag);
        EXPECT_EQ(heard->seen.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(heard->seen[0].what, c.message);
        }
    }
}

TEST_F(PropManagerTest, ASpecialAntCallNeedsADiggingBranchAndIsRefusedWithNothingUsedOtherwise) {
    // `arrange` is stored as a function and called inside the loop, since each setup must happen
    // after the clean-up of its own round. In the case with two calls the job itself is valid, so
    // only the count can cause the refusal.
    struct Case {
        const char* why;
        std::function<void()> arrange;
        int count;
    } refused[] = {
        {"no job", [] {}, 1},
        {"building, nothing left to dig", [this] { Job(BuildType::BT_BuildHouse); }, 1},
        {"the job's room has no row", [this] { Job(BuildType::BT_DigComp, 99); }, 1},
        {"two calls at once", [this] { Job(BuildType::BT_DigComp); }, 2},
        {"no ants in the tunable",
         [this] {
             Job(BuildType::BT_DigComp);
             std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / "GameData/ParamsBaseInfos.json");
             json doc = json::parse(in);
             // The parameter is looked up by its key, so the test does not depend on the order of
             // rows in the table.
             for (json& p : doc["ParamsBaseInfos_List"])
                 if (p["ParamKey"] == "super_ants1_num") p["ParamValue"] = 0;
             WriteTable("ParamsBaseInfos", doc);
         },
         1},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.why);
        // Each round first undoes the one before it. Old jobs would otherwise pile up and make the
        // "no job" kind of case meaningless, and a parameter file written earlier would still
        // replace the packaged one. The loaded tables are cleared as well, so that values are read
        // anew.
        StoreOf<UserAllBuildData>().GetInfo(1)->UserBuildInfo_List.clear();
        ModelDataRoot::Instance().Clear();
        std::filesystem::remove(save.path() / "private/GameData/ParamsBaseInfos.txt");
        c.arrange();
        // The query and the use itself must agree, because a caller may rely on the first to offer
        // the second.
        EXPECT_FALSE(props->IsCanUseProp(51, c.count));
        EXPECT_FALSE(props->UseProp(51, c.count));
        EXPECT_TRUE(heard->Of(D::Appera_Special_Type_Ant_N).empty());
    }
}

TEST_F(PropManagerTest, ASpecialAntCallBringsTheJobRoomsGroupOncePerType) {
    struct Case {
        int propId;
        AntType type;
        int num, digOnce, time;
    } cases[] = {{51, AntType::AntTeam, 5, 1, 0}, {52, AntType::SuperAnt, 2, 0, 0}};
    // The arguments match the defaults of Job: map 1, branch 1 and room number 3. The expected
    // times are taken from this row, so the test follows the table when its values change.
    const HouseBaseNumInfo* room = ModelDataRoot::Instance().GetData<HouseData>().GetHouseBaseNumInfo(1, 1, 3);
    ASSERT_NE(room, nullptr);
    // The zeros in the table above are placeholders filled in here. Only the dig amount of prop 51
    // and the two group sizes are fixed numbers.
    cases[0].time = room->TeamAntEffectTime;
    cases[1].digOnce = room->SuperAntDigNum;
    cases[1].time = room->SuperAntEffectTime;
    // A paused dig counts as digging too. The job stays in the list for both rounds.
    Job(BuildType::BT_DigPause);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.propId);
        heard->seen.clear();
        ASSERT_TRUE(props->UseProp(c.propId, 1));
        const auto calls = heard->Of(D::Appera_Special_Type_Ant_N);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].arg1, 1);
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, so the ASSERT can stop the test before `p` is dereferenced.
        const auto* p = std::any_cast<PlayerprefsDic>(&calls[0].obj);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(PlayerprefsMg::Entry<AntType>(*p, "ANT_TYPE"), c.type);
        EXPECT_EQ(PlayerprefsMg::Entry<int>(*p, "ANT_NUM"), c.num);
        EXPECT_EQ(PlayerprefsMg::Entry<int>(*p, "DIG_ONCE_NUM"), c.digOnce);
        EXPECT_EQ(PlayerprefsMg::Entry<int>(*p, "EFFECT_TIME"), c.time);
        EXPECT_EQ(PlayerprefsMg::Entry<int>(*p, "SOURCE_TYPE"), 1);
        // The ant manager keeps the group; a second call of its type is refused while it stays.
        auto group = std::make_shared<SpecialAntInfo>();
        group->AntType = c.type;
        // The first group is still in the list when the second prop is tried, and that call
        // succeeds. The refusal is therefore tied to the type of ant and not to the branch being
        // occupied.
        Ants().GetAntInfoByBanchId(1)->SpecialAntInfo_List.push_back(group);
        EXPECT_FALSE(props->UseProp(c.propId, 1));
    }
}

TEST_F(PropManagerTest, OtherPropsAddAntPlaces) {
    // One use of two units must raise both counters by 2: the places waiting to be unlocked and
    // the places bought.
    EXPECT_TRUE(props->UseProp(101, 2));
    EXPECT_EQ(Ants().CurWaitUnlockAntNum, 2);
    EXPECT_EQ(Ants().CurBuyHaveAntNum, 2);
}

TEST_F(PropManagerTest, TimedBoostsStartOrExtendByTheirAmounts) {
    // Props 220 and 210 take their count as seconds, so 5400 means 5400 s. Props 221 and 211
    // multiply it by two hours: two units of 221 are 2 * 2 * 3600 = 14400 s.
    struct Case {
        int propId, count;
        std::shared_ptr<UserTimeInfo> UserBranchTimeInfo::*boost;
        int seconds, message;
    } cases[] = {
        {220, 5400, &UserBranchTimeInfo::AutoClean, 5400, D::AutoCleanTimeMsg},
        {221, 2, &UserBranchTimeInfo::AutoClean, 2 * 2 * 3600, D::AutoCleanTimeMsg},
        {210, 60, &UserBranchTimeInfo::DoubleProfits, 60, D::DoubleProfitsTimeMsg},
        {211, 1, &UserBranchTimeInfo::DoubleProfits, 2 * 3600, D::DoubleProfitsTimeMsg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.propId);
        UserTimeInfo& boost = *(Boosts().*c.boost);
        // Switching the boost off forces the starting branch. Props 220 and 221 share AutoClean,
        // so without this line the second would extend the first and end at 5400 + 14400 s.
        boost.IsActive = false;
        heard->seen.clear();
        ASSERT_TRUE(props->UseProp(c.propId, c.count));
        EXPECT_TRUE(boost.IsActive);
        EXPECT_EQ(boost.StartTime, Now());
        EXPECT_EQ(boost.EndTime, Now() + c.seconds);
        ASSERT_EQ(heard->seen.size(), 1u);
        EXPECT_EQ(heard->seen[0].what, c.message);
    }
    // Extending a running boost: the start moves to now, the end grows from where it was.
    UserTimeInfo& clean = *Boosts().AutoClean;
    clean.IsActive = true;
    clean.StartTime = Now() - 100;
    clean.EndTime = Now() + 50;
    // The clock moves on by 2 s, so the old end, written 50 s ahead, is now 48 s ahead. Adding 30
    // s to it gives 78 s from now; counting from the present instead would give 30.
    Run(2.0f);
    ASSERT_TRUE(props->UseProp(220, 30));
    EXPECT_EQ(clean.StartTime, Now());
    EXPECT_EQ(clean.EndTime, Now() - 2 + 50 + 30);
    EXPECT_TRUE(StoreOf<UserTimeData>().IsChanged(-1));
    // 5400 s are an hour and a half, yet the text shows the full hour alone.
    EXPECT_EQ(props->PropNum(220, 5400), "1h");
}

TEST_F(PropManagerTest, AutoCollectCountsCollections) {
    UserTimeInfo& collect = *Boosts().AutoCollect;
    ASSERT_TRUE(props->UseProp(230, 4));
    // This boost is measured in collections, not in time. The second use adds to the running one,
    // 4 + 2 * 10 = 24, and both counters grow together.
    EXPECT_TRUE(collect.IsActive);
    EXPECT_EQ(collect.ContinuedCount, 4);
    EXPECT_EQ(collect.AccumulationCount, 4);
    ASSERT_TRUE(props->UseProp(231, 2));  // two units of 10
    EXPECT_EQ(collect.ContinuedCount, 24);
    EXPECT_EQ(collect.AccumulationCount, 24);
    EXPECT_EQ(heard->Of(D::AutoCollectTimeMsg).size(), 2u);
    EXPECT_EQ(props->PropNum(231, 3), "x 3");
}

TEST_F(PropManagerTest, InstantGoldAndTheSpeedUpPayInSeconds) {
    OpenRoom(1, 1, 100);
    ASSERT_TRUE(props->UseProp(200, 600));
    // The expected gold comes from the formula the game itself offers, fed with 600 s and the rent
    // of 100. The test thus fixes what goes into the formula, not its curve.
    const IdleNum gold = *Nq::Game::EquationTools::CalInstantMoney(600, IdleNum(100));
    EXPECT_EQ(*Res().Gold, gold);
    EXPECT_EQ(props->PropNum(200, 600), gold.ToString());
    ASSERT_TRUE(props->UseProp(201, 1));  // one hour
    // The gold of the first prop is still there, so the second payment is checked on top of it.
    EXPECT_EQ(*Res().Gold, gold + *Nq::Game::EquationTools::CalInstantMoney(3600, IdleNum(100)));
    // Prop 240 takes seconds directly, 90 for 90, while each unit of 241 is an hour: 2 * 3600 =
    // 7200.
    for (auto [id, count, seconds] : {std::tuple{240, 90, 90}, std::tuple{241, 2, 7200}}) {
        SCOPED_TRACE(id);
        heard->seen.clear();
        ASSERT_TRUE(props->UseProp(id, count));
        const auto speed = heard->Of(D::Active_Ant_Add_Speed_Msg);
        ASSERT_EQ(speed.size(), 1u);
        EXPECT_EQ(speed[0].arg1, -1) << "every branch";
        EXPECT_EQ(speed[0].arg2, seconds);
    }
}

TEST_F(PropManagerTest, TextsComeFromTheTextTable) {
    const ShopBaseInfos& shop = *ModelDataRoot::Instance().GetData<ShopData>().GetInfo(-1);
    const PropBaseInfo* row = shop.GetPropBaseInfo(221);
    ASSERT_NE(row, nullptr);
    auto text = [](int id) { return LanguageManager::TextIn(id, TesselEngine::SystemLanguage::English); };
    EXPECT_EQ(props->PropName(221), text(row->PropNameId));
    // For this prop the amount text is a fixed sentence from its row, and the count does not
    // appear in it.
    EXPECT_EQ(props->PropNum(221, 1), text(row->PropUseDescId));
    const std::string desc = text(row->PropDescId);
    const std::string filled = props->PropDesc(221);
    // Whether the description has a placeholder depends on the text table, so both cases are
    // covered. With one, the row's parameter must have taken its place; without one, the text must
    // come through unchanged.
    if (desc.find("{0}") != std::string::npos) {
        EXPECT_NE(filled.find(std::to_string(row->PropParam)), std::string::npos);
        EXPECT_EQ(filled.find("{0}"), std::string::npos);
    } else {
        EXPECT_EQ(filled, desc);
    }
}

TEST_F(PropManagerTest, AGiftPackGrantsEveryItemItCanAndSaysWhenOneWasRefused) {
    // Pack 7: 50 diamonds (used at once) and an ant-team call (kept).
    EXPECT_TRUE(props->AddGiftToUser(7, 2));
    // Two packs of 50 diamonds make 100. The kept item is multiplied in the same way and ends as a
    // single stack of 2.
    EXPECT_EQ(Res().Diamond, 100);
    ASSERT_EQ(Pack().UserPropInfos.size(), 1u);
    EXPECT_EQ(Pack().UserPropInfos[0]->PropId, 51);
    EXPECT_EQ(Pack().UserPropInfos[0]->PropNum, 2);
    // A pack whose first item is refused (no ant places) still gives the rest.
    ChangeShop([](json& doc) {
        // Pack 77 puts a grantable item between a refused one and an id without a row, so stopping
        // at the first failure would lose the 10 diamonds. Pack 78 lists two items but a single
        // count.
        doc["GiftBagBaseInfos"].push_back(
            {{"GiftBagId", 77}, {"GiftType", 1}, {"PropIds", {31, 12, 99999}}, {"PropNums", {1, 10, 1}}});
        doc["GiftBagBaseInfos"].push_back(
            {{"GiftBagId", 78}, {"GiftType", 1}, {"PropIds", {12, 12}}, {"PropNums", {5}}});
    });
    // The maximum is set to the ants already present and no place is bought, which leaves no room
    // for the ant in pack 77.
    Ants().CurMaxHaveAntNum = Ants().CurTotalAntNum();
    Ants().CurBuyHaveAntNum = 0;
    EXPECT_FALSE(props->AddGiftToUser(77, 1));
    // The result is false although something was granted: 100 + 10 = 110. A caller must not read
    // false as "nothing happened" and grant the pack again.
    EXPECT_EQ(Res().Diamond, 110);
    EXPECT_FALSE(props->AddGiftToUser(78, 1)) << "a count missing from the pack";
    // The first item had its count and was paid, 110 + 5 = 115. The second had none and added
    // nothing.
    EXPECT_EQ(Res().Diamond, 115);
    EXPECT_FALSE(props->AddGiftToUser(12345, 1));
    EXPECT_FALSE(props->AddGiftToUser(7, 0));
    // An unknown pack and a count of zero are refused as a whole, so the total stays where it was.
    EXPECT_EQ(Res().Diamond, 115);
}

}  // namespace
}  // namespace game_test
