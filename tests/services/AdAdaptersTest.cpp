// The ad-network adapters: how each network's outcome becomes a result, what a preload loads,
// and what the phone-side and stand-by adapters answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "services/ServicesConfig.h"
#include "services/ads/GDTAdSdk.h"
#include "services/ads/TesselAdsSdk.h"
#include "services/ads/UnionAdSdk.h"
#include "services/bridge/DesktopActivity.h"

namespace ServicesTests {
namespace {

using Results = std::vector<AdResultType>;

// Drives three ad adapters against fakes and checks the results they report and the calls they
// make. The TesselAdsSdk tests register a fake video service before the adapter is built, because
// its constructor already uses the service. They then play the network's part by calling Ready,
// Error and Finish on the fake. The phone-side tests replace the activity instead, and the
// stand-by adapter needs neither.
class TesselAdsSdkTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        PlatformService<IVideoAdService>::Set(&service);
    }
    FakeVideoAdService service;
};

TEST_F(TesselAdsSdkTest, StartsTheServiceWithTheGameIdAndLoadsBothPlacements) {
    // The game id is shared static state. The constructor reads it, so the old value can be put
    // back as soon as the adapter exists.
    const std::string saved = ServicesConfig::TesselAdsGameId;
    ServicesConfig::TesselAdsGameId = "game-42";
    TesselAdsSdk sdk;
    ServicesConfig::TesselAdsGameId = saved;
    EXPECT_EQ(service.gameId, "game-42");
    EXPECT_FALSE(service.testMode);
    EXPECT_EQ(service.initCount, 1);
    // Both placements are requested by the constructor alone, before any preload call.
    ASSERT_EQ(service.loads.size(), 2u);
    EXPECT_EQ(service.loads[0].first, "rewardedVideo");
    EXPECT_EQ(service.loads[1].first, "video");
    ASSERT_EQ(service.listeners.size(), 1u);
}

struct FinishCase {
    const char* placement;
    VideoAdShowResult outcome;
    AdResultType expected;
};
void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.placement << " " << VideoAdShowResultName(c.outcome); }

class TesselAdsFinishTest : public TesselAdsSdkTest, public ::testing::WithParamInterface<FinishCase> {};

// Both placements are made ready first, since ShowAd shows nothing for one that is not.
TEST_P(TesselAdsFinishTest, OutcomeBecomesTheResultOfItsPlacement) {
    TesselAdsSdk sdk;
    Results got;
    service.Ready("rewardedVideo");
    service.Ready("video");
    const FinishCase& c = GetParam();
    // The conversion to std::string compares the text; two char pointers would compare addresses.
    sdk.ShowAd(std::string(c.placement) == "video" ? AdPlayType::Insert : AdPlayType::Reward,
               [&](AdResultType r) { got.push_back(r); });
    service.Finish(c.placement, c.outcome);
    // Play is reported when the show is requested and the outcome follows, so the order matters as
    // well as the values.
    EXPECT_EQ(got, (Results{AdResultType::Play, c.expected}));
}

// Finished earns a reward only on "rewardedVideo"; on "video" the same outcome is just a close.
// Skipped and Failed do not depend on the placement.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, TesselAdsFinishTest,
    ::testing::Values(FinishCase{"rewardedVideo", VideoAdShowResult::Finished, AdResultType::Reward},
                      FinishCase{"video", VideoAdShowResult::Finished, AdResultType::Close},
                      FinishCase{"rewardedVideo", VideoAdShowResult::Skipped, AdResultType::Close},
                      FinishCase{"video", VideoAdShowResult::Skipped, AdResultType::Close},
                      FinishCase{"rewardedVideo", VideoAdShowResult::Failed, AdResultType::Failed},
                      FinishCase{"video", VideoAdShowResult::Failed, AdResultType::Failed}),
    [](const auto& info) {
        return std::string(info.param.placement) + "_" + VideoAdShowResultName(info.param.outcome);
    });

// No ShowAd has stored a callback yet, so the adapter has to cope with an empty one when the
// network reports a finish.
TEST_F(TesselAdsSdkTest, AFinishBeforeAnyShowReportsNothing) {
    TesselAdsSdk sdk;
    EXPECT_FALSE(sdk.callBack);
    service.Finish("rewardedVideo", VideoAdShowResult::Finished);  // no crash, nobody called
}

