// Local notifications on a fixed real clock: the seven reminders of a pause, the order of the
// two pause handlers, the pending list kept in its file across focus changes, queued
// notifications, and notifications shown through the desktop service.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "services/bridge/PlatformHelper.h"
#include "services/notify/GameNotificationHandler.h"
#include "services/notify/LocalNotificationManager.h"
#include "services/notify/NotificationMain.h"
#include "services/notify/NotificationsFile.h"
#include "services/notify/desktop/DesktopNotificationService.h"
#include "services/notify/desktop/RecordingNotificationBackend.h"

namespace ServicesTests {
namespace {

// A service that says the app was opened from one of its notifications.
class LaunchedService : public DesktopNotificationService {
public:
    LaunchedService() : DesktopNotificationService(std::make_unique<RecordingNotificationBackend>()) {}
    // Gives the same answer on every call, so a caller that asked repeatedly would log repeated
    // clicks; the counter shows how often it was asked.
    std::optional<PlatformNotification> GetLastNotificationIntent() override {
        ++asked;
        PlatformNotification n;
        n.Id = 3;
        n.Title = "Anthill";
        return n;
    }
    int asked = 0;
};

class NotificationsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The clock is set before any component exists, since the times of the reminders follow
        // from the current day.
        SetNow(Utc(2024, 6, 1, 10));  // a Saturday
        auto b = std::make_unique<RecordingNotificationBackend>();
        backend = b.get();
        service = std::make_unique<DesktopNotificationService>(std::move(b));
        // Registers a plain pointer while the fixture keeps ownership, which is why TearDown has
        // to unregister it.
        PlatformService<INotificationService>::Set(service.get());
    }
    void TearDown() override {
        // Done while the service is still alive: the fixture's members are destroyed only after
        // TearDown, and the registered pointer must not outlast them.
        PlatformService<INotificationService>::Set(nullptr);
        ServicesTest::TearDown();
    }
    // The notification object as the program builds it; `mode` before it initialises.
    void Build(OperatingMode mode = OperatingMode::NoQueue) {
        GameObject* g = GameObject::Create("NotificationMain");
        manager = g->AddComponent<LocalNotificationManager>();
        manager->Mode = mode;
        // Set before NotificationMain is added below, because the manager is already initialised
        // when Build returns and would otherwise not have its folder in time.
        manager->SetFileFolder(folder.path().string());
        main = g->AddComponent<NotificationMain>();
        g->AddComponent<GameNotificationHandler>();
    }
    // Suspends the whole engine, which reaches the pause handlers. Focus changes are a separate
    // signal that tests send on their own.
    void Pause() { engine.SetSuspended(true); }
    void Resume() { engine.SetSuspended(false); }
    // Local delivery times of what the service holds, as "Sun 21:00".
    std::vector<std::string> ScheduledTimes() const {
        // Indexed by DayOfWeek, so the table has to start with Sunday as 0.
        static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        auto list = service->Scheduled();
        // Sorted by fire time, which makes the expected lists independent of the order the service
        // keeps.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.FireTime < b.FireTime; });
        std::vector<std::string> out;
        for (const auto& n : list) {
            const LocalDateTime t = LocalDateTime::FromSystemTime(n.FireTime);
            out.push_back(std::string(days[t.DayOfWeek()]) + " " + t.HourMinuteText());
        }
        return out;
    }

    TempFolder folder;
    RecordingNotificationBackend* backend = nullptr;
    std::unique_ptr<DesktopNotificationService> service;
    LocalNotificationManager* manager = nullptr;
    NotificationMain* main = nullptr;
};

TEST_F(NotificationsTest, WakesWithItsThreeChannelsInOrderAndTheirOptions) {
    Build();
    EXPECT_EQ(NotificationMain::getInst(), main);
    EXPECT_TRUE(manager->Initialized());
    const auto channels = service->Channels();
    ASSERT_EQ(channels.size(), 3u);
    for (const auto& c : channels) {
        EXPECT_EQ(c.Importance, 4);
        EXPECT_FALSE(c.CanBypassDnd);
        EXPECT_TRUE(c.CanShowBadge);
        EXPECT_FALSE(c.EnableLights);
        EXPECT_TRUE(c.EnableVibration);
        EXPECT_EQ(c.LockScreenVisibility, 1);
    }
    // Registered in this order; the first is the default.
    const std::vector<std::string> order = {"notification channel game_channel0", "notification channel news_channel2",
                                            "notification channel reminder_channel1"};
    std::vector<std::string> seen;
    for (const auto& l : lines)
        if (l.rfind("notification channel", 0) == 0) seen.push_back(l.substr(0, l.find(" (")));
    EXPECT_EQ(seen, order);
    // A new notification takes its group from the default channel, the first one registered.
    EXPECT_EQ(manager->CreateNotification()->Group, "game_channel0");
}

