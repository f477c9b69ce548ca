// The desktop video-ad service behind the ad manager, on a stepped clock: placements load,
// a shown ad ends as finished, skipped or failed, and each switch of --ads does what it says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "services/AllGameRecord.h"
#include "services/ads/AdManager.h"
#include "services/ads/desktop/DesktopVideoAdService.h"

namespace ServicesTests {
namespace {

using Results = std::vector<AdResultType>;

class DesktopVideoAdsTest : public ServicesTest {
protected:
    // Adds the service and configures it before the manager exists, then runs one frame so that
    // both components get started. Tests that depend on load time count from here.
    void Start(DesktopAdMode mode, bool panel = false) {
        GameObject* s = GameObject::Create("VideoAdService");
        service = s->AddComponent<DesktopVideoAdService>();
        DesktopVideoAdService::Settings st;
        st.mode = mode;
        st.showPanel = panel;
        service->Configure(st);
        manager = GameObject::Create("AdManager")->AddComponent<AdManager>();
        Frame();
    }
    void Show() {
        // The callback may run several times for one ad, first with Play and then with the
        // outcome, so got keeps the whole sequence in order.
        manager->ShowAd(AdPlayType::Reward, [this](AdResultType r) { got.push_back(r); });
    }
    // Both components belong to their game objects; the fixture only looks at them and must not
    // delete them.
    DesktopVideoAdService* service = nullptr;
    AdManager* manager = nullptr;
    Results got;
};

TEST_F(DesktopVideoAdsTest, InstallsItselfAsTheVideoAdServiceWhileItLives) {
    Start(DesktopAdMode::Ready);
    EXPECT_EQ(PlatformService<IVideoAdService>::Get(), service);
    EXPECT_TRUE(service->initialized());
    // After this, service points to a destroyed component and must not be used. The manager
    // outlives it and has to answer "not ready" when no service is installed.
    Object::DestroyImmediate(service->gameObject());
    EXPECT_EQ(PlatformService<IVideoAdService>::Get(), nullptr);
    EXPECT_FALSE(manager->IsReadyAd(AdPlayType::Reward));
}

TEST_F(DesktopVideoAdsTest, APlacementIsReadyASecondAfterItsLoad) {
    Start(DesktopAdMode::Ready);
    EXPECT_FALSE(manager->IsReadyAd(AdPlayType::Reward));
    // The two runs add up to 1.2 seconds, so the checks at 0.8 and 1.2 bracket the default load
    // time of one second.
    RunFor(0.8f);
    EXPECT_FALSE(manager->IsReadyAd(AdPlayType::Reward));
    RunFor(0.4f);
    EXPECT_TRUE(manager->IsReadyAd(AdPlayType::Reward));
    EXPECT_TRUE(manager->IsReadyAd(AdPlayType::Insert));
}

TEST_F(DesktopVideoAdsTest, HeadlessAdFinishesAfterItsCountdownAndRewardsOnce) {
    Start(DesktopAdMode::Ready);
    // Half a second more than the load needs, so the ad is ready when Show is called.
    RunFor(1.5f);
    Show();
    EXPECT_EQ(got, (Results{AdResultType::Play}));
    EXPECT_TRUE(service->showing());
    // Used up: the next rewarded ad must load again.
    EXPECT_FALSE(manager->IsReadyAd(AdPlayType::Reward));
    // Stops just short of the default ad length of 5 seconds. The next 0.4 seconds carry the clock
    // to 5.2, and the reward has to fall within that step.
    RunFor(4.8f);
    EXPECT_EQ(got, (Results{AdResultType::Play}));
    RunFor(0.4f);
    EXPECT_EQ(got, (Results{AdResultType::Play, AdResultType::Reward}));
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string(AllGameRecord::Ads_Impression)), 1);
    // Long enough for a second reward to turn up if the countdown ran again, and for the next
    // placement to finish loading.
    RunFor(10.0f);
    EXPECT_EQ(got.size(), 2u);
    // The preload loop brings the next one.
    EXPECT_TRUE(manager->IsReadyAd(AdPlayType::Reward));
}

// One row per mode: whether the placement is ready after loading, and the full list of results
// that Show must produce.
struct ModeCase {
    DesktopAdMode mode;
    bool ready;
    Results results;
};
// GoogleTest finds this function by its name and argument types and uses it to print the mode
// instead of the raw bytes of the struct.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << DesktopAdModeName(c.mode); }