TEST_F(TesselAdsSdkTest, ShowsItsPlacementOnlyWhenReady) {
    TesselAdsSdk sdk;
    Results got;
    sdk.ShowAd(AdPlayType::Reward, [&](AdResultType r) { got.push_back(r); });
    // Play is reported even though nothing was ready and the service was never asked to show.
    EXPECT_EQ(got, (Results{AdResultType::Play}));
    EXPECT_TRUE(service.shows.empty());
    service.Ready("video");
    sdk.ShowAd(AdPlayType::Reward, [&](AdResultType r) { got.push_back(r); });
    EXPECT_TRUE(service.shows.empty());  // "video" is not the rewarded placement
    sdk.ShowAd(AdPlayType::Insert, [&](AdResultType r) { got.push_back(r); });
    EXPECT_EQ(service.shows, (std::vector<std::string>{"video"}));
    // A banner has no placement here, so no show is added, but the adapter still records the
    // requested type.
    sdk.ShowAd(AdPlayType::Banner, [&](AdResultType r) { got.push_back(r); });
    EXPECT_EQ(service.shows.size(), 1u);
    EXPECT_EQ(sdk.m_AdPlayType, AdPlayType::Banner);
}

TEST_F(TesselAdsSdkTest, RewardPreloadLoadsOnlyTheRewardedPlacementAndOnlyWhenNotReady) {
    TesselAdsSdk sdk;
    // Drops the two loads made by the constructor, so the counts below start at zero.
    service.loads.clear();
    sdk.PreLoadAd(AdPlayType::Reward);
    EXPECT_EQ(service.LoadsOf("rewardedVideo").size(), 1u);
    EXPECT_TRUE(service.LoadsOf("video").empty());
    service.Ready("rewardedVideo");
    sdk.PreLoadAd(AdPlayType::Reward);
    // The placement is ready now, so the second reward preload adds nothing.
    EXPECT_EQ(service.loads.size(), 1u);
    sdk.PreLoadAd(AdPlayType::Insert);
    EXPECT_EQ(service.LoadsOf("video").size(), 1u);
    sdk.PreLoadAd(AdPlayType::Banner);
    sdk.PreLoadAd(AdPlayType::None);
    // One rewarded and one video load so far: Banner and None load nothing.
    EXPECT_EQ(service.loads.size(), 2u);
    EXPECT_TRUE(sdk.LoadAd());
    // LoadAd does not look at readiness: it loads the rewarded placement a second time although
    // that is ready.
    EXPECT_EQ(service.LoadsOf("rewardedVideo").size(), 2u);
}

// The failure mark follows the rewarded placement alone; "video" becoming ready must not clear it.
TEST_F(TesselAdsSdkTest, ErrorsMarkTheLoadFailureUntilTheRewardedPlacementIsReady) {
    TesselAdsSdk sdk;
    service.Error("no fill");
    EXPECT_TRUE(sdk.m_LoadAdFail);
    service.Ready("video");
    EXPECT_TRUE(sdk.m_LoadAdFail);
    service.Ready("rewardedVideo");
    EXPECT_FALSE(sdk.m_LoadAdFail);
}

TEST_F(TesselAdsSdkTest, WithoutAServiceNothingIsEverReady) {
    // Has to happen before the adapter is built, so that the constructor also runs without a
    // service.
    PlatformService<IVideoAdService>::Set(nullptr);
    TesselAdsSdk sdk;
    EXPECT_FALSE(sdk.IsReady(AdPlayType::Reward));
    EXPECT_FALSE(sdk.IsReady(AdPlayType::Insert));
    Results got;
    sdk.ShowAd(AdPlayType::Reward, [&](AdResultType r) { got.push_back(r); });
    EXPECT_EQ(got, (Results{AdResultType::Play}));
    // The missing service must be noticed in the collected problems, not passed over in silence.
    EXPECT_FALSE(problems.empty());
}