TEST_F(NotificationsTest, ASaturdayPauseSchedulesSundayThenTheWeekdaysThenSaturday) {
    Build();
    Pause();
    // Saturday 21:00 is still eleven hours away at the pause, yet the first reminder is on Sunday.
    // The seven days begin with tomorrow, so Saturday's comes last, a week later.
    EXPECT_EQ(ScheduledTimes(), (std::vector<std::string>{"Sun 21:00", "Mon 19:00", "Tue 19:00", "Wed 19:00",
                                                          "Thu 19:00", "Fri 19:00", "Sat 21:00"}));
    for (const auto& n : service->Scheduled()) {
        EXPECT_EQ(n.ChannelId, "game_channel0");
        EXPECT_EQ(n.Group, "game_channel0");
        EXPECT_EQ(n.Title, "text1601");
        // Any of the three bodies is accepted, so the test does not depend on which one a reminder
        // gets.
        EXPECT_TRUE(n.Text == "text1611" || n.Text == "text1612" || n.Text == "text1613") << n.Text;
        EXPECT_EQ(n.SmallIcon, "icon_0");
        EXPECT_EQ(n.LargeIcon, "icon_1");
        EXPECT_FALSE(n.Number);
    }
    EXPECT_EQ(manager->PendingNotifications().size(), 7u);
    // This mark decides which entries are scheduled again after a clear on foregrounding.
    for (const auto& e : manager->PendingNotifications()) EXPECT_TRUE(e->Reschedule);
}

TEST_F(NotificationsTest, AFridayEveningPauseStartsWithTheWeekend) {
    // A Friday, after the weekday hour of 19:00. The plan again starts with the next day, so both
    // weekend reminders at 21:00 come first and Friday closes the list.
    SetNow(Utc(2024, 5, 31, 20, 30));
    Build();
    Pause();
    EXPECT_EQ(ScheduledTimes(), (std::vector<std::string>{"Sat 21:00", "Sun 21:00", "Mon 19:00", "Tue 19:00",
                                                          "Wed 19:00", "Thu 19:00", "Fri 19:00"}));
}

TEST_F(NotificationsTest, RemindersAreAtTheLocalHourOfTheTimeZone) {
    UseZone("Europe/Berlin");
    SetNow(Utc(2024, 6, 1, 23, 30));  // already Sunday 01:30 in Berlin
    Build();
    Pause();
    auto list = service->Scheduled();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.FireTime < b.FireTime; });
    ASSERT_EQ(list.size(), 7u);
    // Berlin is two hours ahead of UTC in summer, so 19:00 there is 17:00 UTC. The local day is
    // already Sunday, which makes Monday the first day; counted by the UTC day, the list would
    // start on Sunday.
    EXPECT_EQ(list.front().FireTime, Utc(2024, 6, 3, 17));  // Monday 19:00 summer time
    EXPECT_EQ(list.back().FireTime, Utc(2024, 6, 9, 19));   // Sunday 21:00
}

TEST_F(NotificationsTest, PausingTwiceLeavesSevenReminders) {
    Build();
    Pause();
    Resume();
    Pause();
    EXPECT_EQ(service->Scheduled().size(), 7u);
    EXPECT_EQ(manager->PendingNotifications().size(), 7u);
    // A direct third call, without a pause in between. The count stays at seven, so scheduling
    // replaces the earlier set instead of adding to it.
    GameObject::Find("NotificationMain")->GetComponent<GameNotificationHandler>()->ScheduleReminders();
    EXPECT_EQ(service->Scheduled().size(), 7u);
}

// The bridge clears everything at pause too; in either order the reminders survive.
TEST_F(NotificationsTest, TheBridgesClearNeverWipesTheRemindersOfThePause) {
    // The order in which the components are created is varied, so each of the two pause handlers
    // gets to be the earlier one.
    for (bool bridgeFirst : {true, false}) {
        SCOPED_TRACE(bridgeFirst ? "bridge first" : "bridge second");
        if (bridgeFirst) GameObject::Create("PlatformHelper")->AddComponent<PlatformHelper>();
        Build();
        if (!bridgeFirst) GameObject::Create("PlatformHelper")->AddComponent<PlatformHelper>();
        Frame();
        Pause();
        EXPECT_EQ(service->Scheduled().size(), 7u);
        Resume();
        Pause();
        EXPECT_EQ(service->Scheduled().size(), 7u);
        Resume();
        // Both objects go and the service is emptied, because the second round uses the same
        // service and must start without the first round's reminders.
        Object::DestroyImmediate(GameObject::Find("NotificationMain"));
        Object::DestroyImmediate(GameObject::Find("PlatformHelper"));
        service->CancelAllScheduledNotifications();
    }
}

