/*
 * Searches and steps through a list of offers and works out their remaining time, holding no state
 * of its own. Positions are indexes into the caller's list, with -1 for none. Pending and Remove
 * both find their offer through IndexOf.
 */
#include "windows/shop/StageGiftRules.h"

#include <fmt/format.h>

#include <cmath>

#include "core/time/DateTimeTool.h"
#include "data/records/UserAllShopInfo.h"
#include "data/records/UserStageGiftInfo.h"

using Nq::Game::Data::UserStageGiftInfo;

namespace {
// Null entries fail as well, so a position returned by the step functions can be dereferenced.
bool IsStage(const std::shared_ptr<UserStageGiftInfo>& g) {
    return g && g->GiftId <= StageGiftRules::kLastStageGift;
}
}  // namespace

int StageGiftRules::IndexOf(const OfferList& list, const std::string& guid) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->Guid == std::string_view(guid)) return static_cast<int>(i);
    return -1;
}

int StageGiftRules::StepLeft(const OfferList& list, int index) {
    if (index <= 0) return -1;
    // An index past the end is pulled back: index 5 in a list of 3 starts the search at 2. Running
    // out of entries leaves -1, the answer for none.
    int i = std::min(index, static_cast<int>(list.size())) - 1;
    while (i >= 0 && !IsStage(list[static_cast<size_t>(i)])) --i;
    return i;
}

int StageGiftRules::StepRight(const OfferList& list, int index) {
    const int n = static_cast<int>(list.size());
    // Covers the empty list too, where -1 is compared with -1.
    if (index >= n - 1) return -1;
    int i = std::max(index, -1) + 1;
    while (i < n && !IsStage(list[static_cast<size_t>(i)])) ++i;
    return i < n ? i : -1;
}

std::int64_t StageGiftRules::SecondsLeft(std::int64_t endTime) {
    // Cut toward zero, so 0.9 seconds left counts as 0 and Pending treats the offer as ended.
    return static_cast<std::int64_t>(std::trunc(Nq::Tools::DateTimeTool::GetNowDiffTime_Dou(endTime)));
}

std::string StageGiftRules::TimeText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // 3661 seconds gives "01:01:01". Hours wrap at 24, so whole days do not appear.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

std::shared_ptr<UserStageGiftInfo> StageGiftRules::Pending(const Nq::Game::Data::UserAllShopInfo& shop,
                                                           const std::string& guid) {
    const int i = IndexOf(shop.UserStageGiftInfoList, guid);
    if (i < 0) return nullptr;
    const auto& offer = shop.UserStageGiftInfoList[static_cast<size_t>(i)];
    return SecondsLeft(offer->EndTime) > 0 ? offer : nullptr;
}

bool StageGiftRules::Remove(Nq::Game::Data::UserAllShopInfo& shop, const std::string& guid) {
    const int i = IndexOf(shop.UserStageGiftInfoList, guid);
    if (i < 0) return false;
    // Later offers move down one place, so an index taken earlier may then name a different offer.
    shop.UserStageGiftInfoList.erase(shop.UserStageGiftInfoList.begin() + i);
    return true;
}
