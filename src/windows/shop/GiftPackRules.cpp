/*
 * Both functions scan the shop record's stage gift list, skip null entries and keep no state of
 * their own.
 */
#include "windows/shop/GiftPackRules.h"

#include <algorithm>

#include "core/time/DateTimeTool.h"
#include "data/records/UserAllShopInfo.h"

bool GiftPackRules::IsPending(const Nq::Game::Data::UserAllShopInfo& shop, int giftId) {
    const std::int64_t now = Nq::Tools::DateTimeTool::GetNowTimeStamp();
    // An offer whose EndTime equals the current time already counts as run out.
    return std::any_of(shop.UserStageGiftInfoList.begin(), shop.UserStageGiftInfoList.end(),
                       [&](const auto& g) { return g && g->GiftId == giftId && g->EndTime > now; });
}

size_t GiftPackRules::RemoveOffers(Nq::Game::Data::UserAllShopInfo& shop, int giftId) {
    return std::erase_if(shop.UserStageGiftInfoList, [&](const auto& g) { return g && g->GiftId == giftId; });
}
