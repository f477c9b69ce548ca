// The save of the changed stores every minute of real time while the game runs, on an
// injected clock: due at the interval and not before, only changed stores written, and a run
// that ends without its quit save still finds what the last autosave wrote.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "PersistStoreSupport.h"
#include "core/app/GameMain.h"
#include "data/persist/AutoSaveTimer.h"
#include "data/persist/SaveAtPauseAndQuit.h"
#include "engine/loop/AppEvents.h"
#include "engine/loop/Engine.h"

using namespace Nq::Game::Data;
using namespace TesselEngine;

namespace {

TEST(AutoSaveTimer, TheDefaultIsOneMinuteAndItFiresOncePerIntervalFromTheLastFiring) {
    double now = 1000.0;
    AutoSaveTimer timer(AutoSaveTimer::kDefaultInterval, [&now] { return now; });
    EXPECT_EQ(AutoSaveTimer::kDefaultInterval, 60.0);
    EXPECT_EQ(AutoSaveTimer().interval(), 60.0);
    struct Step {
        double at;
        bool due;
    };
    // A stall of several minutes fires once; the next minute counts from then.
    const Step steps[] = {{1000.0, false}, {1059.9, false}, {1060.0, true}, {1060.0, false}, {1119.0, false},
                          {1120.5, true},  {1500.0, true},  {1500.1, false}, {1559.9, false}, {1560.0, true}};
    for (const Step& s : steps) {
        now = s.at;
        EXPECT_EQ(timer.Due(), s.due) << "at " << s.at;
    }
}

TEST(AutoSaveTimer, AnIntervalThatIsNoNumberOfSecondsFallsBackToTheDefault) {
    for (double bad : {0.0, -5.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(AutoSaveTimer(bad).interval(), 60.0) << bad;
    EXPECT_EQ(AutoSaveTimer(2.5).interval(), 2.5);
}

class AutoSaveTest : public data_test::StoreFolderTest {
protected:
    void SetUp() override {
        data_test::StoreFolderTest::SetUp();
        AppEvents::Reset();
        GameMain::Wire() = {};
        engine = std::make_unique<Engine>();
        hook = std::make_unique<SaveAtPauseAndQuit>(*engine, AutoSaveTimer(60.0, [this] { return realSeconds; }));
    }
    void TearDown() override {
        hook.reset();
        engine.reset();
        GameMain::Wire() = {};
        AppEvents::Reset();
        data_test::StoreFolderTest::TearDown();
    }
    void Change(int diamonds) {
        auto d = Res().GetInfo(-1);
        d->Diamond = diamonds;
        Res().UpdateInfo(d, -1);
    }
    // Frames of game time while `seconds` of real time pass.
    void Run(double seconds, int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            realSeconds += seconds / frames;
            engine->Step(1.0f / 60.0f);
        }
    }

    double realSeconds = 500.0;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SaveAtPauseAndQuit> hook;
};

TEST_F(AutoSaveTest, ChangedStoresAreWrittenEachMinuteOfRealTimeAndNotBefore) {
    Change(4);
    Run(59.0);
    EXPECT_EQ(Writes("UserResInfo"), 0);
    EXPECT_EQ(hook->autosaves(), 0);
    Run(1.5);
    EXPECT_EQ(Writes("UserResInfo"), 1);
    EXPECT_EQ(hook->autosaves(), 1);
    Change(7);
    Run(58.0);
    EXPECT_EQ(Writes("UserResInfo"), 1);
    Run(2.0);
    EXPECT_EQ(Writes("UserResInfo"), 2);
    // The run dies here, without its quit save: the next one finds the last autosave.
    Change(9);
    NewRun();
    EXPECT_EQ(Res().GetInfo(-1)->Diamond, 7);
}

TEST_F(AutoSaveTest, AStoreOnlyReadIsNotWritten) {
    Change(4);
    Root().SaveDate();
    NewRun();
    ClearLog();
    (void)Res().GetInfo(-1);
    Run(130.0, 60);
    EXPECT_EQ(hook->autosaves(), 2);
    EXPECT_EQ(Writes("UserResInfo"), 0);
}

TEST_F(AutoSaveTest, TheTimerStopsWithTheHook) {
    Change(3);
    hook.reset();
    Run(120.0);
    EXPECT_EQ(Writes("UserResInfo"), 0);
}

} // namespace
