#include "windows/ants/WaiterTraining.h"

#include <algorithm>
#include <limits>

#include "data/records/WaiterAntInfo.h"
#include "data/tables/AntBaseInfos.h"

namespace {

// The books of the step from `level` to the next; none when the row has no such step. A
// negative entry costs nothing rather than paying books back.
bool StepBooks(const std::vector<int>& needBooks, int level, std::int64_t& out) {
    if (level < 1 || level > static_cast<int>(needBooks.size())) return false;
    out = std::max(0, needBooks[static_cast<size_t>(level - 1)]);
    return true;
}

int Clamp(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

}  // namespace

WaiterTraining::Step WaiterTraining::Walk(int level, int maxLevel, int trained, int books,
                                          const std::vector<int>& needBooks) {
    Step s;
    s.level = level;
    s.trained = trained;
    std::int64_t first = 0;
    if (books <= 0 || level >= maxLevel || !StepBooks(needBooks, level, first)) return s;
    const std::int64_t b = books;
    // Books still missing for level + 1.
    const std::int64_t need = std::max<std::int64_t>(0, first - std::max(0, trained));
    if (b < need) {
        s.trained = Clamp(std::int64_t{std::max(0, trained)} + b);
        s.spent = books;
        return s;
    }
    s.walked = true;
    // c: the books that reach level i + 1; prev: those that reach level i.
    std::int64_t c = need, prev = 0;
    int i = level;
    while (i < maxLevel - 1) {
        std::int64_t step = 0;
        if (!StepBooks(needBooks, i + 1, step)) {
            // A step the row does not price cannot be paid: training stops at level i + 1 and
            // keeps the rest of the books.
            s.level = i + 1;
            s.trained = 0;
            s.spent = Clamp(c);
            return s;
        }
        const std::int64_t next = c + step;
        prev = c;
        c = next;
        ++i;
        if (b < next) break;
    }
    if (i == maxLevel - 1 && c <= b) {
        // The books also pay the last step: only those are spent.
        s.level = maxLevel;
        s.trained = 0;
        s.spent = Clamp(c);
        return s;
    }
    s.level = i;
    s.trained = Clamp(b - prev);
    s.spent = books;
    return s;
}

int WaiterTraining::BooksToNextLevel(const WaiterAntInfo& waiter, const AntWaiterEntity& row) {
    std::int64_t step = 0;
    if (waiter.AntLv >= waiter.MaxAntLv || !StepBooks(row.UnlockNeedBook, waiter.AntLv, step)) return 0;
    return Clamp(step - waiter.CurTrainNum);
}

bool WaiterTraining::CanTrain(const WaiterAntInfo* waiter, const AntWaiterEntity* row, int branchBooks, int onceBooks) {
    if (!waiter || !row || onceBooks <= 0) return false;
    std::int64_t step = 0;
    return waiter->AntLv < waiter->MaxAntLv && StepBooks(row->UnlockNeedBook, waiter->AntLv, step) &&
           branchBooks >= onceBooks;
}

int WaiterTraining::Train(WaiterAntInfo& waiter, const AntWaiterEntity& row, int books) {
    const Step s = Walk(waiter.AntLv, waiter.MaxAntLv, waiter.CurTrainNum, books, row.UnlockNeedBook);
    waiter.AntLv = s.level;
    waiter.CurTrainNum = s.trained;
    if (s.walked) {
        int len = 0;
        if (LengthAt(row.WorkTime, s.level, len)) waiter.CurWorkTime = len;
        if (LengthAt(row.RestTime, s.level, len)) waiter.CurRestTime = len;
    }
    return s.spent;
}

bool WaiterTraining::CountGiftBooks(int& count, int spent, int threshold) {
    count = Clamp(std::int64_t{count} + std::max(0, spent));
    if (count <= threshold) return false;
    count = 0;
    return true;
}

bool WaiterTraining::LengthAt(const std::vector<int>& lengths, int level, int& out) {
    if (level < 1 || level > static_cast<int>(lengths.size())) return false;
    out = lengths[static_cast<size_t>(level - 1)];
    return true;
}
