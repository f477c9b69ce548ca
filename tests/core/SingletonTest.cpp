/*
 * Races eight threads into one singleton's first Instance() call, and makes another's first
 * construction throw. Static counters in both types record constructor runs, including the failed
 * one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/app/Singleton.h"

namespace {

class Counted : public Singleton<Counted> {
    friend class Singleton<Counted>;
    Counted() {
        ++constructed;
        // Gives the other threads a chance to run while construction is unfinished, which makes a
        // second construction likelier to show.
        std::this_thread::yield();
    }

public:
    static inline std::atomic<int> constructed{0};
    int value = 42;
};

class FailsOnce : public Singleton<FailsOnce> {
    friend class Singleton<FailsOnce>;
    FailsOnce() {
        // The count rises before the throw, so the failed run is counted too and the test expects
        // 2.
        if (attempts++ == 0) throw std::runtime_error("first read fails");
    }

public:
    static inline int attempts = 0;
};

TEST(Singleton, ThreadsReadingAtOnceShareOneInstance) {
    std::vector<std::thread> threads;
    std::vector<Counted*> seen(8, nullptr);
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = Counted::Instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Counted::constructed.load(), 1);
    for (Counted* p : seen) EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(Counted::Instance()->value, 42);
}

TEST(Singleton, FailedConstructionIsRetriedOnTheNextRead) {
    EXPECT_THROW(FailsOnce::Instance(), std::runtime_error);
    FailsOnce* p = FailsOnce::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(FailsOnce::Instance(), p);
    EXPECT_EQ(FailsOnce::attempts, 2);
}

} // namespace
