#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/num/IdleNum.h"

using NQ::Core::Num::BaseNum;
using NQ::Core::Num::IdleNum;

namespace {

// A number with `units` consecutive non-zero digits, highest power units - 1.
// 6 units is a mid-game balance (~1.2e17), 36 a late-game one (~1.2e107).
// The list is assigned whole, as loading and JSON do, so it is checked once, there.
IdleNum Wide(int units, int seed) {
    std::vector<BaseNum> digits;
    for (int i = 0; i < units; ++i) digits.emplace_back(1 + (seed + 137 * i) % 999, units - 1 - i);
    IdleNum n;
    n.NumList = digits;
    return n;
}

// The same values as bench/js/idlenum_compare.js uses.
IdleNum Left(int units) { return units == 6 ? IdleNum::LongToIdleNum(123456789012345678, 0) : Wide(units, 122); }
IdleNum Right(int units) { return units == 6 ? IdleNum::LongToIdleNum(987654321098, 0) : Wide(units - 2, 986); }

void BM_IdleNumAdd(benchmark::State& state) {
    const IdleNum a = Left(static_cast<int>(state.range(0))), b = Right(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        IdleNum s = a + b;
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IdleNumAdd)->Arg(6)->Arg(36);

void BM_IdleNumMulFloat(benchmark::State& state) {
    const IdleNum a = Left(static_cast<int>(state.range(0)));
    float f = 1.5f;
    benchmark::DoNotOptimize(f);
    for (auto _ : state) {
        IdleNum p = a * f;
        benchmark::DoNotOptimize(p);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IdleNumMulFloat)->Arg(6)->Arg(36);

void BM_IdleNumCompare(benchmark::State& state) {
    const IdleNum a = Left(static_cast<int>(state.range(0))), b = Right(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bool ge = a >= b;
        benchmark::DoNotOptimize(ge);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IdleNumCompare)->Arg(6)->Arg(36);

void BM_IdleNumToString(benchmark::State& state) {
    const IdleNum a = Left(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text = a.ToString();
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IdleNumToString)->Arg(6)->Arg(36);

} // namespace
