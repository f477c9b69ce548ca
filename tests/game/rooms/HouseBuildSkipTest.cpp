// A room of rank 5 or more being built: the countdown, the ad skip that takes a fixed time off
// per watched ad up to the room's maximum, and the diamond skip priced per started unit of time,
// charged only when the build really ends.
#include "RoomsTestSupport.h"
#include "engine/ui/TextMesh.h"

namespace rooms_test {
namespace {

class HouseBuildSkip : public RoomsSceneTest {
protected:
    // Rooms 1 to 4 open, room 5 dug and building, `remain` seconds left.
    void BuildFifth(int remain) {
        OpenRoomsAndRestart(4);
        AddRoom(1, 5);
        Restart();
        Choose(1, 5);
        DigAll(1);
        Tick();
        ASSERT_EQ(Room(1, 5)->HouseStatus, UserHouseStatus::UHS_Building);
        SetRemain(remain);
        rooms->Clear();
    }
    void SetRemain(int remain) {
        Job(1)->BuildOverTime = GameNow() + remain;
        Fifth()->SetAdSkipStatus();
        Fifth()->SetDiamondSkipStatus();
    }
    static HouseCtrl* Fifth() { return Ctrl(1, 5); }
    static std::string TextOf(const char* path) {
        auto* g = Fifth()->gameObject()->FindChild(path);
        auto* t = g ? g->GetComponent<TesselEngine::TextMesh>() : nullptr;
        return t ? t->text : "<none>";
    }
    static bool Shown(const char* path) {
        auto* g = Fifth()->gameObject()->FindChild(path);
        return g && g->activeSelf();
    }
    void AdSkip() {
        Fifth()->IsShowAd = true;
        Fifth()->AdPlaySkipBuild();
        Frames(3);
    }
};

TEST_F(HouseBuildSkip, EachWatchedAdTakesItsTimeOffAndTheShownMaximumFollowsTheTimeLeft) {
    SetParams({{"Build_House_Ad_Reduce_Time", 100}, {"Build_House_Ad_Play_Max_Num", 3}});
    WatchedAd* ad = InstallWatchedAds();
    adReady = true;
    BuildFifth(250);
    EXPECT_TRUE(Shown("HouseInfo/BuildInfo/BuildSkip"));
    EXPECT_TRUE(Shown("HouseInfo/BuildInfo/BuildSkip/AdSkip/CanAd"));
    EXPECT_EQ(TextOf("HouseInfo/BuildInfo/BuildSkip/AdSkip/CanAd/Txt_AdNum"), "(0/3)");
    AdSkip();
    EXPECT_EQ(ad->shown, 1);
    EXPECT_EQ(Room(1, 5)->CurBuildAdPlayCount, 1);
    EXPECT_EQ(Job(1)->BuildOverTime, GameNow() + 150);
    EXPECT_FALSE(Fifth()->IsShowAd);
    Fifth()->SetAdSkipStatus();
    EXPECT_EQ(TextOf("HouseInfo/BuildInfo/BuildSkip/AdSkip/CanAd/Txt_AdNum"), "(1/2)");
    AdSkip();
    Fifth()->SetAdSkipStatus();
    EXPECT_EQ(TextOf("HouseInfo/BuildInfo/BuildSkip/AdSkip/CanAd/Txt_AdNum"), "(2/1)");
    // The third ad is still allowed (the count meets the tunable, not the shown number) and
    // covers the rest: the build ends.
    AdSkip();
    EXPECT_EQ(ad->shown, 3);
    EXPECT_EQ(rooms->Of(D::Skip_Build_House_Time).size(), 1u);
    EXPECT_EQ(Room(1, 5)->HouseStatus, UserHouseStatus::UHS_Opened);
    EXPECT_NE(std::find(events.begin(), events.end(), "Room_1_5_Ads_Impression_0"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "Room_1_5_Ads_Play_2"), events.end());
}

TEST_F(HouseBuildSkip, NoAdReadyOrTheMaximumReachedGivesTheToastAndChangesNothing) {
    WatchedAd* ad = InstallWatchedAds();
    adReady = false;
    BuildFifth(1000);
    const std::int64_t end = Job(1)->BuildOverTime;
    EXPECT_TRUE(Shown("HouseInfo/BuildInfo/BuildSkip/AdSkip/NoAd"));
    AdSkip();
    EXPECT_EQ(ad->shown, 0);
    EXPECT_FALSE(Fifth()->IsShowAd);
    EXPECT_EQ(Job(1)->BuildOverTime, end);
    adReady = true;
    Room(1, 5)->CurBuildAdPlayCount = 3;
    AdSkip();
    EXPECT_EQ(ad->shown, 0);
    EXPECT_EQ(Job(1)->BuildOverTime, end);
}

TEST_F(HouseBuildSkip, TheDiamondPriceCountsStartedUnitsAndIsNeverNegative) {
    SetParams({{"Build_House_Diamond_Reduce_Time", 60}, {"Build_House_Diamond_Reduce_Num", 2}});
    BuildFifth(121);
    struct Case {
        int remain, price;
    } cases[] = {{121, 6}, {120, 4}, {1, 2}, {0, 0}, {-30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remain);
        SetRemain(c.remain);
        EXPECT_EQ(Fifth()->CalSkipBuildNeedDiamond(), c.price);
        EXPECT_EQ(Fifth()->CurNeedDiamond, c.price);
    }
    // Another room of the branch has no price.
    EXPECT_EQ(Ctrl(1, 4)->CalSkipBuildNeedDiamond(), -1);
}

TEST_F(HouseBuildSkip, DiamondsAreTakenOnlyWhenTheBuildEnds) {
    SetParams({{"Build_House_Diamond_Reduce_Time", 60}, {"Build_House_Diamond_Reduce_Num", 1}});
    BuildFifth(90);
    // Too few diamonds: nothing.
    Res().Diamond = 1;
    Fifth()->SetDiamondSkipStatus();
    EXPECT_TRUE(Shown("HouseInfo/BuildInfo/BuildSkip/DiamondSkip/NoDiamond"));
    EXPECT_EQ(TextOf("HouseInfo/BuildInfo/BuildSkip/DiamondSkip/NoDiamond/Txt_DiamondNum"), "2");
    Fifth()->DiamondSkipBuild();
    EXPECT_EQ(Res().Diamond, 1);
    EXPECT_TRUE(rooms->Of(D::Skip_Build_House_Time).empty());

    // A job the build manager does not end (no longer building): the diamonds stay.
    Res().Diamond = 10;
    Fifth()->SetDiamondSkipStatus();
    Job(1)->BuildType = BuildType::BT_DigComp;
    Fifth()->DiamondSkipBuild();
    EXPECT_EQ(Res().Diamond, 10);
    EXPECT_EQ(Room(1, 5)->HouseStatus, UserHouseStatus::UHS_Building);
    EXPECT_TRUE(rooms->Of(D::Update_User_Res_Diamond).empty());

    // The real skip: the room opens and the price is paid once.
    Job(1)->BuildType = BuildType::BT_BuildHouse;
    Fifth()->DiamondSkipBuild();
    EXPECT_EQ(Room(1, 5)->HouseStatus, UserHouseStatus::UHS_Opened);
    EXPECT_EQ(Res().Diamond, 8);
    EXPECT_EQ(rooms->Flags(D::Update_User_Res_Diamond), std::vector<bool>{false});
    EXPECT_NE(std::find(events.begin(), events.end(), "DiaC_2_RoomSkip_1_5"), events.end());
}

TEST_F(HouseBuildSkip, ZeroTimeTunablesNeitherDivideByZeroNorStopTheRoom) {
    SetParams({{"Build_House_Ad_Reduce_Time", 0}, {"Build_House_Diamond_Reduce_Time", 0}});
    BuildFifth(30);
    EXPECT_GE(Fifth()->GetAdPlayMaxNum(), 1);
    EXPECT_GE(Fifth()->CalSkipBuildNeedDiamond(), 0);
    Tick(2);
    EXPECT_EQ(Room(1, 5)->HouseStatus, UserHouseStatus::UHS_Building);
}

}  // namespace
}  // namespace rooms_test
