// The ad manager: readiness in ranking order, Play inside ShowAd, the reward handed over at
// the manager's next frame step and only once, every other result at once, the preload loop
// on the game clock, and the analytics events of a show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "services/AllGameRecord.h"
#include "services/ads/AdManager.h"
#include "services/ads/GDTAdSdk.h"
#include "services/ads/TesselAdsSdk.h"
#include "services/ads/UnionAdSdk.h"
#include "services/bridge/PlatformMessages.h"

namespace ServicesTests {
namespace {

using Results = std::vector<AdResultType>;

// Each test starts after one frame has already run, so the manager has its adapter and the service
// already holds the two loads made at start. Counts of loads therefore begin at 2, not at 0.
class AdManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The service has to be in place before the manager takes its first frame, because the
        // video-ad adapter made there loads its placements through it at once.
        PlatformService<IVideoAdService>::Set(&service);
        GameObject* g = GameObject::Create("AdManager");
        manager = g->AddComponent<AdManager>();
        Frame();  // Start: the video-ad adapter is registered and the preload loop runs
    }
    // Puts a scripted adapter first in the ranking.
    ScriptedAdSdk* Scripted() {
        // The plain pointer is read before the move, since a moved-from unique_ptr is null.
        // Ownership goes to the manager with the move, so the returned pointer is only for sending
        // results and must not be used once the manager is destroyed.
        auto sdk = std::make_unique<ScriptedAdSdk>();
        ScriptedAdSdk* raw = sdk.get();
        manager->RegisterAdapter(AdType::TesselAdsSdk, std::move(sdk));
        return raw;
    }
    // The callback holds a reference, not a copy, and may run in a later frame. The vector passed
    // in must therefore outlive the show, which is why the tests declare it before calling ShowAd.
    AdResultCallback Into(Results& out) {
        return [&out](AdResultType r) { out.push_back(r); };
    }
    // Counts exact matches of one event name. The cast turns the signed difference type of
    // std::count into the int that the expectations compare with.
    int Count(const std::string& id) const { return static_cast<int>(std::count(events.begin(), events.end(), id)); }

    FakeVideoAdService service;
    AdManager* manager = nullptr;
};

TEST_F(AdManagerTest, WakesAsTheInstanceWithItsRankingAndRegistersOnlyTheVideoAdAdapter) {
    EXPECT_EQ(AdManager::Instance(), manager);
    EXPECT_EQ(manager->ad_rankingList(), (std::vector<AdType>{AdType::TesselAdsSdk, AdType::UnionAdSdk,
                                                              AdType::GDTAdSdk, AdType::SpareAdSdkA, AdType::SpareAdSdkB}));
    // A null result would mean either that no adapter is registered or that it is of another type,
    // so this one check covers both.
    EXPECT_NE(dynamic_cast<TesselAdsSdk*>(manager->Adapter(AdType::TesselAdsSdk)), nullptr);
    for (AdType t : {AdType::UnionAdSdk, AdType::GDTAdSdk, AdType::SpareAdSdkA, AdType::SpareAdSdkB})
        EXPECT_EQ(manager->Adapter(t), nullptr);
    EXPECT_TRUE(manager->m_IsNeedLoad());
    // This is the first wait of the preload loop: the timing test below sees its first reload 5
    // seconds after the start.
    EXPECT_FLOAT_EQ(manager->m_WaitLoadTime(), 5.0f);
}

TEST_F(AdManagerTest, NothingReadyGivesFalseRecordsPlayAndNeverCallsBack) {
    // Entries without an adapter are skipped, and a stand-by adapter is never ready.
    manager->RegisterAdapter(AdType::UnionAdSdk, std::make_unique<UnionAdSdk>());
    // Two kinds of entry are refused here: the video-ad adapter, whose placement has not been made
    // ready, and the stand-by one. The remaining three entries of the ranking have no adapter.
    EXPECT_FALSE(manager->IsReadyAd(AdPlayType::Reward));
    Results got;
    manager->ShowAd(AdPlayType::Reward, Into(got));
    // Ten seconds take in the preload loads due at 5 and 8 seconds, so the caller stays uncalled
    // across them too. The play event is still counted once, because it records the request and
    // not a shown ad.
    RunFor(10.0f);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(Count(AllGameRecord::Ads_Play), 1);
    EXPECT_EQ(Count(AllGameRecord::Ads_Impression), 0);
    EXPECT_TRUE(service.shows.empty());
}

