// Every window the pop-up queue shows, closed by each of its own buttons: the request comes as the
// game sends it (a -251 on the bus), the window shows, a second request waits behind it, the
// player presses the button (an ad road plays its ad to the end), and the waiting request shows
// next. A queue that missed one close would stop there for the rest of the run.
#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "core/bus/MessageFactory.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserStageGiftInfo.h"
#include "data/stores/UserShopData.h"
#include "core/time/DateTimeTool.h"
#include "data/persist/ModelDataRoot.h"
#include "data/records/UserInfo.h"
#include "data/tables/RandomEventBaseInfos.h"
#include "data/tables/RandomEventData.h"
#include "windows/shop/ShopGiftType.h"
#include "uikit/board/PlayerprefsMg.h"

namespace play_test {
namespace {

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;
using D = GameMessageDefine;

// How a request for the window is made before its -251 is sent.
enum class Request {
    // Its three roads differ only by button: OK plays an ad, Cancel and Exit do not. UpgradeReward
    // follows the same pattern.
    OfflineEarnings,
    UpgradeReward,
    // FreeChest and AdChest open the same window under the same key. Only the "Ad" flag in the
    // payload tells them apart.
    FreeChest,
    AdChest,
    DailyPacks,
    StarterPack,
    StageGift,
    NewCustomer,
    NewSkill,
    NewWaiter,
    // Has roads of its own, and is also the request that waits behind the other windows, so
    // changing how it is posted or closed affects nearly the whole table.
    NextRoomTip,
    BlackAnts,
    SnackStand,
    RandomEvent,
};

// One row of the table: which window to ask for, how to ask, and which button to press. A window
// has one row for each button tried, and its request is posted afresh for each.
struct Road {
    const char* window;  // the view's name
    Request request;
    // Joined as View(window) + "/" + panel + button, so it must end in a slash and not begin with
    // one: "BG/" and "OK" give ".../OutLineRewardView(Clone)/BG/OK".
    const char* panel;   // the button's parent, below the view
    const char* button;
    // Makes the test wait for a ready ad before the press, and raises the limit for the next
    // window from 5 to 20 seconds.
    bool ad = false;       // the button plays a rewarded ad first
    bool pending = false;  // the window is not in the package yet: the case waits for it
};

// The rows run from top to bottom in a single game run, so diamonds, gifts and bought packs carry
// over from one row to the next. A new row must not count on a fresh save.
constexpr Road kRoads[] = {
    {"OutLineRewardView", Request::OfflineEarnings, "BG/", "OK", true},
    {"OutLineRewardView", Request::OfflineEarnings, "BG/", "Cancel"},
    {"OutLineRewardView", Request::OfflineEarnings, "BG/", "Exit"},
    {"UpgradeRewardView", Request::UpgradeReward, "BG/", "OK", true},
    {"UpgradeRewardView", Request::UpgradeReward, "BG/", "Cancel"},
    {"UpgradeRewardView", Request::UpgradeReward, "BG/", "Exit"},
    {"TreasureChestView", Request::FreeChest, "BG/", "OK"},
    {"TreasureChestView", Request::AdChest, "BG/", "OK", true},
    {"TreasureChestView", Request::AdChest, "BG/", "Cancel"},
    {"TreasureChestView", Request::AdChest, "BG/", "Exit"},
    {"ShopView", Request::DailyPacks, "BG/BG/", "Exit"},
    {"ShopView", Request::StarterPack, "BG/GiftPanel/BG/", "Exit"},
    {"ShopView", Request::StarterPack, "BG/GiftPanel/BG/", "Buy"},
    {"StageGiftView", Request::StageGift, "BG/", "Exit"},
    {"StageGiftView", Request::StageGift, "BG/Grid/", "Price"},
    {"UnlockAnimalView", Request::NewCustomer, "BG/", "OK"},
    {"UnlockAnimalView", Request::NewCustomer, "BG/", "Exit"},
    {"UnlockSkillView", Request::NewSkill, "Pos/BG/", "Exit"},
    {"UnlockWaiterAntView", Request::NewWaiter, "BG/", "Btn_Ok"},
    {"UnlockWaiterAntView", Request::NewWaiter, "BG/", "Btn_Exit"},
    {"CanDigHouseTipView", Request::NextRoomTip, "AnimGo/", "Btn_Ok"},
    {"CanDigHouseTipView", Request::NextRoomTip, "AnimGo/", "Btn_Exit"},
    {"PayBlackAntView", Request::BlackAnts, "BG/", "Exit"},
    {"PayBlackAntView", Request::BlackAnts, "BG/Panel/Bottom/", "Buy"},
    {"SnackView", Request::SnackStand, "BG/", "OK"},
    {"SnackView", Request::SnackStand, "BG/", "Exit"},
    {"RandomEventView", Request::RandomEvent, "BG/", "OK", true},
    {"RandomEventView", Request::RandomEvent, "BG/", "Cancel"},
    {"RandomEventView", Request::RandomEvent, "BG/", "Exit"},
};

// Post and PostNext queue the two requests of a road, CloseNext clears the second, and
// CloseSideWindows removes what a purchase leaves on top in between.
class QueueRoadsPlayTest : public PlayTest {
protected:
    // The full path, as Shown and Click take it here. WaitForView is given the bare name with
    // "(Clone)" instead.
    static std::string View(const char* window) { return std::string(kCenter) + window + "(Clone)"; }
    // Sends the window's request on the bus, as its sender in the game does.
    void Send251(const std::shared_ptr<PopViewInfo>& info) {
        // std::any gives its value back only for the exact type stored, so the pointer is wrapped
        // explicitly as PopViewInfoPtr.
        gameMain->sendMessageToClient(
            MessageFactory::CreateMessage(D::Add_Pop_View_To_Show_Msg, std::any(PopViewInfoPtr(info))));
    }
    std::shared_ptr<PopViewInfo> Pop(PopViewPriority p, const char* name, const std::string& key = {},
                                     PlayerprefsDic payload = {}) {
        // Without a key the payload is dropped, so a request that carries data must name its key.
        if (key.empty()) return std::make_shared<PopViewInfo>(p, "Prefab/UI/MainScene", name);
        return std::make_shared<PopViewInfo>(p, "Prefab/UI/MainScene", name, key, std::move(payload));
    }
    void Post(Request r) {
        // Amounts travel as shared IdleNum objects, not plain ints; each call makes a new one.
        auto price = [](int n) { return std::make_shared<IdleNum>(n); };
        switch (r) {
            case Request::OfflineEarnings:
                return Send251(Pop(PopViewPriority::PVP_OfflineRewardView, "OutLineRewardView",
                                   PlayerprefsStr::OUT_LINE_REWADR_INFO, {{"Price", price(1200)}}));
            case Request::UpgradeReward:
                return Send251(Pop(PopViewPriority::PVP_UpgradeRewardView, "UpgradeRewardView",
                                   PlayerprefsStr::UPGRADE_REWADR_INFO, {{"Price", price(300)}}));
            case Request::FreeChest:
            case Request::AdChest:
                // FreeChest sends Ad = false and AdChest sends Ad = true; the price is 50 for
                // both.
                return Send251(Pop(PopViewPriority::PVP_BaoxiangRewardView, "TreasureChestView",
                                   PlayerprefsStr::Treasure_REWADR_INFO,
                                   {{"Price", price(50)}, {"Ad", r == Request::AdChest}}));
            case Request::DailyPacks:
            case Request::StarterPack:
                // The shop's request has no key or payload, so the section to open is stored
                // beforehand. It must be set before the -251 goes out, as the window may show at
                // once. The section also decides which panel holds the buttons: the two requests
                // use different paths in the table.
                PlayerprefsMg::Set(PlayerprefsStr::SHOP_VIEW_INFO,
                                   PlayerprefsDic{{"GiftType", r == Request::DailyPacks ? ShopGiftType::Ant
                                                                                        : ShopGiftType::libaoC}});
                User().antlibao3 = true;
                return Send251(Pop(PopViewPriority::PVP_ShopView, "ShopView"));
            case Request::StageGift: {
                auto gift = std::make_shared<UserStageGiftInfo>(7);
                // Ends 3600 after the current time stamp, so the offer is still running when its
                // window opens.
                gift->EndTime = Nq::Tools::DateTimeTool::GetNowTimeStamp() + 3600;
                // The same gift object goes into the user's list and into the payload, so the
                // window and the shop data speak of one offer.
                StoreOf<UserShopData>().GetInfo(-1)->UserStageGiftInfoList.push_back(gift);
                PlayerprefsDic payload{{"UserStageGiftInfo", gift}};
                PlayerprefsMg::Set(PlayerprefsStr::STAGE_GIFT_VIEW_INFO, payload);
                // The priority comes from the gift's id rather than a named constant: gift 7 gives
                // 7 + 3 = 10.
                return Send251(Pop(static_cast<PopViewPriority>(gift->GiftId + 3), "StageGiftView",
                                   PlayerprefsStr::STAGE_GIFT_VIEW_INFO, payload));
            }
            case Request::NewCustomer:
                return Send251(Pop(PopViewPriority::PVP_UnlockAnimalView, "UnlockAnimalView",
                                   PlayerprefsStr::UNLOCK_ANIMAL_INFO,
                                   {{"UnlockAnimalMapId", 1}, {"UnlockAnimalId", 1}}));
            case Request::NewSkill:
                return Send251(Pop(PopViewPriority::PVP_UnlockSkillView, "UnlockSkillView",
                                   PlayerprefsStr::UNLOCK_SKILL_INFO,
                                   {{"Type", 0}, {"Value", AntSkillType::AntSkillType_WST}}));
            case Request::NewWaiter:
                return Send251(Pop(PopViewPriority::PVP_UnlockNewWaiterAntView, "UnlockWaiterAntView",
                                   PlayerprefsStr::UNLOCK_WAITER_ANT_INFO,
                                   {{"UnlockMapId", 1},
                                    {"UnlockBranchId", 1},
                                    {"UnlockWaiterAntType", WaiterAntType::CollectMoney},
                                    {"UnlockResType", GameResType::Medal}}));
            case Request::NextRoomTip:
                return Send251(Pop(PopViewPriority::PVP_CanDigNextHouseTipView, "CanDigHouseTipView"));
            case Request::BlackAnts:
                // Assigned, not added, so both black ant roads start from 1000 whatever earlier
                // rows earned or spent.
                Res().Diamond = 1000;
                return Send251(Pop(PopViewPriority::PVP_PayBlackAntView, "PayBlackAntView"));
            case Request::SnackStand:
                return Send251(Pop(PopViewPriority::PVP_UnlcokNewSnackView, "SnackView",
                                   PlayerprefsStr::UNLOCK_SNACK_STAND_INFO,
                                   {{"UnlockMapId", 1}, {"UnlockBranchId", 1}, {"UnlockSnackType", SnackStandType::IceCreamShop}}));
            case Request::RandomEvent: {
                // A good event of the map's table, as the scheduler sends it.
                const auto* row = ModelDataRoot::Instance().GetData<RandomEventData>().GetRandomEventBaseInfo(1, 1);
                // With no such row nothing is sent, and the road then fails at the test's wait for
                // the window.
                if (!row) return;
                return Send251(Pop(PopViewPriority::PVP_RandomEventViewView, "RandomEventView",
                                   PlayerprefsStr::RANDOM_EVENT_INFO,
                                   {{"RandomEventBaseInfo", std::make_shared<RandomEventBaseInfo>(*row)}}));
            }
        }
    }
    // The request that waits behind the window: the next-room tip, or a free chest behind the tip.
    static const char* NextOf(const Road& r) {
        // The waiting window must differ from the one under test, or the wait for it could be met
        // by the window already on show. PostNext and CloseNext branch on the same condition;
        // change the three together.
        return r.request == Request::NextRoomTip ? "TreasureChestView" : "CanDigHouseTipView";
    }
    void PostNext(const Road& r) { Post(r.request == Request::NextRoomTip ? Request::FreeChest : Request::NextRoomTip); }
    // An ASSERT here leaves only this helper, so the caller wraps it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too.
    void CloseNext(const Road& r) {
        const std::string close = r.request == Request::NextRoomTip ? "/BG/OK" : "/AnimGo/Btn_Ok";
        Run(1.0f);
        ASSERT_TRUE(Click(View(NextOf(r)) + close));
    }
    // Text for failure messages: the active windows directly under Center, without the main view,
    // each with a space in front, or " none".
    static std::string OpenWindows() {
        std::string out;
        if (TesselEngine::GameObject* c = TesselEngine::GameObject::Find("UIRoot/UIManager/Container/Center"))
            for (int i = 0; i < c->transform()->childCount(); ++i) {
                TesselEngine::GameObject* g = c->transform()->GetChild(i)->gameObject();
                if (g->activeInHierarchy() && g->name() != "MainView(Clone)") out += " " + g->name();
            }
        return out.empty() ? " none" : out;
    }
    // The windows the props received window and the like leave over the main view, closed.
    void CloseSideWindows() {
        // Does nothing when no props window is up, so it can run after each road.
        if (Shown(std::string(kCenter) + "GetPropView(Clone)/BG/Exit")) {
            Run(2.0f);
            Click(std::string(kCenter) + "GetPropView(Clone)/BG/Exit");
            Run(1.0f);
        }
    }
};

TEST_F(QueueRoadsPlayTest, EveryQueuedWindowClosedByEachOfItsButtonsLetsTheNextRequestShow) {
    InstallAds();
    StartMain();
    User().isEndGuide = true;  // the tutorial is over: nothing dims the screen
    Room(1, 1, 1);
    Run(1.0f);
    std::vector<std::string> closed;
    for (const Road& r : kRoads) {
        // Reads like "OutLineRewardView BG/OK (its ad)", and SCOPED_TRACE adds it to any failure
        // in this pass of the loop.
        const std::string name = fmt::format("{} {}{}{}", r.window, r.panel, r.button, r.ad ? " (its ad)" : "");
        SCOPED_TRACE(name);
        if (r.pending) {
            closed.push_back(name + " (to come with the window)");
            continue;
        }
        // Taken before the request is posted, so that the comparison below counts only closes from
        // this road.
        const size_t closes = rec->Count(D::Close_Pop_View_Msg);
        Post(r.request);
        // Waiting here before PostNext settles which window comes first, whatever the priorities
        // of the two requests.
        ASSERT_TRUE(driver->WaitForView(std::string(r.window) + "(Clone)", 5.0f)) << "the window shows";
        // The next request comes while the window is on show.
        PostNext(r);
        Run(1.5f);  // its enter animation
        // Checked only after the 1.5 seconds above, which give a queue that wrongly shows both
        // windows time to do so.
        ASSERT_FALSE(Shown(View(NextOf(r)))) << "the next request waits its turn";
        if (r.ad) {
            ASSERT_TRUE(WaitAdReady());
        }
        const std::string button = View(r.window) + "/" + r.panel + r.button;
        ASSERT_TRUE(Click(button)) << button;
        // The main check: the second window can come up only if the queue noticed that the first
        // one closed.
        ASSERT_TRUE(driver->WaitForView(std::string(NextOf(r)) + "(Clone)", r.ad ? 20.0f : 5.0f))
            << "the request behind the window shows after its " << r.button;
        EXPECT_FALSE(Shown(View(r.window))) << "the window is closed";
        EXPECT_GE(rec->Count(D::Close_Pop_View_Msg), closes + 1);
        CloseSideWindows();  // a pack bought shows its props over the next window
        ASSERT_NO_FATAL_FAILURE(CloseNext(r));
        // A request left over here would get in the way of the next road, so the loop goes on only
        // from an idle queue.
        ASSERT_TRUE(WaitQueueIdle()) << "the queue is idle once both are closed; windows open:" << OpenWindows();
        Run(0.5f);
        closed.push_back(name);
    }
    // Checked once for the whole run, so an error logged on any road counts, even if its window
    // did show.
    EXPECT_EQ(ErrorsContaining("cannot be shown"), 0u);
    EXPECT_EQ(ErrorsContaining("Coming soon"), 0u);
    std::string list;
    for (const auto& c : closed) list += "  " + c + "\n";
    std::printf("queued windows closed by their buttons:\n%s", list.c_str());
}

}  // namespace
}  // namespace play_test
