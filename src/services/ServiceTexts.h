#pragma once
// Texts of the language table for the platform services (reminders, the ad panel). The services
// sit below the game's language manager, so the program may plug that in; by default the table
// is read in the player's language (Chinese texts for any Chinese, English otherwise).
#include <functional>
#include <string>

class ServiceTexts {
public:
    using Source = std::function<std::string(int textId)>;

    // The text of `textId`; a missing row gives the id as text (and logs it once per call).
    static std::string Get(int textId);
    // An empty function goes back to the table.
    static void SetSource(Source source);

    // Text ids the services use.
    static constexpr int kReminderTitle = 1601;
    static constexpr int kReminderBodyFirst = 1611;  // 1611, 1612, 1613
    static constexpr int kAdTitle = 1620;
    static constexpr int kAdCountdown = 1621;  // "{0}": seconds left
    static constexpr int kAdSkip = 1622;
    static constexpr int kAdClose = 1623;
    static constexpr int kAdPlaceholder = 1624;
    static constexpr int kAdRewardHint = 1625;
};