// Reward asks for "rewardedVideo" and Insert for "video". Making "video" ready first shows that a
// ready ad of one kind is not offered for the other.
TEST_F(AdManagerTest, ReadinessFollowsThePlacementOfTheKind) {
    service.Ready("video");
    EXPECT_FALSE(manager->IsReadyAd(AdPlayType::Reward));
    EXPECT_TRUE(manager->IsReadyAd(AdPlayType::Insert));
    service.Ready("rewardedVideo");
    EXPECT_TRUE(manager->IsReadyAd(AdPlayType::Reward));
}

TEST_F(AdManagerTest, CompletedRewardedAdGivesPlayInsideShowAdAndRewardAtTheNextFrame) {
    service.Ready("rewardedVideo");
    Results got;
    manager->ShowAd(AdPlayType::Reward, Into(got));
    // Play arrives before ShowAd returns, with no frame between, so a caller must be prepared to
    // be called back from inside its own call.
    EXPECT_EQ(got, (Results{AdResultType::Play}));
    EXPECT_EQ(service.shows, (std::vector<std::string>{"rewardedVideo"}));

    // The report only records the impression and raises waitReward. The callback stays held until
    // the frame step, which hands over the reward, clears the flag and releases the callback.
    service.Finish("rewardedVideo", VideoAdShowResult::Finished);
    // Recorded when the network reports, handed over only from the frame loop.
    EXPECT_EQ(Count(AllGameRecord::Ads_Impression), 1);
    EXPECT_TRUE(manager->waitReward());
    EXPECT_EQ(got, (Results{AdResultType::Play}));
    Frame();
    EXPECT_EQ(got, (Results{AdResultType::Play, AdResultType::Reward}));
    EXPECT_FALSE(manager->waitReward());
    EXPECT_FALSE(manager->HasPendingCallBack());
    // Further frames must not repeat the hand-off, so the size stays at 2: Play and Reward.
    RunFor(2.0f);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(AdManagerTest, TwoShowsBeforeTheHandOffGiveOneRewardToTheSecond) {
    ScriptedAdSdk* sdk = Scripted();
    Results first, second;
    manager->ShowAd(AdPlayType::Reward, Into(first));
    sdk->Send(AdResultType::Reward);
    // The second show takes the place of the first while a reward is still waiting. The first
    // caller keeps only its Play, and the reward goes to whichever show is current when the frame
    // runs.
    manager->ShowAd(AdPlayType::Reward, Into(second));
    sdk->Send(AdResultType::Reward);
    Frame();
    // Two reports were sent, and a manager that counted them would pay a second time here. The
    // waiting reward is a flag, so the second frame has nothing left to give.
    Frame();
    EXPECT_EQ(first, (Results{AdResultType::Play}));
    EXPECT_EQ(second, (Results{AdResultType::Play, AdResultType::Reward}));
}

// One result that is passed on at once, and whether it ends the show. Close and Failed release the
// caller's callback; Skipped and Click keep it, so a later result can still reach the caller.
struct SyncCase {
    AdResultType result;
    bool releasesCallback;
};
// GoogleTest finds this overload through the namespace of SyncCase, so the two must stay together.
// Without it a failing case would be printed as raw bytes instead of the result's name.
void PrintTo(const SyncCase& c, std::ostream* os) { *os << AdResultTypeName(c.result); }

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added. Deriving from TestWithParam as well would bring in that base a second time.
class AdManagerSyncTest : public AdManagerTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(AdManagerSyncTest, OtherResultsReachTheCallerInTheSameCallAndNeverWaitForAFrame) {
    ScriptedAdSdk* sdk = Scripted();
    Results got;
    manager->ShowAd(AdPlayType::Reward, Into(got));
    sdk->Send(GetParam().result);
    EXPECT_EQ(got, (Results{AdResultType::Play, GetParam().result}));
    EXPECT_FALSE(manager->waitReward());
    // Checked before the next frame, so it shows that the callback is released or kept within the
    // Send call itself. For Close the expected value is false, for Click it is true.
    EXPECT_EQ(manager->HasPendingCallBack(), !GetParam().releasesCallback);
    Frame();
    EXPECT_EQ(got.size(), 2u);
    EXPECT_EQ(Count(AllGameRecord::Ads_Impression), 0);
}

// The first argument is the prefix of the test names, not the vector alias. The lambda ends each
// name with its result, and GoogleTest needs these endings to be unique, so a second case with the
// same result would clash.
INSTANTIATE_TEST_SUITE_P(Results, AdManagerSyncTest,
                         ::testing::Values(SyncCase{AdResultType::Close, true}, SyncCase{AdResultType::Failed, true},
                                           SyncCase{AdResultType::Skipped, false},
                                           SyncCase{AdResultType::Click, false}),
                         [](const auto& info) { return std::string(AdResultTypeName(info.param.result)); });

TEST_F(AdManagerTest, ObserversGetEveryResultAfterTheCaller) {
    ScriptedAdSdk* sdk = Scripted();
    std::vector<std::string> order;
    const int h = manager->AddCallBackEvent([&](AdResultType r) { order.push_back(std::string("event ") + AdResultTypeName(r)); });
    manager->ShowAd(AdPlayType::Reward, [&](AdResultType r) { order.push_back(std::string("caller ") + AdResultTypeName(r)); });
    sdk->Send(AdResultType::Reward);
    Frame();
    // Both routes keep the same order within each result: the caller first, then the observers.
    // The waiting reward reaches the observers in the frame step too, not when the network reports
    // it.
    EXPECT_EQ(order, (std::vector<std::string>{"caller Play", "event Play", "caller Reward", "event Reward"}));
    manager->RemoveCallBackEvent(h);
    // This show gives a Play of its own, so a handle that was still registered would make the list
    // five long.
    manager->ShowAd(AdPlayType::Reward, [](AdResultType) {});
    EXPECT_EQ(order.size(), 4u);
}

// However the network's reports arrive, the caller is rewarded once.
TEST_F(AdManagerTest, ARewardIsHandedOverOnce) {
    ScriptedAdSdk* sdk = Scripted();
    Results got;
    manager->ShowAd(AdPlayType::Reward, Into(got));
    sdk->Send(AdResultType::Reward);
    sdk->Send(AdResultType::Reward);  // reported twice before the hand-off
    Frame();
    // The hand-off has released the callback, so this third report finds no show to pay. Only one
    // impression is counted for all three reports.
    sdk->Send(AdResultType::Reward);  // and again after it
    Frame();
    EXPECT_EQ(std::count(got.begin(), got.end(), AdResultType::Reward), 1);
    EXPECT_EQ(Count(AllGameRecord::Ads_Impression), 1);
    EXPECT_FALSE(manager->HasPendingCallBack());
}

TEST_F(AdManagerTest, ARewardAfterTheShowHasClosedIsLoggedAndDropped) {
    ScriptedAdSdk* sdk = Scripted();
    Results got;
    manager->ShowAd(AdPlayType::Reward, Into(got));
    sdk->Send(AdResultType::Close);
    // Close has already released the callback, so this report raises no waitReward flag and leaves
    // only a log line. With the two sent the other way round the reward is kept, as a later test
    // shows.
    sdk->Send(AdResultType::Reward);
    Frame();
    EXPECT_EQ(got, (Results{AdResultType::Play, AdResultType::Close}));
    EXPECT_FALSE(manager->waitReward());
    EXPECT_TRUE(Logged("no show waits"));
}

TEST_F(AdManagerTest, ARewardWithNoShowAtAllIsDropped) {
    ScriptedAdSdk* sdk = Scripted();
    Results got;
    manager->ShowAd(AdPlayType::Reward, Into(got));
    sdk->Send(AdResultType::Failed);
    // Drops the Play and Failed already received, so that anything found at the end must come from
    // the two late reports.
    got.clear();
    sdk->Send(AdResultType::Reward);
    sdk->Send(AdResultType::Close);  // a late end of a show that already failed
    Frame();
    EXPECT_TRUE(got.empty());
}

// A network that reports the reward and then the close in one breath still pays: the caller
// sees Close at once and Reward at the next frame.
TEST_F(AdManagerTest, ACloseRightAfterTheRewardKeepsTheRewardForTheHandOff) {
    ScriptedAdSdk* sdk = Scripted();
    Results got;
    manager->ShowAd(AdPlayType::Reward, Into(got));
    sdk->Send(AdResultType::Reward);
    // Close would normally release the callback, but a reward is waiting. The callback is held for
    // one more step, and the frame that pays it also releases it.
    sdk->Send(AdResultType::Close);
    EXPECT_EQ(got, (Results{AdResultType::Play, AdResultType::Close}));
    Frame();
    EXPECT_EQ(got, (Results{AdResultType::Play, AdResultType::Close, AdResultType::Reward}));
    EXPECT_FALSE(manager->HasPendingCallBack());
}

TEST_F(AdManagerTest, AnOlderShowsCloseGoesToItsOwnCallerAndLeavesTheNewShowWaiting) {
    ScriptedAdSdk* sdk = Scripted();
    Results first, second;
    manager->ShowAd(AdPlayType::Reward, Into(first));
    // The adapter keeps only its latest callback, so hand the first relay its report by hand.
    AdResultCallback firstRelay = sdk->callBack;
    manager->ShowAd(AdPlayType::Reward, Into(second));
    // Each show gives the adapter a relay of its own, tied to that show's caller. A late Close
    // through the older relay must not release the callback of the newer show, or the reward sent
    // next would be dropped.
    firstRelay(AdResultType::Close);
    EXPECT_EQ(first, (Results{AdResultType::Play, AdResultType::Close}));
    EXPECT_TRUE(manager->HasPendingCallBack());
    sdk->Send(AdResultType::Reward);
    Frame();
    EXPECT_EQ(second, (Results{AdResultType::Play, AdResultType::Reward}));
}

TEST_F(AdManagerTest, PreloadLoopLoadsRewardAfterFiveSecondsAndInsertThreeSecondsLater) {
    const double start = Time::timeAsDouble();
    // The adapter loads both placements when it is made.
    ASSERT_EQ(service.loads.size(), 2u);
    EXPECT_EQ(service.loads[0].first, "rewardedVideo");
    EXPECT_EQ(service.loads[1].first, "video");
    RunFor(29.0f, 0.05f);
    // Skips the two loads of the start; the check on the size above makes sure that they are there
    // to skip.
    std::vector<std::pair<std::string, double>> later(service.loads.begin() + 2, service.loads.end());
    const std::vector<std::pair<std::string, double>> expected = {
        {"rewardedVideo", 5}, {"video", 8}, {"rewardedVideo", 13}, {"video", 16}, {"rewardedVideo", 21}, {"video", 24}};
    // The waits alternate between 5 and 3 seconds: 5, then 5 + 3 = 8, 8 + 5 = 13, 13 + 3 = 16 and
    // so on. The seventh load falls on the end of the run, so it is counted but its time is not
    // compared.
    ASSERT_EQ(later.size(), expected.size() + 1);  // and the Reward load at 29
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(later[i].first, expected[i].first) << i;
        // The clock moves in steps of 0.05 seconds, so a load may come up to one step after its
        // due time. The tolerance is just above one step.
        EXPECT_NEAR(later[i].second - start, expected[i].second, 0.06) << i;
    }
    EXPECT_TRUE(Logged("Start ProLoadAd"));
}