struct PhoneCase {
    const char* text;
    AdResultType expected;
};
// The quotes make the trailing space of "reward " visible in test output.
void PrintTo(const PhoneCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class GDTAdSdkTest : public ServicesTest, public ::testing::WithParamInterface<PhoneCase> {};

TEST_P(GDTAdSdkTest, PhoneSideTextBecomesItsResultExactly) {
    GDTAdSdk sdk;
    Results got;
    // Set directly and not through ShowAd, so no Play result precedes the one under test.
    sdk.callBack = [&](AdResultType r) { got.push_back(r); };
    sdk.AndroidEventBack(GetParam().text);
    EXPECT_EQ(got, (Results{GetParam().expected}));
}

// Matching is exact, including case and spaces: "close" is a close, but "Close" and "reward " fall
// through to Failed, as does an empty text.
INSTANTIATE_TEST_SUITE_P(Texts, GDTAdSdkTest,
                         ::testing::Values(PhoneCase{"reward", AdResultType::Reward}, PhoneCase{"close", AdResultType::Close},
                                           PhoneCase{"Skipped", AdResultType::Skipped},
                                           PhoneCase{"click", AdResultType::Click}, PhoneCase{"failed", AdResultType::Failed},
                                           PhoneCase{"Failed", AdResultType::Failed}, PhoneCase{"", AdResultType::Failed},
                                           PhoneCase{"Close", AdResultType::Failed},
                                           PhoneCase{"reward ", AdResultType::Failed}),
                         [](const auto& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores. Other characters become an underscore and the index is
                             // added, so "reward " turns into "reward__8".
                             std::string n;
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             for (const char* p = info.param.text; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n.empty() ? std::string("empty") : n + "_" + std::to_string(info.index);
                         });

// Only the rewarded type reaches the activity; the Insert calls leave no entry. The five entries
// are the IsReady query, the query and load of the first preload, the lone query of the second,
// and the show, which goes out without asking for readiness again.
TEST_F(ServicesTest, PhoneAdapterAsksAndLoadsThroughTheNamedActivityCalls) {
    RecordingActivity activity;
    PlatformService<IPlatformActivity>::Set(&activity);
    GDTAdSdk sdk;
    EXPECT_FALSE(sdk.IsReady(AdPlayType::Reward));
    EXPECT_FALSE(sdk.IsReady(AdPlayType::Insert));
    sdk.PreLoadAd(AdPlayType::Reward);
    sdk.PreLoadAd(AdPlayType::Insert);
    activity.boolAnswer = true;
    sdk.PreLoadAd(AdPlayType::Reward);  // ready: nothing loaded
    Results got;
    sdk.ShowAd(AdPlayType::Reward, [&](AdResultType r) { got.push_back(r); });
    using Call = std::pair<std::string, std::string>;
    EXPECT_EQ(activity.calls, (std::vector<Call>{{"IsReadyGDTRewardVideo", ""},
                                                 {"IsReadyGDTRewardVideo", ""},
                                                 {"LoadGDTAds", ""},
                                                 {"IsReadyGDTRewardVideo", ""},
                                                 {"ShowGDTAds", ""}}));
    EXPECT_EQ(got, (Results{AdResultType::Play}));
    EXPECT_TRUE(sdk.LoadAd());
}

TEST_F(ServicesTest, OnTheDesktopThePhoneAdNetworkIsNeverReady) {
    DesktopActivity activity;
    PlatformService<IPlatformActivity>::Set(&activity);
    GDTAdSdk sdk;
    EXPECT_FALSE(sdk.IsReady(AdPlayType::Reward));
    sdk.PreLoadAd(AdPlayType::Reward);
    // On the desktop an unavailable ad network is normal, so asking and preloading must not log a
    // problem.
    EXPECT_TRUE(problems.empty());
}

// Unlike the other two adapters, this one does not even report Play on ShowAd, so a caller gets no
// callback. LoadAd still answers true.
TEST_F(ServicesTest, StandByAdapterIsNeverReadyAndShowsNothing) {
    UnionAdSdk sdk;
    for (AdPlayType t : {AdPlayType::None, AdPlayType::Banner, AdPlayType::Insert, AdPlayType::Reward})
        EXPECT_FALSE(sdk.IsReady(t));
    Results got;
    sdk.ShowAd(AdPlayType::Reward, [&](AdResultType r) { got.push_back(r); });
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(sdk.LoadAd());
}

}  // namespace
}  // namespace ServicesTests
