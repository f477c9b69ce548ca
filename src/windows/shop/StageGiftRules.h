#pragma once
// The stage gift window's rules without a view: paging through the pending stage offers (the
// daily offers are passed over), the time an offer has left and how it is shown, and finding
// the shown offer again by its id when its pack is taken.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nq::Game::Data {
class UserAllShopInfo;
class UserStageGiftInfo;
}  // namespace Nq::Game::Data

class StageGiftRules {
public:
    using OfferList = std::vector<std::shared_ptr<Nq::Game::Data::UserStageGiftInfo>>;
    // Offers with a higher gift id are daily offers, which the gift pack window shows.
    static constexpr int kLastStageGift = 10;

    // The place of the first offer with that Guid; -1 when there is none.
    static int IndexOf(const OfferList& list, const std::string& guid);
    // The place the left (right) arrow moves to from `index`, passing over daily offers; -1 when
    // it moves nowhere (at either end, or only daily offers beyond).
    static int StepLeft(const OfferList& list, int index);
    static int StepRight(const OfferList& list, int index);

    // Whole seconds to the end, cut toward zero (negative once past).
    static std::int64_t SecondsLeft(std::int64_t endTime);
    // "hh:mm:ss" of the hour part of the day, minutes and seconds; whole days are not shown.
    static std::string TimeText(std::int64_t seconds);

    // The offer with that Guid while it is pending and has time left; null otherwise.
    static std::shared_ptr<Nq::Game::Data::UserStageGiftInfo> Pending(const Nq::Game::Data::UserAllShopInfo& shop,
                                                                      const std::string& guid);
    // Takes that very offer off the list; whether it was there.
    static bool Remove(Nq::Game::Data::UserAllShopInfo& shop, const std::string& guid);
};
