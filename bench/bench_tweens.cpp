/*
 * Times three hot per-frame loops at 10 000 entries each: tween updates, routines that resume
 * every frame, and routines that are only waiting. Setup stays outside the timed loop, so an
 * iteration costs one simulated 60 Hz frame. Items processed is iterations times entries, which
 * turns the report into a rate per tween or routine.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

using namespace TesselEngine;

// One frame's tween step with 10 000 float tweens running (endless yoyo, so none ends).
static void BM_UpdateFloatTweens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TweenManager mgr;
    // Sized once and never grown, because the tween lambdas keep raw pointers to its elements.
    std::vector<float> values(n, 0.f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[i];
        // Durations run from 1 s to about 11 s (i = 9999 gives 10.999), so the tweens do not all
        // turn round in the same frame.
        mgr.To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 1.f + 0.001f * i).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        mgr.Update(1.f / 60.f, 1.f / 60.f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

namespace {
Routine EveryFrame(long* counter) {
    for (;;) {
        co_await NextFrame{};
        ++*counter;
    }
}
}  // namespace

// One frame of the scheduler with 10 000 routines each resumed every frame.
static void BM_ResumeWaitingRoutines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RoutineScheduler s;
    LifeToken owner;
    long counter = 0;
    for (int i = 0; i < n; ++i) s.Start(&owner, owner.Watch(), EveryFrame(&counter));
    float t = 0.f;
    for (auto _ : state) {
        t += 1.f / 60.f;
        s.BeginFrame(t, t);
        s.OnFixedStep();
        s.OnFrame(t, t);
        s.OnEndOfFrame();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same scheduler when the 10 000 routines wait on seconds that have not come yet.
static void BM_PollSleepingRoutines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RoutineScheduler s;
    LifeToken owner;
    // Captures nothing, so the coroutine does not depend on the lambda object. Time advances 1/60
    // s per iteration, so the wait of 1e9 s does not end during a run.
    auto sleeper = []() -> Routine { co_await WaitForSeconds{1e9f}; };
    for (int i = 0; i < n; ++i) s.Start(&owner, owner.Watch(), sleeper());
    float t = 0.f;
    for (auto _ : state) {
        t += 1.f / 60.f;
        s.BeginFrame(t, t);
        s.OnFrame(t, t);
        s.OnEndOfFrame();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PollSleepingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);
