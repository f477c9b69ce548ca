#pragma once
// The shop page's rules without a view: the state of the daily diamonds and what a press on
// them does, one claim, and the gold a gold pack is worth. They change the records in memory;
// the page stamps the stores.
#include <string>

#include "core/num/IdleNum.h"

namespace Nq::Game::Data {
class UserInfo;
class UserResInfo;
struct GoldBaseInfo;
}  // namespace Nq::Game::Data

class ShopSceneRules {
public:
    using IdleNum = NQ::Core::Num::IdleNum;

    // The faces of the daily entry.
    static constexpr int kDailyFree = 0;
    static constexpr int kDailyAd = 1;
    static constexpr int kDailyWait = 2;
    static constexpr int kDailyUsedUp = 9;

    struct Daily {
        int status = kDailyFree;
        int curDialyDiomond = 0;
        int diamond = 0;
        int second = 0;
    };
    enum class Press { Nothing, Free, Ad };

    // The day's refill of the claims (from 12:00 of a later day, real clock). A refill also
    // clears the wait that the day's last claim set until tomorrow noon, so the free claim the
    // entry then shows is one its press takes. Whether it refilled.
    static bool Refill(Nq::Game::Data::UserInfo& user);
    // The entry's face after the refill.
    static Daily DailyState(Nq::Game::Data::UserInfo& user);
    // What a press does now; showingAd: an ad asked for has not answered yet.
    static Press PressKind(const Nq::Game::Data::UserInfo& user, bool showingAd);
    // One claim: the wait to the next, one fewer left today, the diamonds added.
    static void Claim(Nq::Game::Data::UserInfo& user, Nq::Game::Data::UserResInfo& res);

    // `text` (a text of the table) with every "{0}" replaced by `value`; no other brace is read.
    static std::string Fill(std::string text, const std::string& value);

    // The gold of a gold pack: the map's all-room rent per rent prop, plain gold per gold prop.
    static IdleNum GoldValue(const Nq::Game::Data::GoldBaseInfo& row, const IdleNum& rent);
};
