// The waiter rules without a view: how books pay a waiter's level steps, when training is
// possible, the book gift's count, where the level strip stands, and the early unlock's price
// (on the packaged formula table) with the records it may sell.
#include "WindowFixture.h"
#include "data/records/UserAntInfo.h"
#include "data/records/WaiterAntInfo.h"
#include "data/tables/AntBaseInfos.h"
#include "windows/ants/AntWaiterView.h"
#include "windows/ants/WaiterTraining.h"
#include "windows/ants/WaiterUnlockOffer.h"

namespace windows_test {
namespace {

// Checks the waiter rules as plain calls on small rows and records, mostly through tables of named
// cases. The training tests walk levels, counts and lengths on hand-made rows, and also cover the
// gift count and the position of the level strip. The offer tests run on the window fixture,
// because the price depends on the packaged formula table. Expected values are literals, so a
// changed rule or table value shows up as a named case that fails.
struct WalkCase {
    const char* name;
    int level, maxLevel, trained, books;
    std::vector<int> need;
    int wantLevel, wantTrained, wantSpent;
};

TEST(WaiterTrainingTest, BooksPayTheLevelStepsInOrderAndTheTopStepOnlyWhatItNeeds) {
    // need[level - 1] is the price of leaving that level, so four prices serve five levels. For 70
    // books from level 1: 10 + 20 + 30 = 60 reach level 4, and the other 10 count toward the step
    // of 40.
    const std::vector<int> steps = {10, 20, 30, 40};
    const WalkCase cases[] = {
        {"15 books: level 2 and 5 toward 3", 1, 5, 0, 15, steps, 2, 5, 15},
        {"10 books: exactly level 2", 1, 5, 0, 10, steps, 2, 0, 10},
        {"30 books: exactly level 3", 1, 5, 0, 30, steps, 3, 0, 30},
        {"70 books: level 4 and 10 toward 5", 1, 5, 0, 70, steps, 4, 10, 70},
        {"100 books: the highest level", 1, 5, 0, 100, steps, 5, 0, 100},
        {"150 books: the highest level for 100, 50 stay", 1, 5, 0, 150, steps, 5, 0, 100},
        {"books trained before count toward the first step", 2, 5, 15, 5, steps, 3, 0, 5},
        {"fewer than missing: only the count grows", 1, 5, 3, 4, steps, 1, 7, 4},
        {"one below the top, 5 trained: 15 reach it", 4, 5, 5, 15, {10, 20, 30, 20}, 5, 0, 15},
        {"one below the top, 5 trained: 40 spend only 15", 4, 5, 5, 40, {10, 20, 30, 20}, 5, 0, 15},
        {"one below the top, 5 trained: 14 only count", 4, 5, 5, 14, {10, 20, 30, 20}, 4, 19, 14},
        {"at the top nothing is spent", 5, 5, 0, 10, steps, 5, 0, 0},
        {"no books, no training", 1, 5, 0, 0, steps, 1, 0, 0},
        {"a step the row does not price stops at its level", 1, 5, 0, 100, {10, 20}, 3, 0, 30},
        {"a row without the first step trains nothing", 1, 5, 0, 100, {}, 1, 0, 0},
        {"the packaged row from level 1 with every book", 1, 5, 0, 150, {10, 20, 40, 80, 0}, 5, 0, 150},
    };
    for (const WalkCase& c : cases) {
        // The trace puts the case's name into each failure below, since the loop shares the same
        // lines among all cases.
        SCOPED_TRACE(c.name);
        const WaiterTraining::Step s = WaiterTraining::Walk(c.level, c.maxLevel, c.trained, c.books, c.need);
        EXPECT_EQ(s.level, c.wantLevel);
        EXPECT_EQ(s.trained, c.wantTrained);
        EXPECT_EQ(s.spent, c.wantSpent);
        EXPECT_LE(s.spent, c.books) << "never more books than pressed";
    }
}

// A row with round numbers for the tests below: five levels, so five work and rest lengths but
// only four prices. Work grows by 30 a level from 60 and rest falls by 30 from 300, which makes a
// wrong index visible at once.
AntWaiterEntity Row() {
    AntWaiterEntity row;
    row.WaiterAntType = WaiterAntType::CollectMoney;
    row.MaxLv = 5;
    row.WorkTime = {60, 90, 120, 150, 180};
    row.RestTime = {300, 270, 240, 210, 180};
    row.UnlockNeedBook = {10, 20, 30, 40};
    return row;
}

TEST(WaiterTrainingTest, TheWorkAndRestLengthsFollowTheLevelAndAPartialPressKeepsThem) {
    const AntWaiterEntity row = Row();
    // A record made from a row starts at level 1 with that row's first lengths.
    WaiterAntInfo w(1, row);
    ASSERT_EQ(w.CurWorkTime, 60);
    // Short of the first step: the lengths stay.
    EXPECT_EQ(WaiterTraining::Train(w, row, 7), 7);
    EXPECT_EQ(w.AntLv, 1);
    EXPECT_EQ(w.CurTrainNum, 7);
    EXPECT_EQ(w.CurWorkTime, 60);
    EXPECT_EQ(w.CurRestTime, 300);
    EXPECT_EQ(WaiterTraining::BooksToNextLevel(w, row), 3);
    // The rest of the step and part of the next: level 3's lengths.
    EXPECT_EQ(WaiterTraining::Train(w, row, 25), 25);
    EXPECT_EQ(w.AntLv, 3);
    EXPECT_EQ(w.CurTrainNum, 2);
    EXPECT_EQ(w.CurWorkTime, 120);
    EXPECT_EQ(w.CurRestTime, 240);
    // All the way: only the books needed.
    EXPECT_EQ(WaiterTraining::Train(w, row, 500), 68);
    EXPECT_EQ(w.AntLv, 5);
    EXPECT_EQ(w.CurTrainNum, 0);
    EXPECT_EQ(w.CurWorkTime, 180);
    EXPECT_EQ(w.CurRestTime, 180);
    // At the highest level there is no next step, and the answer is 0.
    EXPECT_EQ(WaiterTraining::BooksToNextLevel(w, row), 0);
}

TEST(WaiterTrainingTest, TrainingWantsASelectedWaiterBelowTheTopAndEnoughBooks) {
    const AntWaiterEntity row = Row();
    WaiterAntInfo w(1, row);
    // Shares the row with w and differs only in standing at MaxLv, so that case can fail for the
    // level alone: its 100 books would be enough for a press.
    WaiterAntInfo top(1, row);
    top.AntLv = 5;
    struct Case {
        const char* name;
        const WaiterAntInfo* waiter;
        const AntWaiterEntity* row;
        int books, once;
        bool can;
    } cases[] = {
        {"nothing selected", nullptr, &row, 100, 1, false},
        {"no row for it", &w, nullptr, 100, 1, false},
        {"at the highest level", &top, &row, 100, 1, false},
        {"fewer books than a press spends", &w, &row, 9, 10, false},
        {"as many books as a press spends", &w, &row, 10, 10, true},
        {"a press of no books", &w, &row, 10, 0, false},
    };
    // The pointers may be null, for no selection or no row, and the answer is then false. Enough
    // books means at least as many as one press spends: 9 against 10 refuses, 10 against 10
    // allows. A press of 0 is refused although the waiter and the books would do.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WaiterTraining::CanTrain(c.waiter, c.row, c.books, c.once), c.can);
    }
}

TEST(WaiterTrainingTest, TheBookGiftComesWhenTheCountGoesAbove200AndTheCountStartsAgain) {
    int count = 0;
    // The count is passed by reference and updated by the call; the return value says whether the
    // gift is due. The limit itself does not trigger it: 200 stays, and one more book makes 201
    // and resets the count.
    EXPECT_FALSE(WaiterTraining::CountGiftBooks(count, 200, 200)) << "exactly 200 gives nothing";
    EXPECT_EQ(count, 200);
    EXPECT_TRUE(WaiterTraining::CountGiftBooks(count, 1, 200));
    EXPECT_EQ(count, 0);
    count = 190;
    // 190 + 40 = 230 is above 200. The count restarts at 0, not at the 30 left over.
    EXPECT_TRUE(WaiterTraining::CountGiftBooks(count, 40, 200));
    EXPECT_EQ(count, 0) << "the excess is not carried over";
    EXPECT_FALSE(WaiterTraining::CountGiftBooks(count, 0, 200));
    EXPECT_EQ(count, 0);
}

TEST(WaiterTrainingTest, TheLevelStripKeepsTheLevelInViewWithinTheStripsEnds) {
    struct Case {
        int level, cells;
        float viewport, x;
    } cases[] = {// Eleven cells of 188 in a viewport of 1040 (levels up to 10).
                 {1, 11, 1040, 0},
                 {3, 11, 1040, 0},
                 {4, 11, 1040, -188},
                 {5, 11, 1040, -376},
                 {8, 11, 1040, -940},
                 {9, 11, 1040, -1028},
                 {10, 11, 1040, -1028},
                 // The packaged strip: six cells in a viewport of 940.
                 {3, 6, 940, 0},
                 {4, 6, 940, -188},
                 {5, 6, 940, -188},
                 // A strip narrower than its viewport never moves.
                 {5, 4, 940, 0}};
    // The strip moves left one cell for each level past the third, but no further than its right
    // end allows. Eleven cells are 2068 wide, so in a viewport of 1040 the limit is -1028: level 8
    // gives -940, level 9 would give -1128 and stops at the limit. Six cells in 940 stop at -188.
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " of a strip of " + std::to_string(c.cells));
        EXPECT_FLOAT_EQ(AntWaiterView::StripX(c.level, 188.0f, c.cells, c.viewport), c.x);
    }
}