TEST_F(NotificationsTest, WithoutRemindersThisPauseTheBridgeClearsEverything) {
    Build();
    GameObject::Create("PlatformHelper")->AddComponent<PlatformHelper>();
    main->SendNotification("t", "b", LocalDateTime::Now().AddDays(1), std::nullopt, false, "news_channel2", "", "");
    // With the handler disabled, this pause schedules no reminders, so nothing holds back the
    // bridge's clear and the notification sent above is removed too.
    GameObject::Find("NotificationMain")->GetComponent<GameNotificationHandler>()->SetEnabled(false);
    Pause();
    EXPECT_TRUE(service->Scheduled().empty());
    EXPECT_TRUE(manager->PendingNotifications().empty());
}

TEST_F(NotificationsTest, ADueReminderIsShownOnTheDesktopAndDeliveredInTheForeground) {
    Build();
    Pause();
    Resume();
    // Sunday 2 June at 21:00, the first reminder after the Saturday pause. The poll a second
    // earlier shows nothing.
    const auto first = Utc(2024, 6, 2, 21);
    EXPECT_EQ(service->Poll(first - std::chrono::seconds(1)), 0);
    EXPECT_EQ(service->Poll(first), 1);
    // Holds a copy of what was shown up to here; the frames that follow concern the manager, not
    // the backend.
    const auto shown = backend->Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Title, "text1601");
    EXPECT_EQ(shown[0].ChannelName, "Default Game Channel");
    Frame();  // the manager hears of it
    EXPECT_EQ(manager->PendingNotifications().size(), 6u);
    Frame();  // and the front logs it a frame later
    EXPECT_TRUE(Logged("shown in foreground"));
    EXPECT_TRUE(main->updatePendingNotifications);
}

TEST_F(NotificationsTest, InTheBackgroundAShownNotificationStaysPending) {
    Build();
    Pause();
    // Tells the manager alone that focus is lost. In the foreground the shown entry would leave
    // the list, as in the test before; here the count stays at seven.
    manager->OnFocusChanged(false);
    service->Poll(Utc(2024, 6, 2, 21));
    Resume();
    Frame();
    EXPECT_EQ(manager->PendingNotifications().size(), 7u);
}

TEST_F(NotificationsTest, LosingFocusSavesTheScheduledListAndRegainingItReadsItBack) {
    Build();
    Pause();
    Resume();
    // Losing focus is what writes the file, which the test then reads through a separate
    // NotificationsFile on the same folder.
    AppEvents::NotifyFocus(false);
    NotificationsFile file(folder.path().string());
    auto saved = file.Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 7u);
    // Two days on, the first two reminders are past.
    SetNow(Utc(2024, 6, 3, 20));
    AppEvents::NotifyFocus(true);
    EXPECT_EQ(manager->PendingNotifications().size(), 5u);
    // Entries read back from the file have to count as scheduled already, since the service still
    // holds them.
    for (const auto& e : manager->PendingNotifications()) EXPECT_TRUE(e->Notification.Scheduled);
}

TEST_F(NotificationsTest, ClearOnForegroundingClearsAndReschedulesOnlyWhatAskedForIt) {
    Build(OperatingMode::ClearOnForegrounding | OperatingMode::RescheduleAfterClearing);
    main->SendNotification("keep", "b", LocalDateTime::Now().AddDays(2), std::nullopt, true, "", "", "");
    main->SendNotification("drop", "b", LocalDateTime::Now().AddDays(3), std::nullopt, false, "", "", "");
    manager->OnFocusChanged(false);
    // Two notifications were sent but one is saved: in this mode the file keeps only what is
    // marked for rescheduling, here "keep".
    ASSERT_EQ(NotificationsFile(folder.path().string()).Load()->size(), 1u);
    // Carries out the dismissal left from the start, so that the one caused by the return is
    // counted separately by the poll at the end.
    service->Poll(Utc(2024, 6, 1, 10));  // nothing due; the dismissals wait for the next poll
    // Clears what the service holds and schedules the saved entry again. "drop" is lost here,
    // although its time is three days away.
    manager->OnFocusChanged(true);
    const auto scheduled = service->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].Title, "keep");
    ASSERT_EQ(manager->PendingNotifications().size(), 1u);
    EXPECT_TRUE(manager->PendingNotifications()[0]->Reschedule);
    service->Poll(Utc(2024, 6, 1, 10));
    EXPECT_EQ(backend->CloseAllCount(), 2);  // at the start and on the return
}

