// The left menu's gift banner in the real game scene: one picture per running offer, soonest
// end first, rebuilt when that one runs out; the strip stepping on by itself and snapping after
// a drag; a tap queueing the offer's window.
#include "SideFixture.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/stores/UserShopData.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Scrollbar.h"
#include "support/UiTestSupport.h"
#include "screens/side/LeftBannerMove.h"
#include "screens/side/LeftMenuView.h"
#include "windows/shop/ShopGiftType.h"

namespace side_test {
namespace {

// Tests put their offers in the store after the scene has started and before the left menu opens,
// which then builds its pictures from them. The helpers look objects up by path on every call, so
// no pointer is kept across a rebuild.
class GiftBannerTest : public SideTest {
protected:
    static constexpr const char* kGrid = "UIRoot/UIManager/Container/Left/LeftMenuView(Clone)/BG/Banner/Scroll/Grid/";
    // An offer of `giftId` with `seconds` left.
    static std::shared_ptr<UserStageGiftInfo> Offer(int giftId, int seconds) {
        // The offer is appended without sorting and the caller gets the same object that the store
        // holds, so a change made through the result, such as setting isDailyGift, reaches the
        // menu too.
        auto o = std::make_shared<UserStageGiftInfo>(giftId);
        o->EndTime = GameNow() + seconds;
        o->LastTime = seconds;
        StoreOf<UserShopData>().GetInfo(-1)->UserStageGiftInfoList.push_back(o);
        return o;
    }
    // Null while the menu is not in the scene, so tests check it or open the menu first.
    static LeftMenuView* View() {
        auto* g = TesselEngine::GameObject::Find("LeftMenuView(Clone)");
        return g ? g->GetComponent<LeftMenuView>() : nullptr;
    }
    static int Pictures() {
        // The grid itself is wanted here, so the closing slash of the path is cut off.
        auto* grid = TesselEngine::GameObject::Find(std::string(kGrid).substr(0, std::string(kGrid).size() - 1));
        int n = 0;
        // Only active children count, so a picture that is switched off but still in the grid is
        // left out. A missing grid counts as 0.
        if (grid)
            for (int i = 0; i < grid->transform()->childCount(); ++i)
                n += grid->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    static float Bar() {
        auto* g = TesselEngine::GameObject::Find(std::string(kLeft) + "BG/Banner/Scrollbar");
        // A scrollbar runs from 0 to 1, so -1 marks a missing bar and cannot pass for the first
        // picture at 0.
        return g ? g->GetComponent<TesselEngine::Scrollbar>()->value() : -1.0f;
    }
    size_t Queued(const std::string& view) const {
        size_t n = 0;
        // The pointer form of any_cast gives null for another type instead of throwing, so
        // messages with a different payload are passed over.
        for (const auto& p : recorder->Of(GameMessageDefine::Add_Pop_View_To_Show_Msg))
            if (const auto* info = std::any_cast<PopViewInfoPtr>(&p.obj); info && (*info)->ViewName == view) ++n;
        return n;
    }
};

TEST_F(GiftBannerTest, WithoutOffersTheBannerIsEmptyAndStill) {
    StartScene();
    ASSERT_NE(OpenLeft(), nullptr);
    EXPECT_EQ(Pictures(), 0);
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->IsBannerUpdatePending());
    EXPECT_FALSE(View()->BannerMove()->IsMoving());
    // The strip moves once a second, so 40 seconds would show any stepping.
    Run(40.0f);
    EXPECT_EQ(View()->BannerMove()->value, 0.0f);
    EXPECT_EQ(Bar(), 0.0f);
}

TEST_F(GiftBannerTest, TheSoonestOfferComesFirstAndItsEndRebuildsTheBanner) {
    StartScene();
    // The later offer is stored first, so the order of adding would be wrong. Finding gift 7 at
    // the front shows that the menu sorted the stored list itself.
    Offer(9, 14400);
    const auto soonest = Offer(7, 100);
    ASSERT_NE(OpenLeft(), nullptr);
    ASSERT_EQ(Pictures(), 2);
    EXPECT_EQ(StoreOf<UserShopData>().GetInfo(-1)->UserStageGiftInfoList.front()->GiftId, 7);
    EXPECT_TRUE(View()->IsBannerUpdatePending());
    EXPECT_TRUE(View()->BannerMove()->IsMoving());
    // Showing the menu again took a moment of the offer's 100 s: it ends from its end time.
    const std::int64_t left = soonest->EndTime - GameNow();
    ASSERT_GT(left, 2);
    // Stops two seconds before the end, and the next run passes it by two, so a frame more or less
    // does not matter.
    Run(static_cast<float>(left - 2));
    EXPECT_EQ(Pictures(), 2);
    Run(4.0f);
    EXPECT_EQ(Pictures(), 1);
    // One picture has nowhere to go.
    EXPECT_FALSE(View()->BannerMove()->IsMoving());
    const float at = View()->BannerMove()->value;
    Run(10.0f);
    EXPECT_EQ(View()->BannerMove()->value, at);
}

// With three pictures one share is 1/3, and a tenth of it makes 1/30 per step. The move's value
// grows evenly, while the bar jumps between the picture positions 0, 0.5 and 1 and changes at the
// midpoints 0.25 and 0.75.
TEST_F(GiftBannerTest, ThreeOffersStepOnATenthOfAPictureASecondAndWrapAfterTheLast) {
    StartScene();
    Offer(7, 4000);
    Offer(9, 5000);
    Offer(10, 6000);
    ASSERT_NE(OpenLeft(), nullptr);
    ASSERT_EQ(Pictures(), 3);
    // One step gives 1/30, far below 0.25, so the first picture stays. The extra 0.05 s keeps each
    // later check clear of the moment a step is taken.
    Run(1.05f);
    EXPECT_EQ(Bar(), 0.0f);
    Run(7.0f);  // 8 steps of 1/30: past 0.25, the second picture
    EXPECT_NEAR(View()->BannerMove()->value, 8.0f / 30.0f, 1e-4f);
    EXPECT_EQ(Bar(), 0.5f);
    Run(15.0f);  // 23 steps: past 0.75, the third
    EXPECT_EQ(Bar(), 1.0f);
    Run(8.0f);  // the 31st step passes 1: back to the first
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_EQ(View()->BannerMove()->value, 0.0f);
}

TEST_F(GiftBannerTest, ADragThatEndsBetweenPicturesSnapsToTheNearerAndSteppingGoesOn) {
    StartScene();
    Offer(7, 4000);
    Offer(9, 5000);
    Offer(10, 6000);
    ASSERT_NE(OpenLeft(), nullptr);
    LeftBannerMove* move = View()->BannerMove();
    TesselEngine::PointerEventData e;
    // The handlers are called directly with an empty event, and the bar is moved by hand in
    // between. Stepping pauses for as long as the drag lasts.
    move->OnBeginDrag(e);
    EXPECT_FALSE(move->IsMoving());
    move->sb_Banner->SetValue(0.62f);  // dragged freely
    EXPECT_NEAR(Bar(), 0.62f, 1e-4f);
    move->OnEndDrag(e);
    // 0.62 is 0.12 from the middle picture and 0.38 from the last, so it goes to 0.5. The running
    // value is set along with the bar, so stepping goes on from there and not from where it was
    // before the drag.
    EXPECT_EQ(Bar(), 0.5f);
    EXPECT_EQ(move->value, 0.5f);
    EXPECT_TRUE(move->IsMoving());
    Run(8.1f);
    // Eight steps from 0.5 reach about 0.767, past the midpoint 0.75, so the bar shows the third
    // picture.
    EXPECT_NEAR(move->value, 0.5f + 8.0f / 30.0f, 1e-4f);
    EXPECT_EQ(Bar(), 1.0f);
}

TEST_F(GiftBannerTest, ATapQueuesTheStageGiftWindowOrTheGiftPackShop) {
    StartScene();
    auto stage = Offer(7, 100);
    // The flag is set before the menu opens. This offer ends later, so it becomes Item_1.
    Offer(11, 5000)->isDailyGift = true;
    ASSERT_NE(OpenLeft(), nullptr);
    Run(1.0f);
    ASSERT_TRUE(Click(std::string(kGrid) + "Item_0"));
    ASSERT_EQ(Queued("StageGiftView"), 1u);
    const auto info =
        std::any_cast<PopViewInfoPtr>(recorder->Of(GameMessageDefine::Add_Pop_View_To_Show_Msg).back().obj);
    EXPECT_EQ(static_cast<int>(info->PopViewPriority), 10);
    EXPECT_EQ(info->ParamKey, PlayerprefsStr::STAGE_GIFT_VIEW_INFO);
    // Compares shared pointers, so the window must be given the very record in the store and not a
    // copy.
    EXPECT_EQ(std::any_cast<std::shared_ptr<UserStageGiftInfo>>(info->ParamValue.at("UserStageGiftInfo")), stage);
    // The second picture has to be scrolled into view before it can be clicked, and the frames let
    // the strip move there.
    View()->BannerMove()->sb_Banner->SetValue(1.0f);  // the second picture in view
    Frames(2);
    ASSERT_TRUE(Click(std::string(kGrid) + "Item_1"));
    ASSERT_EQ(Queued("ShopView"), 1u);
    // The shop's choice of tab is not read from the queued message but from the dictionary kept
    // under SHOP_VIEW_INFO.
    EXPECT_EQ(
        std::any_cast<ShopGiftType>(PlayerprefsMg::Get<PlayerprefsDic>(PlayerprefsStr::SHOP_VIEW_INFO)->at("GiftType")),
        ShopGiftType::Ant);
}

}  // namespace
}  // namespace side_test
