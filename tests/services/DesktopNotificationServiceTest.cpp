// The desktop notification service: due notifications shown through its backend in time
// order, what it does when the desktop has no notification service, dismissals, ids, and
// texts made safe for the desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "services/notify/desktop/DesktopNotificationService.h"
#include "services/notify/desktop/LibnotifyBackend.h"
#include "services/notify/desktop/RecordingNotificationBackend.h"

namespace ServicesTests {
namespace {

using Clock = std::chrono::system_clock;

// Time enters these tests as the argument of Poll, so a test moves from one instant to another
// without waiting.
class DesktopNotificationServiceTest : public ServicesTest {
protected:
    // The flag goes to the recording backend: true plays a desktop that can show notifications,
    // false one that cannot.
    explicit DesktopNotificationServiceTest(bool shows = true) {
        auto b = std::make_unique<RecordingNotificationBackend>(shows);
        // Taken before the move below, which leaves b null. The service owns the backend from then
        // on, so this pointer is good only while the service lives.
        backend = b.get();
        service = std::make_unique<DesktopNotificationService>(std::move(b));
    }
    // Derives the body from the title, so "a" gets the text "a body". The large icon name is what
    // the resolver test turns into a path.
    PlatformNotification At(const char* title, Clock::time_point t, const char* channel = "game_channel0") {
        PlatformNotification n;
        n.Title = title;
        n.Text = std::string(title) + " body";
        n.ChannelId = channel;
        n.FireTime = t;
        n.LargeIcon = "icon_1";
        return n;
    }
    // Keeps the order in which the backend lists its notices, so comparing the result checks the
    // showing order as well as the titles.
    std::vector<std::string> ShownTitles() const {
        std::vector<std::string> out;
        for (const auto& n : backend->Shown()) out.push_back(n.Title);
        return out;
    }
    const Clock::time_point t0 = Utc(2024, 6, 1, 19);
    RecordingNotificationBackend* backend = nullptr;
    std::unique_ptr<DesktopNotificationService> service;
};

TEST_F(DesktopNotificationServiceTest, ShowsEachNotificationWhenItFallsDueInTimeOrder) {
    PlatformNotificationChannel channel;
    channel.Id = "game_channel0";
    channel.Name = "Default Game Channel";
    channel.Importance = 4;
    service->RegisterChannel(channel);
    // Sent out of time order on purpose: "a" is due two hours before "b" yet is sent after it. "b"
    // and "c" share one fire time, and the expected list has them in the order they were sent.
    service->SendNotification(At("b", t0 + std::chrono::hours(2)));
    service->SendNotification(At("a", t0));
    service->SendNotification(At("c", t0 + std::chrono::hours(2)));
    // A second early shows nothing and the exact instant shows one, so a notification counts as
    // due when its fire time equals the polled time. The result is the number shown by that call.
    EXPECT_EQ(service->Poll(t0 - std::chrono::seconds(1)), 0);
    EXPECT_EQ(service->Poll(t0), 1);
    EXPECT_EQ(service->Poll(t0 + std::chrono::hours(5)), 2);
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"a", "b", "c"}));
    // The notification carries just a channel id; the name and importance on the notice come from
    // the channel registered above under that id.
    EXPECT_EQ(backend->Shown()[0].ChannelName, "Default Game Channel");
    EXPECT_EQ(backend->Shown()[0].Importance, 4);
    EXPECT_TRUE(service->Scheduled().empty());
    EXPECT_EQ(service->Poll(t0 + std::chrono::hours(9)), 0);
}

