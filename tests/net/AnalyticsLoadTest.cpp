// A burst of analytics events from one client over HTTP on loopback: every event reaches the
// stand-in server exactly once, none is lost.
#include <map>
#include <string>

#include "LoginTestSupport.h"
#include "core/tools/CommonTool.h"
#include "services/GameRecordSender.h"

namespace LoginTests {
namespace {

class AnalyticsLoadTest : public LoginFixture {};

TEST_F(AnalyticsLoadTest, ThousandEventsEachRecordedOnce) {
    constexpr int kEvents = 1000;
    StartLogin();
    ASSERT_TRUE(PumpUntil([] { return NetworkManager::IsLoginSuccess(); }, 20));
    for (int i = 0; i < kEvents; ++i) CommonTool::NormalGameRecord("Load_{0}", i);
    // Short frames: the burst must not run into the exchange time limit of game time.
    ASSERT_TRUE(PumpUntil([&] { return server->Events().size() >= kEvents + 1; }, 25, 0.005f));
    PumpUntil([] { return Net::Instance().PendingCount() == 0; }, 5, 0.005f);

    std::map<std::string, int> seen;
    for (const auto& e : server->Events()) ++seen[e.eventId];
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kEvents + 1));
    EXPECT_EQ(seen["Game_Enter"], 1);
    for (int i = 0; i < kEvents; ++i) EXPECT_EQ(seen["Load_" + std::to_string(i)], 1) << i;
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Not held to the frame budget: a thousand transfers in one frame is load, not waiting.
    RecordProperty("max_frame_us", static_cast<int>(maxFrame.count()));
}

}  // namespace
}  // namespace LoginTests
