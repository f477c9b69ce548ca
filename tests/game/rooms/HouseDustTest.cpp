// Dust on an open room: one heap per interval (the first count at once), at most four, the
// fourth posted so customers stay away; the cleaning by a tap, a waiter ant or the auto clean
// removes one heap, restarts the count and posts when the room may take customers again; the
// overlay's opacity and the title's second figure follow the heaps.
#include "RoomsTestSupport.h"
#include "engine/ui/TextMesh.h"
#include "engine/world/SpriteRenderer.h"
#include "world/guide/GuideManager.h"

namespace rooms_test {
namespace {

class HouseDust : public RoomsSceneTest {
protected:
    void SetUp() override {
        RoomsSceneTest::SetUp();
        SetParams({{"auto_clean_frequence", 60}});
    }
    static TesselEngine::SpriteRenderer* Overlay(HouseCtrl* c) {
        return c->gameObject()->FindChild("HouseInfo/DustInfo/DustIcon")->GetComponent<TesselEngine::SpriteRenderer>();
    }
    static int HeapsShown(HouseCtrl* c) {
        int n = 0;
        for (int i = 1; i <= 4; ++i)
            if (c->gameObject()->FindChild("HouseInfo/DustInfo/DustIcon/Heap_" + std::to_string(i))->activeSelf()) ++n;
        return n;
    }
    static std::string Second(HouseCtrl* c) {
        return c->gameObject()
            ->FindChild("HouseInfo/TitleInfo/DownInfo/Txt_HouseNextRentGold")
            ->GetComponent<TesselEngine::TextMesh>()
            ->text;
    }
};

TEST_F(HouseDust, HeapsComeEveryIntervalUpToFourAndTheFourthIsPosted) {
    OpenRoomsAndRestart(1);
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Room(1, 1)->CurDustNum, 0);
    // The first count is at once: 59 further seconds make the first heap.
    Tick(58);
    EXPECT_EQ(Room(1, 1)->CurDustNum, 0);
    Tick();
    EXPECT_EQ(Room(1, 1)->CurDustNum, 1);
    EXPECT_EQ(HeapsShown(c), 1);
    EXPECT_TRUE(Overlay(c)->enabled());
    Tick(2);  // the fade-in
    EXPECT_NEAR(Overlay(c)->color().a, 0.50f, 1e-4f);
    // The title's second figure now shows the rent lost, in red.
    EXPECT_NE(Second(c).find("#FF0000"), std::string::npos);
    Tick(3 * 60 - 2);
    EXPECT_EQ(Room(1, 1)->CurDustNum, 4);
    const auto full = rooms->Of(D::Add_Onec_Dust_Of_MaxDust);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].arg1, 1);
    EXPECT_EQ(full[0].arg2, 1);
    // It stops at four.
    Tick(200);
    EXPECT_EQ(Room(1, 1)->CurDustNum, 4);
    EXPECT_EQ(rooms->Of(D::Add_Onec_Dust_Of_MaxDust).size(), 1u);
}

TEST_F(HouseDust, CleaningRemovesOneHeapRestartsTheCountAndReopensAFullRoom) {
    OpenRoomsAndRestart(1);
    Room(1, 1)->CurDustNum = 4;
    Stamp();
    Restart();
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(HeapsShown(c), 4);
    EXPECT_NEAR(Overlay(c)->color().a, 0.95f, 1e-4f);
    struct Step {
        int after;
        size_t reopened;
        float overlay;
    } steps[] = {{3, 1, 0.75f}, {2, 1, 0.60f}, {1, 1, 0.45f}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.after);
        Tick(10);
        c->ClickHouseHandler();  // a tap on the room body cleans
        EXPECT_EQ(Room(1, 1)->CurDustNum, s.after);
        EXPECT_EQ(c->DustSpawnTime(), 0);
        EXPECT_EQ(HeapsShown(c), s.after);
        EXPECT_EQ(rooms->Of(D::Clear_Once_Dust_Of_MaxDust).size(), s.reopened);
        EXPECT_NEAR(Overlay(c)->color().a, s.overlay, 1e-4f);
    }
    EXPECT_NE(std::find(events.begin(), events.end(), "Main_Cleantheroom_Cilck"), events.end());
    // The last heap: the overlay goes and the title shows the next level's gain again.
    Mm()->ClearHouseDust(1, 1);
    EXPECT_EQ(Room(1, 1)->CurDustNum, 0);
    EXPECT_FALSE(Overlay(c)->enabled());
    EXPECT_NE(Second(c).find("#48D830"), std::string::npos);
    // A cleaning without dust changes nothing, the count included.
    Tick(5);
    const int counted = c->DustSpawnTime();
    Mm()->ClearHouseDust(1);
    EXPECT_EQ(c->DustSpawnTime(), counted);
}

TEST_F(HouseDust, AReloadDrawsTheSavedHeapsAtTheGrowingOpacity) {
    OpenRoomsAndRestart(1);
    Room(1, 1)->CurDustNum = 3;
    Ctrl(1, 1)->ClearOnceDust();
    EXPECT_NEAR(Overlay(Ctrl(1, 1))->color().a, 0.60f, 1e-4f);
    Restart();
    EXPECT_NEAR(Overlay(Ctrl(1, 1))->color().a, 0.65f, 1e-4f);
    EXPECT_EQ(HeapsShown(Ctrl(1, 1)), 2);
}

TEST_F(HouseDust, DustDoesNotGatherDuringTheEarlyTutorialOrOnALockedRoom) {
    StartScene();
    OpenRoom(1, 1);
    Player()->isEndGuide = false;
    Player()->GuideValue = 10;
    Stamp();
    Restart();
    Tick(200);
    EXPECT_EQ(Room(1, 1)->CurDustNum, 0);
    ASSERT_NE(Room(1, 2), nullptr);
    EXPECT_EQ(Room(1, 2)->CurDustNum, 0);
}

TEST_F(HouseDust, AtTutorialStepSixtyOneAHeapStartsTheStepAndPostsNothing) {
    OpenRoomsAndRestart(1);
    Room(1, 1)->CurDustNum = 3;
    Player()->GuideValue = 61;
    Tick(61);
    EXPECT_EQ(Room(1, 1)->CurDustNum, 4);
    EXPECT_TRUE(rooms->Of(D::Add_Onec_Dust_Of_MaxDust).empty());
    GuideManager* guide = TesselEngine::Object::FindObjectOfType<GuideManager>();
    ASSERT_NE(guide, nullptr);
    EXPECT_NE(std::find(guide->startedGuides.begin(), guide->startedGuides.end(), 61), guide->startedGuides.end());
}

}  // namespace
}  // namespace rooms_test