TEST_F(AdManagerTest, PreloadOfAReadyPlacementLoadsNothing) {
    service.Ready("rewardedVideo");
    service.Ready("video");
    // Twenty seconds pass the slots at 5, 8, 13 and 16 seconds, each of which would otherwise add
    // a load.
    RunFor(20.0f);
    EXPECT_EQ(service.loads.size(), 2u);  // only those of the adapter's start
}

TEST_F(AdManagerTest, RewardUserStopsThePreloadLoop) {
    manager->RewardUser(true, 301);
    // Neither placement is ready here, so loads would have been due at 5, 8, 13 and 16 seconds had
    // the loop gone on.
    RunFor(20.0f);
    EXPECT_EQ(service.loads.size(), 2u);
}

TEST_F(AdManagerTest, ShowAdRankingPutsTheNetworkFirstAndOnlyLogsTheResults) {
    auto sdk = std::make_unique<ScriptedAdSdk>();
    ScriptedAdSdk* raw = sdk.get();
    manager->RegisterAdapter(AdType::GDTAdSdk, std::move(sdk));
    manager->ShowAdRanking(AdPlayType::Reward, AdType::GDTAdSdk);
    EXPECT_EQ(manager->ad_rankingList().front(), AdType::GDTAdSdk);
    // Still five entries: the network is moved to the front, not added a second time.
    EXPECT_EQ(manager->ad_rankingList().size(), 5u);
    EXPECT_EQ(raw->shows, 1);
    // This way of showing takes no callback. The reward therefore raises no flag to wait on, and
    // no analytics event is recorded for the show, not even the play event.
    raw->Send(AdResultType::Reward);
    Frame();
    EXPECT_FALSE(manager->waitReward());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Logged("TesselAdsSdk has no Reward ad ready"));
}

