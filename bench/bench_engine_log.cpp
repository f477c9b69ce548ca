#include <benchmark/benchmark.h>

#include "engine/base/Debug.h"

// Cost of a log call with the console silenced and one listener attached.
static void BM_LogToListener(benchmark::State& state) {
    TesselEngine::Debug::SetConsoleEnabled(false);
    size_t n = 0;
    int h = TesselEngine::Debug::AddLogListener([&](const std::string&, const std::string&, TesselEngine::LogKind) { ++n; });
    for (auto _ : state) TesselEngine::Debug::Log("tick");
    TesselEngine::Debug::RemoveLogListener(h);
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_LogToListener);