// Adds the parameter to the existing fixture. WithParamInterface is used because TestWithParam
// would bring in a second testing::Test base.
class DesktopAdModeTest : public DesktopVideoAdsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DesktopAdModeTest, EachModeEndsTheAdItsWay) {
    Start(GetParam().mode);
    RunFor(2.0f);
    EXPECT_EQ(manager->IsReadyAd(AdPlayType::Reward), GetParam().ready);
    // Called in Never mode too, where the placement is not ready; the expected list is then empty,
    // without even a Play.
    Show();
    // Outlasts the 5-second ad, so an outcome that is going to arrive has arrived and showing is
    // false again in the four modes.
    RunFor(8.0f);
    EXPECT_EQ(got, GetParam().results);
    EXPECT_FALSE(service->showing());
}

// The last argument names each case after its mode, so a failure shows the mode rather than an
// index.
INSTANTIATE_TEST_SUITE_P(
    Modes, DesktopAdModeTest,
    ::testing::Values(ModeCase{DesktopAdMode::Ready, true, {AdResultType::Play, AdResultType::Reward}},
                      ModeCase{DesktopAdMode::Never, false, {}},
                      ModeCase{DesktopAdMode::Fail, true, {AdResultType::Play, AdResultType::Failed}},
                      ModeCase{DesktopAdMode::Skip, true, {AdResultType::Play, AdResultType::Close}}),
    [](const auto& info) { return std::string(DesktopAdModeName(info.param.mode)); });

TEST_F(DesktopVideoAdsTest, SkipModeEndsTheAdAsSoonAsSkippingIsAllowed) {
    Start(DesktopAdMode::Skip);
    RunFor(1.5f);
    Show();
    // Skipping opens between 1.8 and 2.2 seconds into the ad, well before its normal end at 5.
    // Until then Play is the only result.
    RunFor(1.8f);
    EXPECT_EQ(got, (Results{AdResultType::Play}));
    RunFor(0.4f);
    EXPECT_EQ(got, (Results{AdResultType::Play, AdResultType::Close}));
}

TEST_F(DesktopVideoAdsTest, ModeNamesParseBackAndOthersAreRefused) {
    for (DesktopAdMode m : {DesktopAdMode::Ready, DesktopAdMode::Never, DesktopAdMode::Fail, DesktopAdMode::Skip})
        EXPECT_EQ(ParseDesktopAdMode(DesktopAdModeName(m)), m);
    // Parsing is case-sensitive: the capitalised word is refused although it differs from the
    // accepted name only in its first letter.
    EXPECT_FALSE(ParseDesktopAdMode("Ready"));
    EXPECT_FALSE(ParseDesktopAdMode(""));
}

TEST_F(DesktopVideoAdsTest, ShowsThatCannotPlayFailInsteadOfHanging) {
    Start(DesktopAdMode::Ready);
    // Calls the service directly, past the manager, right after the start, when the one-second
    // load has not run yet.
    service->Show("rewardedVideo");  // not loaded yet
    RunFor(1.5f);
    service->Show("rewardedVideo");
    // The first ad is still on screen, so this one is turned away and logged while the first keeps
    // showing.
    service->Show("video");  // while another is on screen
    Frame();
    EXPECT_TRUE(service->showing());
    EXPECT_TRUE(Logged("while another ad is on screen"));
    EXPECT_TRUE(Logged("which is not ready"));
}

TEST_F(DesktopVideoAdsTest, SettingsOutOfRangeFallBackToTheDefaults) {
    Start(DesktopAdMode::Ready);
    DesktopVideoAdService::Settings bad;
    bad.loadSeconds = -1.0f;
    // NaN compares false with every number, so a range check written as "value < 0" would let it
    // through. It has to end up as 5 like other unusable lengths.
    bad.adSeconds = std::numeric_limits<float>::quiet_NaN();
    // Longer than the ad itself. The value read back is 5, equal to the ad length after its own
    // correction.
    bad.skipAfterSeconds = 100.0f;
    service->Configure(bad);
    EXPECT_FLOAT_EQ(service->settings().loadSeconds, 1.0f);
    EXPECT_FLOAT_EQ(service->settings().adSeconds, 5.0f);
    EXPECT_FLOAT_EQ(service->settings().skipAfterSeconds, 5.0f);
}

}  // namespace
}  // namespace ServicesTests