TEST_F(NotificationsTest, QueuedNotificationsWaitForTheBackgroundWithMaskedIdsAndBadges) {
    Build(OperatingMode::Queue);
    main->SendNotification("soon", "b", LocalDateTime::Now().AddSeconds(1), std::nullopt, false, "", "", "");
    main->SendNotification("later", "b", LocalDateTime::Now().AddDays(2), std::nullopt, false, "", "", "");
    main->SendNotification("first", "b", LocalDateTime::Now().AddDays(1), std::nullopt, false, "", "", "");
    // In queue mode the service gets nothing while the app is in front; the three entries exist
    // only in the manager's pending list.
    EXPECT_TRUE(service->Scheduled().empty());
    std::set<int> ids;
    for (const auto& e : manager->PendingNotifications()) {
        ASSERT_TRUE(e->Notification.Id);
        // Generated ids must not be negative. The set below shows that they also differ, even
        // though the test clock stands still between the three calls.
        EXPECT_GE(*e->Notification.Id, 0);
        EXPECT_FALSE(e->Notification.Scheduled);
        ids.insert(*e->Notification.Id);
    }
    EXPECT_EQ(ids.size(), 3u);  // queued within one tick of the clock, still apart
    manager->OnFocusChanged(false);
    auto list = service->Scheduled();
    ASSERT_EQ(list.size(), 2u);  // the one due within 2 s was dropped
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.FireTime < b.FireTime; });
    EXPECT_EQ(list[0].Title, "first");
    // Badge numbers follow the delivery time, not the order of sending: "later" was sent before
    // "first" but gets 2.
    EXPECT_EQ(list[0].Number, 1);
    EXPECT_EQ(list[1].Number, 2);
    // The numbers go out with the scheduled notifications only; the manager's own entries are left
    // without one, so a later round can count afresh.
    for (const auto& e : manager->PendingNotifications()) EXPECT_FALSE(e->Notification.BadgeNumber);
}

TEST_F(NotificationsTest, QueuedNotificationsPastTheirTimeInTheForegroundExpire) {
    Build(OperatingMode::Queue);
    main->SendNotification("late", "b", LocalDateTime::Now().AddSeconds(30), std::nullopt, false, "", "", "");
    Frame();
    EXPECT_EQ(manager->PendingNotifications().size(), 1u);
    // One second past the delivery time of 30 seconds. The frame before it shows that the entry
    // stays until then.
    SetNow(now + std::chrono::seconds(31));
    Frame();
    EXPECT_TRUE(manager->PendingNotifications().empty());
    EXPECT_TRUE(Logged("\"late\" expired and was not displayed"));
}

TEST_F(NotificationsTest, OpeningTheAppFromANotificationLogsTheClickOnceAtStart) {
    LaunchedService launched;
    // Replaces the fixture's service before Build, since the question about the opening
    // notification is asked after the start.
    PlatformService<INotificationService>::Set(&launched);
    Build();
    // Runs many frames, so asking in every frame would raise the count above one.
    RunFor(1.0f);
    EXPECT_EQ(launched.asked, 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Notification clicked") != std::string::npos; }),
              1);
    // The replacement is a local variable and dies at the end of this test, before TearDown runs,
    // so it has to be unregistered here.
    PlatformService<INotificationService>::Set(nullptr);
}

TEST_F(NotificationsTest, TheManagerRefusesWorkBeforeItsStartAndAStartTwice) {
    GameObject* g = GameObject::Create("Bare");
    // Added without NotificationMain, which in Build is what gets the manager initialised.
    auto* bare = g->AddComponent<LocalNotificationManager>();
    EXPECT_FALSE(bare->CreateNotification());
    EXPECT_FALSE(bare->ScheduleNotification(GameNotification{}));
    // Returns nothing, so the log line is the sign of the refusal; the two calls before it answer
    // with an empty result.
    bare->CancelAllNotifications();
    EXPECT_TRUE(Logged("Must call Initialize() first."));
    bare->SetFileFolder(folder.path().string());
    // An empty channel list is accepted. The second call is refused and logged.
    EXPECT_TRUE(bare->Initialize({}));
    EXPECT_FALSE(bare->Initialize({}));
    EXPECT_TRUE(Logged("NotificationsManager already initialized."));
}

TEST_F(NotificationsTest, ANotificationWithoutADeliveryTimeIsRefused) {
    Build();
    // The new notification has its group from the default channel but no delivery time. It must be
    // refused before it reaches either the service or the pending list.
    EXPECT_FALSE(manager->ScheduleNotification(*manager->CreateNotification()));
    EXPECT_TRUE(service->Scheduled().empty());
    EXPECT_TRUE(manager->PendingNotifications().empty());
}

TEST_F(NotificationsTest, WithoutANotificationServiceRemindersAreLoggedNotScheduled) {
    // Unregistered before Build, so the components start without a service. The pause still runs
    // its handler, which leaves a log line and no pending entries.
    PlatformService<INotificationService>::Set(nullptr);
    Build();
    Pause();
    EXPECT_TRUE(manager->PendingNotifications().empty());
    EXPECT_TRUE(Logged("no local-notification service"));
}

}  // namespace
}  // namespace ServicesTests