// The training tests above need no fixture; this one is for the price, which reads its floor from
// the packaged table.
class WaiterUnlockOfferTest : public WindowTest {};

TEST_F(WaiterUnlockOfferTest, ThePriceFallsWithTheMedalsDownToTheTablesFloor) {
    // The packaged floor (the first coefficient of "UnlockWaiterAntDiamondNum") is 20.
    struct Case {
        const char* name;
        int medals, need, base, price;
    } cases[] = {
        {"no medals: the full base price", 0, 20, 80, 80},
        {"5 of 20 medals: three quarters of 80", 5, 20, 80, 60},
        {"4 of 10 medals: 0.6 x 100 rounds up in single precision", 4, 10, 100, 61},
        {"1 of 4 medals", 1, 4, 50, 38},
        {"medals reached: the floor", 20, 20, 80, 20},
        {"more medals than needed: the floor", 30, 20, 80, 20},
        {"a low base: never below the floor", 0, 20, 5, 20},
        {"a need of 0: the floor, nothing divided", 0, 0, 80, 20},
        {"a need of 1 without medals: the base", 0, 1, 80, 80},
    };
    // The results fit the base price times the share of medals still missing, rounded up and then
    // raised to the floor. 1 of 4 medals on 50 gives 37.5, so 38. The nearest single precision
    // value to 0.6 lies slightly above it, so times 100 it passes 60 and rounds up to 61. Changing
    // the arithmetic to double precision could move that case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AntWaiterEntity row;
        row.UnlockMedalNum = c.need;
        row.UnlockDiamondNum = c.base;
        EXPECT_EQ(WaiterUnlockOffer::Price(c.medals, row), c.price);
    }
}