TEST_F(DesktopNotificationServiceTest, ShownNotificationsReachTheReceivedHandlerOnlyWhenPumped) {
    std::vector<int> got;
    service->SetReceivedHandler([&](const PlatformNotification& n) { got.push_back(n.Id); });
    const int id = service->SendNotification(At("a", t0));
    service->Poll(t0);
    // Poll shows the notice but leaves the handler uncalled. PumpReceived makes the call, and the
    // second pump below finds nothing left, so each notice is handed over once.
    EXPECT_TRUE(got.empty());
    service->PumpReceived();
    EXPECT_EQ(got, (std::vector<int>{id}));
    service->PumpReceived();
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(DesktopNotificationServiceTest, IdsCountUpAndAnExplicitIdReplacesItsNamesake) {
    const int a = service->SendNotification(At("a", t0));
    // Takes a + 1, the id a plain counter would give next, before the counter gets there. The
    // following automatic id therefore has to step over it.
    service->SendNotificationWithExplicitID(At("x", t0), a + 1);
    const int b = service->SendNotification(At("b", t0));
    EXPECT_GT(a, 0);
    EXPECT_NE(b, a + 1);  // an id given by the caller is not handed out again
    // "x" still waits under this id, so "y" takes its place and three entries remain rather than
    // four.
    service->SendNotificationWithExplicitID(At("y", t0), a + 1);
    std::vector<std::string> titles;
    for (const auto& n : service->Scheduled()) titles.push_back(n.Title);
    // Sorted so that the comparison does not depend on the order in which Scheduled lists its
    // entries.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"a", "b", "y"}));
}

TEST_F(DesktopNotificationServiceTest, CancellingScheduledOnesShowsNothing) {
    const int a = service->SendNotification(At("a", t0));
    service->SendNotification(At("b", t0));
    service->CancelScheduledNotification(a);
    EXPECT_EQ(service->Scheduled().size(), 1u);
    service->CancelAllScheduledNotifications();
    EXPECT_EQ(service->Poll(t0 + std::chrono::hours(1)), 0);
    EXPECT_TRUE(backend->Shown().empty());
}

TEST_F(DesktopNotificationServiceTest, DismissalsCloseShownNotificationsAtTheNextPoll) {
    const int a = service->SendNotification(At("a", t0));
    const int b = service->SendNotification(At("b", t0));
    // Both must be on screen first, because a dismissal concerns shown notices, not scheduled
    // ones.
    service->Poll(t0);
    service->CancelDisplayedNotification(a);
    service->CancelDisplayedNotification(999);  // never shown: nothing to close
    // The dismissal takes effect in this poll. The unknown id 999 leaves no trace in the backend's
    // list of closed ids.
    service->Poll(t0);
    EXPECT_EQ(backend->Closed(), (std::vector<int>{a}));
    service->CancelAllDisplayedNotifications();
    // Still 0, because closing everything also waits for the next poll; the count becomes 1 after
    // it.
    EXPECT_EQ(backend->CloseAllCount(), 0);
    service->Poll(t0);
    EXPECT_EQ(backend->CloseAllCount(), 1);
    // The close-all has already taken "b" off the shown ones, so this adds no second entry and the
    // closed list still holds just "a".
    service->CancelDisplayedNotification(b);  // already closed with the rest
    service->Poll(t0);
    EXPECT_EQ(backend->Closed().size(), 1u);
}

TEST_F(DesktopNotificationServiceTest, IconNamesBecomeFilePathsThroughTheResolver) {
    // The resolver receives the name in LargeIcon, here "icon_1", and its result reaches the
    // backend as the icon path.
    service->SetIconResolver([](const std::string& name) { return "/icons/" + name + ".svg"; });
    service->SendNotification(At("a", t0));
    service->Poll(t0);
    ASSERT_EQ(backend->Shown().size(), 1u);
    EXPECT_EQ(backend->Shown()[0].IconPath, "/icons/icon_1.svg");
}

TEST_F(DesktopNotificationServiceTest, TextsAreMadeValidAndCutOnCharacterBoundaries) {
    EXPECT_EQ(DesktopNotificationService::CleanText("ok", 10), "ok");
    // The literal is split so that the "b" is not read as another hex digit of the escape. The
    // lone 0xff is not valid UTF-8 and comes back as the three bytes of U+FFFD.
    EXPECT_EQ(DesktopNotificationService::CleanText(std::string("a\xff" "b", 3), 10), "a\xEF\xBF\xBD" "b");
    // The input has 12 bytes and the limit is 7. Two characters take 6 bytes and a third would end
    // at 9, so the cut falls at 6 and no character is split.
    EXPECT_EQ(DesktopNotificationService::CleanText("蚁丘蚁丘", 7), "蚁丘");  // 3 bytes each
    PlatformNotification n = At("", t0);
    n.Title = std::string(5000, 'T');
    // Begins with the first two bytes of a three-byte character, so the body is both invalid and
    // too long.
    n.Text = std::string("\xe8\x9a", 2) + std::string(5000, 'b');
    service->SendNotification(n);
    service->Poll(t0);
    ASSERT_EQ(backend->Shown().size(), 1u);
    // The title is plain ASCII, so a cut can land exactly on the limit. The body is held only to
    // the upper bound, since a cut on a character boundary may stop a little short of it.
    EXPECT_EQ(backend->Shown()[0].Title.size(), DesktopNotificationService::kMaxTitleBytes);
    EXPECT_LE(backend->Shown()[0].Body.size(), DesktopNotificationService::kMaxBodyBytes);
}

TEST_F(DesktopNotificationServiceTest, TheTimerStartsAndStopsWithoutShowingAnythingEarly) {
    // A day ahead of the real clock, unlike the fixed t0 used elsewhere, so ticks of the 1 ms
    // timer before the stop find nothing due.
    service->SendNotification(At("a", Clock::now() + std::chrono::hours(24)));
    service->StartTimer(std::chrono::milliseconds(1));
    service->StartTimer();  // a second start changes nothing
    service->StopTimer();
    // Stopping a timer that is already stopped has to be harmless too.
    service->StopTimer();
    EXPECT_TRUE(backend->Shown().empty());
    EXPECT_EQ(service->Scheduled().size(), 1u);
}

class DesktopWithoutNotificationService : public DesktopNotificationServiceTest {
protected:
    // Passes false down to the recording backend, so the same fixture runs with a backend that
    // refuses to show.
    DesktopWithoutNotificationService() : DesktopNotificationServiceTest(false) {}
};

TEST_F(DesktopWithoutNotificationService, ADueNotificationIsRecordedWhenTheDesktopCannotShowIt) {
    service->SendNotification(At("a", t0));
    service->Poll(t0);
    // Deliveries also lists notices that did not reach the desktop; shownOnDesktop tells the two
    // kinds apart.
    const auto d = service->Deliveries();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].notice.Title, "a");
    EXPECT_FALSE(d[0].shownOnDesktop);
    EXPECT_TRUE(Logged("recorded (no desktop notification service)"));
}

