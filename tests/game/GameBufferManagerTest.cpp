// The boost bar on the game scene: buffers of the shown branch appear once their begin time has
// come and leave at their end with their end callback; other branches' buffers wait (and end
// silently); a switch of branch swaps the icons; each icon's fill tells the share of time passed.
#include "ProgressSceneSupport.h"
#include "core/time/DateTimeTool.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "screens/buffer/GameBufferItemView.h"
#include "screens/buffer/GameBufferView.h"
#include "world/GameBufferManager.h"

namespace game_test {
namespace {

using Nq::Game::Data::WaiterAntType;
using Nq::Tools::DateTimeTool;

// Drives the buffer manager in a running scene with two opened branches and compares its records
// with the icons on the bar. Waiter makes a buffer with times relative to now, and Add registers
// it with a callback that notes its id in `endedIds`. The tests then advance the scene with Run or
// call BufferPass directly, and look at the record through Find and at the icon through Icon and
// Shown. The two can differ for a while, since a record exists before its icon does and may be
// replaced while the old icon is still up.
class GameBufferManagerTest : public ProgressSceneTest {
protected:
    // The assets are copied before the scene starts, and branch 2 is opened before a test adds to
    // it, because buffers of an unopened branch are dropped.
    void SetUp() override {
        ProgressSceneTest::SetUp();
        CopyBufferAssets();
        StartScene();
        Gm()->UnlockMapBranch(1, 2);
        buffers = TesselEngine::Object::FindObjectOfType<GameBufferManager>();
        ASSERT_NE(buffers, nullptr);
    }
    static std::int64_t Now() { return DateTimeTool::GetNowTimeStamp(); }
    // A waiter's working period on the branch, from `begin` to `end` seconds from now.
    GameBufferInfo Waiter(int branch, WaiterAntType type, int begin, int end) {
        // The waiter type doubles as the buffer id, so two waiters of one type on one branch share
        // a record and the later replaces the earlier. In the tests CollectMoney is 1, ClearDust 2
        // and AutoPublicity 3.
        return GameBufferInfo(1, branch, static_cast<int>(type), BufferType::BT_WaiterEffect, Now() + begin,
                              Now() + end, type);
    }
    void Add(const GameBufferInfo& info) {
        buffers->AddGameBuffer(info, [this](const GameBufferInfo& ended) { endedIds.push_back(ended.BufferId); });
    }
    // Null until a first buffer has been shown; Icon and Shown pass that on as "nothing there".
    GameBufferView* Bar() const { return dynamic_cast<GameBufferView*>(buffers->View()); }
    GameBufferItemView* Icon(int id) const { return Bar() ? Bar()->Item(id) : nullptr; }
    // An icon that exists but is hidden, itself or through a parent, counts as not shown.
    bool Shown(int id) const {
        GameBufferItemView* i = Icon(id);
        return i && i->gameObject()->activeInHierarchy();
    }

    GameBufferManager* buffers = nullptr;
    // Ids in the order their callbacks ran; a buffer that ends silently leaves no entry.
    std::vector<int> endedIds;
};

TEST_F(GameBufferManagerTest, ABufferShowsWithinHalfASecondOfItsBeginAndLeavesAtItsEnd) {
    // Begins at 2 s and ends at 5 s. The checks fall at 1.5, 2.5 and 5.5 s, which leaves the
    // manager half a second to notice each change.
    Add(Waiter(1, WaiterAntType::CollectMoney, 2, 5));
    Run(1.5f);
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(buffers->Find(1, 1)->IsShow);
    Run(1.0f);
    ASSERT_TRUE(Shown(1));
    EXPECT_TRUE(buffers->Find(1, 1)->IsShow);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->gameObject()->name(), "GameBufferView(Clone)");
    EXPECT_EQ(Icon(1)->gameObject()->name(), "1");
    EXPECT_EQ(Icon(1)->BufferInfo().BufferId, 1);
    EXPECT_TRUE(endedIds.empty());
    Run(3.0f);
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(buffers->Find(1, 1), nullptr);
    EXPECT_EQ(endedIds, std::vector<int>{1});
    EXPECT_TRUE(Bar()->gameObject()->activeInHierarchy()) << "the bar stays, empty";
}

TEST_F(GameBufferManagerTest, ABufferAlreadyOverIsShownAndRemovedInOnePassWithItsCallback) {
    Add(Waiter(1, WaiterAntType::ClearDust, -10, -1));
    // Called directly so that exactly one pass runs, which has to both show the buffer and end it.
    buffers->BufferPass();
    EXPECT_EQ(endedIds, std::vector<int>{2});
    EXPECT_NE(Bar(), nullptr) << "it was shown";
    EXPECT_FALSE(Shown(2));
}

TEST_F(GameBufferManagerTest, OtherBranchesBuffersWaitAndEndSilently) {
    Add(Waiter(2, WaiterAntType::CollectMoney, -1, 3));
    Add(Waiter(1, WaiterAntType::CollectMoney, -1, 30));
    Run(1.0f);
    ASSERT_TRUE(Shown(1));
    EXPECT_EQ(Icon(1)->BufferInfo().BranchId, 1) << "the same id on two branches: only the shown one's";
    EXPECT_FALSE(buffers->Find(2, 1)->IsShow);
    // Reaches 4 s, past the end of branch 2's buffer at 3 s; its record goes although it never had
    // an icon.
    Run(3.0f);
    EXPECT_EQ(buffers->Find(2, 1), nullptr);
    EXPECT_TRUE(endedIds.empty()) << "no callback for a branch not on screen";
    EXPECT_TRUE(Shown(1));
}

TEST_F(GameBufferManagerTest, ASwitchOfBranchSwapsTheIconsAndBringsThemBackWithTheirFill) {
    Add(Waiter(1, WaiterAntType::CollectMoney, -5, 15));
    Add(Waiter(2, WaiterAntType::AutoPublicity, -5, 15));
    Run(0.6f);
    ASSERT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(3));
    Gm()->SwitchMapBranch(1, 2);
    // Checked without a frame between, so the switch itself has to take the old icons away.
    EXPECT_FALSE(Shown(1));
    Run(0.6f);
    EXPECT_TRUE(Shown(3));
    Run(4.0f);
    Gm()->SwitchMapBranch(1, 1);
    EXPECT_FALSE(Shown(3));
    ASSERT_TRUE(Shown(1)) << "shown at once: it was shown before";
    Frame();
    const float fill = Icon(1)->Img_BufferCd()->fillAmount();
    // The buffer runs from -5 to 15, 20 s in all. About 5.2 s have run since it was added, so 10.2
    // of 20 have passed, a fill of about 0.51.
    EXPECT_NEAR(fill, 10.0f / 20.0f, 0.08f) << "half the time passed";
    Run(10.5f);
    // Both buffers are over by now, but just the one on the shown branch called back.
    EXPECT_EQ(endedIds, std::vector<int>{1});
}

