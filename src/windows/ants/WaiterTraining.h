#pragma once
// How skill books train a waiter ant, apart from any view. Books pay the level steps in order
// (the first step less the books trained before); a step is taken only when paid in full, the
// rest count toward the next step, and at the highest level only the books needed are spent.
// Every book spent on training also counts toward the book gift, offered each time the count
// goes above its threshold.
#include <cstdint>
#include <vector>

namespace Nq::Game::Data {
class WaiterAntInfo;
struct AntWaiterEntity;
}  // namespace Nq::Game::Data

class WaiterTraining {
public:
    using WaiterAntInfo = Nq::Game::Data::WaiterAntInfo;
    using AntWaiterEntity = Nq::Game::Data::AntWaiterEntity;

    // Where `books` take a waiter at `level` of `maxLevel` with `trained` books toward the next
    // level; `needBooks[k]` are the books from level k + 1 to k + 2.
    struct Step {
        int level = 0;
        int trained = 0;
        int spent = 0;
        // A level step was reached or tried (the work and rest lengths follow the level).
        bool walked = false;
    };
    static Step Walk(int level, int maxLevel, int trained, int books, const std::vector<int>& needBooks);

    // Books still missing for the next level; 0 at the highest level or without a step.
    static int BooksToNextLevel(const WaiterAntInfo& waiter, const AntWaiterEntity& row);
    // The selected waiter can take `onceBooks` now: below its highest level, with a step to pay
    // and enough books on the branch.
    static bool CanTrain(const WaiterAntInfo* waiter, const AntWaiterEntity* row, int branchBooks, int onceBooks);
    // Trains the waiter with `books` (level, trained count and, once a step is walked, the work
    // and rest lengths of its level); the books spent.
    static int Train(WaiterAntInfo& waiter, const AntWaiterEntity& row, int books);

    // The book gift count after `spent` more books: true when it has gone above `threshold`,
    // and the count starts again at 0 (the excess is not carried over).
    static bool CountGiftBooks(int& count, int spent, int threshold);

    // The length of a period at `level` from a row's lengths (index = level - 1), if the row has it.
    static bool LengthAt(const std::vector<int>& lengths, int level, int& out);
};
