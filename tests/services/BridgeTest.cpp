// The phone bridge on the desktop: the stand-in activity's named calls, a missing method or a
// result of the wrong kind, the device id, and calls from the phone side by name with their
// texts cut before they reach the log.
#include <gtest/gtest.h>

#include <string>

#include "ServicesTestSupport.h"
#include "engine/platform/SystemInfo.h"
#include "services/ServicesConfig.h"
#include "services/ads/AdManager.h"
#include "services/bridge/DesktopActivity.h"
#include "services/bridge/PlatformHelper.h"
#include "services/bridge/PlatformMessages.h"

namespace ServicesTests {
namespace {

class BridgeTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        PlatformService<IPlatformActivity>::Set(&activity);
        // The object must carry this name, because messages from the phone side find their target
        // by it.
        helper = GameObject::Create(PlatformHelper::kObjectName)->AddComponent<PlatformHelper>();
    }
    void TearDown() override {
        // The setting is static and one test turns it off, so it is put back for the tests that
        // follow.
        ServicesConfig::IsEU = true;
        SystemInfo::Reset();
        ServicesTest::TearDown();
    }
    DesktopActivity activity;
    PlatformHelper* helper = nullptr;
};

TEST_F(BridgeTest, WakesAsTheInstance) { EXPECT_EQ(PlatformHelper::instance(), helper); }

TEST_F(BridgeTest, IsEUFollowsTheSetting) {
    ServicesConfig::IsEU = true;
    EXPECT_TRUE(helper->isEU());
    EXPECT_EQ(helper->getStringByAndroid("isEU", ""), "1");
    ServicesConfig::IsEU = false;
    EXPECT_FALSE(helper->isEU());
    EXPECT_EQ(helper->getStringByAndroid("isEU", ""), "0");
}

TEST_F(BridgeTest, IsEUIsTrueUnlessTheActivityAnswersZero) {
    RecordingActivity other;
    PlatformService<IPlatformActivity>::Set(&other);
    // Only the exact text "0" means no. The answers "00" and " 0" are neither trimmed nor read as
    // numbers, and an empty answer counts as yes.
    for (const char* answer : {"", "1", "yes", "00", " 0"}) {
        other.textAnswer = answer;
        EXPECT_TRUE(helper->isEU()) << answer;
    }
    other.textAnswer = "0";
    EXPECT_FALSE(helper->isEU());
    EXPECT_EQ(other.calls.back(), std::make_pair(std::string("isEU"), std::string("<none>")));
}

TEST_F(BridgeTest, TheDesktopHasNoPhoneAdNetwork) {
    EXPECT_FALSE(helper->getBoolByAndroid("IsReadyGDTRewardVideo", ""));
    helper->sendToAndroid("LoadGDTAds", "");
    helper->sendToAndroid("ShowGDTAds", "");
    EXPECT_TRUE(problems.empty());
    // All three calls are known to the desktop activity and recorded by it, so they log no
    // problem. That sets them apart from a call to a missing method.
    EXPECT_EQ(activity.calls().size(), 3u);
}

TEST_F(BridgeTest, AMissingMethodIsLoggedAndAnswersFalseEmptyOrNothing) {
    EXPECT_FALSE(helper->getBoolByAndroid("noSuchMethod", "x"));
    EXPECT_EQ(helper->getStringByAndroid("noSuchMethod", "x"), "");
    helper->sendToAndroid("noSuchMethod", "x");
    // The manager's own senders are static and work without an AdManager in the scene. They log a
    // missing method just as the helper does, which makes five problems for five calls.
    AdManager::sendToAndroid("noSuchMethod", "x");
    EXPECT_FALSE(AdManager::sendToAndroidBool("noSuchMethod", "x"));
    EXPECT_EQ(problems.size(), 5u);
    EXPECT_TRUE(Logged("the activity has no method noSuchMethod"));
}

TEST_F(BridgeTest, AResultOfAnotherKindIsLoggedAndAnswersTheDefault) {
    // The activity answers isEU with a text, and "1" is not converted to true. A call must ask for
    // the kind the method gives, or it gets the default and a log line.
    EXPECT_FALSE(helper->getBoolByAndroid("isEU", ""));
    EXPECT_EQ(helper->getStringByAndroid("IsReadyGDTRewardVideo", ""), "");
    EXPECT_EQ(problems.size(), 2u);
}

TEST_F(BridgeTest, WithoutAnActivityEveryCallIsLoggedAndAnswersTheDefault) {
    PlatformService<IPlatformActivity>::Set(nullptr);
    // Having no activity leads to an empty answer, and isEU reads anything but "0" as true. The
    // other calls fall back to false or do nothing.
    EXPECT_TRUE(helper->isEU());
    EXPECT_FALSE(helper->getBoolByAndroid("IsReadyGDTRewardVideo", ""));
    helper->sendToAndroid("LoadGDTAds", "");
    EXPECT_EQ(problems.size(), 3u);
}

TEST_F(BridgeTest, TheDeviceIdIsThePlatformsOwn) {
    SystemInfo::SetDeviceUniqueIdentifier("5f0c2a4e-device");
    EXPECT_EQ(PlatformHelper::getGetDeviceID(), "5f0c2a4e-device");
}

TEST_F(BridgeTest, PhoneSideMessagesReachTheBridgeByNameAndAreCutBeforeTheLog) {
    // The character takes three bytes in UTF-8, so the text is 10003 bytes long. The log line must
    // name this full size although it holds only the beginning.
    const std::string big = "蚁" + std::string(10000, 'm');
    EXPECT_TRUE(PlatformMessages::Send("PlatformHelper", "receiveAndroidMsg", big));
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.rfind("receiveAndroidMsg ", 0) == 0; });
    ASSERT_NE(it, lines.end());
    EXPECT_LT(it->size(), 400u);
    EXPECT_NE(it->find("(10003 bytes)"), std::string::npos);
    EXPECT_TRUE(PlatformMessages::Send("PlatformHelper", "receiveAndroidMsg", "short"));
    EXPECT_TRUE(Logged("receiveAndroidMsg short"));
}

TEST_F(BridgeTest, CutsNeverSplitACharacter) {
    // One byte is left before the limit and the next character needs three, so the cut falls back
    // to the last whole character. The dots then follow directly after the letters.
    const std::string s = std::string(PlatformMessages::kMaxLoggedBytes - 1, 'a') + "蚁蚁";
    const std::string cut = PlatformMessages::ForLog(s);
    EXPECT_EQ(cut.substr(0, PlatformMessages::kMaxLoggedBytes - 1), std::string(PlatformMessages::kMaxLoggedBytes - 1, 'a'));
    EXPECT_EQ(cut.substr(PlatformMessages::kMaxLoggedBytes - 1, 3), "...");
}

TEST_F(BridgeTest, MessagesToAMissingObjectOrMethodAreRefusedAndLoggedShort) {
    // Longer than the 700 bytes allowed for a log line, so an uncut name would fail the size
    // check. The first call misses the object, the second finds it but misses the method.
    const std::string longName(5000, 'n');
    EXPECT_FALSE(PlatformMessages::Send(longName, "receiveAndroidMsg", "x"));
    EXPECT_FALSE(PlatformMessages::Send("PlatformHelper", longName, "x"));
    ASSERT_EQ(problems.size(), 2u);
    for (const auto& p : problems) EXPECT_LT(p.size(), 700u);
}

}  // namespace
}  // namespace ServicesTests