TEST_F(GameBufferManagerTest, TheFillGrowsToFullAtTheEndAndABufferOfNoLengthShowsFull) {
    Add(Waiter(1, WaiterAntType::CollectMoney, -2, 8));
    Run(0.6f);
    ASSERT_TRUE(Shown(1));
    TesselEngine::Image* cd = Icon(1)->Img_BufferCd();
    ASSERT_NE(cd, nullptr);
    const float first = cd->fillAmount();
    EXPECT_NEAR(first, 0.2f, 0.1f) << "two of ten seconds passed";
    Run(4.0f);
    // Eased like every tween: past the straight share, short of full.
    EXPECT_GT(cd->fillAmount(), first + (1.0f - first) * 4.0f / 7.4f);
    EXPECT_LT(cd->fillAmount(), 1.0f);
    Run(3.5f);
    EXPECT_NEAR(cd->fillAmount(), 1.0f, 0.1f);
    // No length: full, not undefined.
    GameBufferInfo none = Waiter(1, WaiterAntType::ClearDust, 30, 30);
    // Begin and end are equal, so the share would be a division by zero; the answer is fixed at 1.
    EXPECT_FLOAT_EQ(GameBufferItemView::Passed(none, Now()), 1.0f);
    // Handed straight to the bar, so no manager pass can show or remove it before the check.
    Bar()->AddBuffer(none);
    EXPECT_FLOAT_EQ(Icon(2)->Img_BufferCd()->fillAmount(), 1.0f);
}

TEST_F(GameBufferManagerTest, AReplacedBufferIsRefreshedOnlyWhenNextShown) {
    Add(Waiter(1, WaiterAntType::CollectMoney, -1, 5));
    Run(0.6f);
    ASSERT_TRUE(Shown(1));
    // Same branch and same id, so this takes the place of the first record instead of adding a
    // second.
    Add(Waiter(1, WaiterAntType::CollectMoney, -1, 50));
    EXPECT_FALSE(buffers->Find(1, 1)->IsShow) << "the new record is not yet shown";
    EXPECT_EQ(Icon(1)->BufferInfo().EndTime, Now() + 5 - 0) << "the icon still shows the old one";
    Run(0.6f);
    EXPECT_EQ(Icon(1)->BufferInfo().EndTime, buffers->Find(1, 1)->EndTime);
    // About 7.2 s in, beyond the old end at 5 s. The replaced record must neither remove the icon
    // nor call back.
    Run(6.0f);
    EXPECT_TRUE(Shown(1)) << "the old end no longer applies";
    EXPECT_TRUE(endedIds.empty());
}

TEST_F(GameBufferManagerTest, ABufferOfABranchNotOpenedIsIgnored) {
    // SetUp opened branch 2 but not 3, so no record is kept and no bar is made.
    Add(Waiter(3, WaiterAntType::CollectMoney, -1, 5));
    EXPECT_EQ(buffers->Find(3, 1), nullptr);
    Run(1.0f);
    EXPECT_EQ(Bar(), nullptr);
}

}  // namespace
}  // namespace game_test
