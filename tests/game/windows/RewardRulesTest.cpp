// The reward rules without a view: a reward window's sum is granted once, plain or multiplied,
// however often or late the ad result comes; a chest pays once, free at once or after its ad.
#include <gtest/gtest.h>

#include "windows/reward/OutLineRewardControl.h"
#include "windows/reward/RewardClaim.h"
#include "windows/reward/TreasureChestRules.h"
#include "windows/reward/UpgradeRewardControl.h"

namespace {

using NQ::Core::Num::IdleNum;

struct GrantCase {
    const char* name;
    int multiplier;
    int plain, withAd;
};

TEST(RewardClaimTest, TheSumIsPaidOncePlainOrTimesTheWindowsMultiplier) {
    const GrantCase cases[] = {{"upgrade reward", UpgradeRewardControl::kMultiplier, 1200, 12000},
                               {"offline earnings", OutLineRewardControl::kMultiplier, 1200, 3600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RewardClaim plain;
        plain.Offer(IdleNum(c.plain), c.multiplier);
        EXPECT_EQ(plain.TakePlain(), IdleNum(c.plain));
        EXPECT_FALSE(plain.TakePlain());
        EXPECT_FALSE(plain.TakeMultiplied(plain.Serial()));

        RewardClaim ad;
        ad.Offer(IdleNum(c.plain), c.multiplier);
        EXPECT_EQ(ad.TakeMultiplied(ad.Serial()), IdleNum(c.withAd));
        // A repeated or late result, or a press after it, grants nothing more.
        EXPECT_FALSE(ad.TakeMultiplied(ad.Serial()));
        EXPECT_FALSE(ad.TakePlain());
    }
}

TEST(RewardClaimTest, AResultForAnEarlierShowingOrAClosedOfferGrantsNothing) {
    RewardClaim claim;
    claim.Offer(IdleNum(100), 3);
    const int first = claim.Serial();
    claim.Close();
    EXPECT_FALSE(claim.TakeMultiplied(first));
    claim.Offer(IdleNum(50), 3);
    EXPECT_FALSE(claim.TakeMultiplied(first));  // the ad of the earlier showing
    EXPECT_EQ(claim.TakeMultiplied(claim.Serial()), IdleNum(150));
}

TEST(RewardClaimTest, APayloadSumIsReadBoxedEitherWay) {
    EXPECT_EQ(RewardClaim::PriceOf(std::any(std::make_shared<IdleNum>(7))), IdleNum(7));
    EXPECT_EQ(RewardClaim::PriceOf(std::any(IdleNum(8))), IdleNum(8));
    EXPECT_FALSE(RewardClaim::PriceOf(std::any(std::shared_ptr<IdleNum>())));
    EXPECT_FALSE(RewardClaim::PriceOf(std::any(5)));
    EXPECT_FALSE(RewardClaim::PriceOf(std::any()));
}

TEST(TreasureChestRulesTest, AFreeChestPaysWhenOpenedAndAnAdChestOnceAfterItsAd) {
    TreasureChestRules free;
    EXPECT_EQ(free.Open(IdleNum(10), false), IdleNum(10));
    EXPECT_FALSE(free.TakeAfterAd(free.Serial()));

    TreasureChestRules ad;
    EXPECT_FALSE(ad.Open(IdleNum(500), true));
    EXPECT_EQ(ad.TakeAfterAd(ad.Serial()), IdleNum(500));
    EXPECT_FALSE(ad.TakeAfterAd(ad.Serial()));

    TreasureChestRules declined;
    declined.Open(IdleNum(500), true);
    const int serial = declined.Serial();
    declined.Close();
    EXPECT_FALSE(declined.TakeAfterAd(serial));
    declined.Open(IdleNum(700), true);
    EXPECT_FALSE(declined.TakeAfterAd(serial));
}

}  // namespace
