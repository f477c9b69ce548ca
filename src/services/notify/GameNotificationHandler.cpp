/*
 * Replaces the notifications with a fresh week of reminders on each pause, all through
 * NotificationMain. The days are counted from local midnight with LocalDateTime, and the texts
 * come from ServiceTexts.
 */
#include "services/notify/GameNotificationHandler.h"

#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "services/ServiceTexts.h"
#include "services/notify/LocalDateTime.h"
#include "services/notify/NotificationMain.h"

void GameNotificationHandler::OnApplicationPause(bool paused) {
    if (paused) ScheduleReminders();
}

void GameNotificationHandler::ScheduleReminders() {
    TesselEngine::Debug::Log("notifications: the game pauses; the reminders of the next days are scheduled");
    NotificationMain* main = NotificationMain::getInst();
    if (!main) {
        TesselEngine::Debug::LogError("notifications: no NotificationMain; no reminders");
        return;
    }
    // Marked before the clearing and scheduling, because PlatformHelper handles the same pause and
    // asks NotificationMain for a clear that depends on the reminders.
    main->MarkRemindersOfThisPause();
    main->clearAllNotifications();
    const std::string title = ServiceTexts::Get(ServiceTexts::kReminderTitle);
    const std::string bodies[3] = {ServiceTexts::Get(ServiceTexts::kReminderBodyFirst),
                                   ServiceTexts::Get(ServiceTexts::kReminderBodyFirst + 1),
                                   ServiceTexts::Get(ServiceTexts::kReminderBodyFirst + 2)};
    const LocalDateTime today = LocalDateTime::Now().Date();
    // Starts at 1, so today gets no reminder. After a pause on a Friday, n = 1 and 2 give Saturday
    // and Sunday at 21:00, and n = 3 to 7 give Monday to Friday at 19:00.
    for (int n = 1; n <= kReminderDays; ++n) {
        const LocalDateTime day = today.AddDays(n);
        const int dow = day.DayOfWeek();
        const int hour = dow == 0 || dow == 6 ? kWeekendHour : kWeekdayHour;
        const LocalDateTime at = day.AddSeconds(hour * 3600.0);
        // Drawn anew for each day, so a body can repeat; the index must stay within 0 to 2.
        const std::string& body = bodies[TesselEngine::Random::Range(0, 3)];
        main->SendNotification(title, body, at, std::nullopt, true, "", "icon_0", "icon_1");
    }
}
