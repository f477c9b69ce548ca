#pragma once
// Each time the game is paused: clears every notification and schedules the reminders of the
// next seven days, at 19:00, or 21:00 on Saturdays and Sundays (local time), with the title
// text 1601 and one of the bodies 1611 to 1613 picked at random.
#include "engine/object/Behaviour.h"

class NotificationMain;

class GameNotificationHandler : public TesselEngine::Behaviour {
public:
    static constexpr int kReminderDays = 7;
    static constexpr int kWeekdayHour = 19;
    static constexpr int kWeekendHour = 21;

    // What a pause does; also for tests and tools.
    void ScheduleReminders();

protected:
    void OnApplicationPause(bool paused) override;
};
