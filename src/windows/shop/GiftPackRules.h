#pragma once
// The gift pack window's rules without a view: whether a daily offer is pending, and taking the
// offers of a granted daily pack off the list.
#include <cstddef>

namespace Nq::Game::Data {
class UserAllShopInfo;
}

class GiftPackRules {
public:
    static constexpr int kTopGift = 11;
    static constexpr int kDownGift = 12;
    static constexpr int kStarterGift = 13;
    static constexpr int kAdvanceGift = 14;

    // An offer of the gift id that has not run out is in the list.
    static bool IsPending(const Nq::Game::Data::UserAllShopInfo& shop, int giftId);
    // Removes every offer of the gift id; how many went.
    static size_t RemoveOffers(Nq::Game::Data::UserAllShopInfo& shop, int giftId);
};
