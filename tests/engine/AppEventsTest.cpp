/*
 * Drives the process-wide AppEvents hub with listeners that append short tags to log_, then
 * compares the log with the exact sequence expected, so order, repeats and omissions all show.
 * Because the hub is static, the fixture resets it on both sides of a test. The signal cases
 * follow a longer path: a raised signal is only remembered, and the next PollSignals call turns it
 * into a quit request that reaches the quit listeners. The death test stands outside the fixture,
 * as its signals are raised in a child process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/loop/AppEvents.h"
#include "engine/base/Debug.h"

using namespace TesselEngine;

namespace {

class AppEventsTest : public ::testing::Test {
protected:
    void SetUp() override { AppEvents::Reset(); }
    void TearDown() override {
        // Without this, a test that installed the handlers would leave SIGTERM and SIGINT captured
        // for the rest of the test binary.
        AppEvents::RestoreSignalHandlers();
        AppEvents::Reset();
    }
    std::vector<std::string> log_;
};

} // namespace

TEST_F(AppEventsTest, DispatchInRegistrationOrderAndOnlyOnChange) {
    AppEvents::AddPauseListener([&](bool p) { log_.push_back(std::string("a") + (p ? "P" : "R")); });
    AppEvents::AddFocusListener([&](bool f) { log_.push_back(std::string("f") + (f ? "1" : "0")); });
    AppEvents::AddPauseListener([&](bool p) { log_.push_back(std::string("b") + (p ? "P" : "R")); });
    AppEvents::NotifyPause(true);
    AppEvents::NotifyPause(true);  // same state again: nothing
    EXPECT_TRUE(AppEvents::IsPaused());
    // Only changes are dispatched, so the "f0" expected below also shows that the hub starts out
    // focused.
    AppEvents::NotifyFocus(false);
    AppEvents::NotifyPause(false);
    AppEvents::NotifyFocus(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"aP", "bP", "f0", "aR", "bR", "f1"}));
}

TEST_F(AppEventsTest, RemovalByHandle) {
    const int a = AppEvents::AddPauseListener([&](bool) { log_.push_back("a"); });
    const int b = AppEvents::AddQuitListener([&] { log_.push_back("q"); });
    // RemoveListener gets a bare handle without a listener kind, so handles must differ across
    // kinds as well.
    EXPECT_NE(a, b);
    EXPECT_NE(a, 0);
    AppEvents::RemoveListener(a);
    AppEvents::RemoveListener(a);      // twice: harmless
    AppEvents::RemoveListener(12345);  // unknown: harmless
    AppEvents::NotifyPause(true);
    AppEvents::RequestQuit();
    EXPECT_EQ(log_, (std::vector<std::string>{"q"}));
}

TEST_F(AppEventsTest, ListenersChangingTheListDuringDispatch) {
    // Captured by reference because the handles are known only after the lambdas have been built
    // and registered.
    int self = 0, victim = 0;
    self = AppEvents::AddPauseListener([&](bool) {
        log_.push_back("self");
        // The lambda goes on using its captures after this call, so removal must not destroy the
        // callable while it is running.
        AppEvents::RemoveListener(self);
        AppEvents::RemoveListener(victim);  // later in this dispatch: must not run
        AppEvents::AddPauseListener([&](bool) { log_.push_back("late"); });
    });
    victim = AppEvents::AddPauseListener([&](bool) { log_.push_back("victim"); });
    AppEvents::AddPauseListener([&](bool) { log_.push_back("other"); });
    AppEvents::NotifyPause(true);
    AppEvents::NotifyPause(false);
    // The pause logs "self" and "other": victim is already removed and "late" has to wait for the
    // next dispatch. The resume then logs "other" and "late".
    EXPECT_EQ(log_, (std::vector<std::string>{"self", "other", "other", "late"}));
}

TEST_F(AppEventsTest, QuitIsDispatchedOnce) {
    AppEvents::AddQuitListener([&] {
        log_.push_back("q");
        AppEvents::RequestQuit();  // re-entrant request: ignored
    });
    EXPECT_FALSE(AppEvents::QuitRequested());
    AppEvents::RequestQuit();
    AppEvents::RequestQuit();
    EXPECT_TRUE(AppEvents::QuitRequested());
    EXPECT_EQ(log_, (std::vector<std::string>{"q"}));
}

TEST_F(AppEventsTest, StaleHandleAfterResetMatchesNothing) {
    const int old = AppEvents::AddQuitListener([] {});
    AppEvents::Reset();
    AppEvents::AddQuitListener([&] { log_.push_back("new"); });
    // Fails if Reset restarts the numbering, since the old handle would then remove the new
    // listener.
    AppEvents::RemoveListener(old);
    AppEvents::RequestQuit();
    EXPECT_EQ(log_, (std::vector<std::string>{"new"}));
}

class AppEventsSignal : public AppEventsTest, public ::testing::WithParamInterface<int> {};

TEST_P(AppEventsSignal, SignalBecomesQuitOnPoll) {
    Debug::SetConsoleEnabled(false);
    AppEvents::AddQuitListener([&] { log_.push_back("saved"); });
    AppEvents::InstallSignalHandlers();
    EXPECT_FALSE(AppEvents::PollSignals());
    // raise returns after the handler has run in this thread, so the checks below see exactly what
    // the handler left behind.
    ASSERT_EQ(std::raise(GetParam()), 0);
    EXPECT_TRUE(log_.empty());  // nothing runs inside the handler
    EXPECT_FALSE(AppEvents::QuitRequested());
    EXPECT_TRUE(AppEvents::PollSignals());
    EXPECT_TRUE(AppEvents::QuitRequested());
    // The first poll consumed the signal, so it cannot cause a second quit.
    EXPECT_FALSE(AppEvents::PollSignals());
    EXPECT_EQ(log_, (std::vector<std::string>{"saved"}));
    Debug::SetConsoleEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Signals, AppEventsSignal, ::testing::Values(SIGTERM, SIGINT));

TEST(AppEventsDeathTest, SecondSignalTakesTheDefaultAction) {
    // The threadsafe style starts the test binary afresh for the child instead of only forking it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first SIGTERM is caught and the second must kill the process. If both were caught,
    // _Exit(0) would end it normally and KilledBySignal would not match.
    EXPECT_EXIT(
        {
            AppEvents::InstallSignalHandlers();
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}