TEST_F(AdManagerTest, PhoneSideCallsWithoutTheirAdapterChangeNothing) {
    manager->LoadUnion();
    // True means that the object and its method were found by name, not that the result was used.
    // With no adapter registered for that network the text has no effect.
    EXPECT_TRUE(PlatformMessages::Send("AdManager", "receiveGDT", "reward"));
    Frame();
    EXPECT_FALSE(manager->waitReward());
    EXPECT_EQ(service.loads.size(), 2u);
}

TEST_F(AdManagerTest, PhoneSideResultsReachTheRegisteredPhoneAdapterByName) {
    RecordingActivity activity;
    activity.boolAnswer = true;
    PlatformService<IPlatformActivity>::Set(&activity);
    // Cuts the ranking down to the one network, so the readiness below can come only from the
    // phone adapter, which gets its answer from the activity.
    manager->SetPlayList({AdType::GDTAdSdk});
    manager->RegisterAdapter(AdType::GDTAdSdk, std::make_unique<GDTAdSdk>());
    ASSERT_TRUE(manager->IsReadyAd(AdPlayType::Reward));
    Results got;
    manager->ShowAd(AdPlayType::Reward, Into(got));
    // The texts become the same results a scripted adapter would send, so the usual order holds:
    // Close passes at once and the reward waits for the frame.
    EXPECT_TRUE(PlatformMessages::Send("AdManager", "receiveGDT", "reward"));
    EXPECT_TRUE(PlatformMessages::Send("AdManager", "receiveGDT", "close"));
    Frame();
    EXPECT_EQ(got, (Results{AdResultType::Play, AdResultType::Close, AdResultType::Reward}));
    const auto& c = activity.calls;
    EXPECT_NE(std::find(c.begin(), c.end(), std::make_pair(std::string("ShowGDTAds"), std::string())), c.end());
}

TEST_F(AdManagerTest, DestroyedManagerIsGoneAndItsObserversWithIt) {
    ScriptedAdSdk* sdk = Scripted();
    int seen = 0;
    manager->AddCallBackEvent([&](AdResultType) { ++seen; });
    manager->ShowAd(AdPlayType::Reward, [](AdResultType) {});
    // Copied out first, because the adapter belongs to the manager and may be gone after the next
    // line.
    AdResultCallback relay = sdk->callBack;
    // Destroys within this call rather than at the end of a frame, so the late report below really
    // arrives after the manager has gone.
    Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(AdManager::Instance(), nullptr);
    relay(AdResultType::Close);  // a network reporting late finds no manager
    EXPECT_EQ(seen, 1);          // Play only
}

}  // namespace
}  // namespace ServicesTests