TEST(LibnotifyBackendTest, WithoutASessionBusNothingConnectsAndTheShowIsRefused) {
    const char* keepBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* keepRuntime = std::getenv("XDG_RUNTIME_DIR");
    // Copied before the environment changes, because the pointers from getenv may no longer be
    // valid after setenv or unsetenv. Later the pointers serve only as a record of whether each
    // variable was set.
    const std::string bus = keepBus ? keepBus : "", runtime = keepRuntime ? keepRuntime : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Clearing the bus address is not enough, since D-Bus clients can also find the session bus
    // through a socket in the runtime directory. A path that does not exist closes that way as
    // well.
    setenv("XDG_RUNTIME_DIR", "/nonexistent-runtime-dir", 1);
    EXPECT_FALSE(LibnotifyBackend::SessionBusPresent());
    {
        // The inner scope destroys the backend while the bus is still out of reach, before the
        // environment is put back.
        LibnotifyBackend b;
        DesktopNotice n;
        n.Title = "t";
        EXPECT_FALSE(b.Show(n));
        // There is no connection here, so this call has to return without one.
        b.CloseAll();
    }
    // No else is needed: if the address was unset at the start, it still is. The runtime directory
    // was overwritten, so it needs one.
    if (keepBus) setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    if (keepRuntime)
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace ServicesTests