TEST_F(WaiterUnlockOfferTest, OnlyAWaiterStillLockedIsForSale) {
    UserAntInfo branch;
    // Makes a record without a table row, since these lookups need just the kind and the lock
    // flag.
    auto make = [](WaiterAntType t, bool unlocked) {
        auto w = std::make_shared<WaiterAntInfo>();
        w->WaiterAntType = t;
        w->IsUnLock = unlocked;
        return w;
    };
    // An empty list and a null branch both answer null instead of failing.
    EXPECT_EQ(WaiterUnlockOffer::FirstLocked(&branch), nullptr);
    EXPECT_EQ(WaiterUnlockOffer::LockedRecord(nullptr, WaiterAntType::ClearDust), nullptr);
    branch.WaiterAntInfo_List = {make(WaiterAntType::CollectMoney, true), make(WaiterAntType::ClearDust, false),
                                 make(WaiterAntType::AutoPublicity, false)};
    // Compared by address: the result is the branch's own record and not a copy, so unlocking
    // through it changes the branch. The unlocked first entry is passed over.
    EXPECT_EQ(WaiterUnlockOffer::FirstLocked(&branch), branch.WaiterAntInfo_List[1].get());
    EXPECT_EQ(WaiterUnlockOffer::LockedRecord(&branch, WaiterAntType::ClearDust), branch.WaiterAntInfo_List[1].get());
    EXPECT_EQ(WaiterUnlockOffer::LockedRecord(&branch, WaiterAntType::CollectMoney), nullptr) << "already unlocked";
    EXPECT_EQ(WaiterUnlockOffer::LockedRecord(&branch, WaiterAntType::None), nullptr) << "no record of that kind";
}

}  // namespace
}  // namespace windows_test
