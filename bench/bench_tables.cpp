#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/persist/DataManager.h"
#include "data/persist/ModelDataRoot.h"
#include "engine/base/Debug.h"
#include "engine/scene/Assets.h"

// Cold load of every configuration table of map 1 from the packaged assets: the root is
// emptied each time, so every document is read from disk and parsed again.
static void BM_LoadAllTablesMap1Cold(benchmark::State& state) {
    using namespace Nq::Game::Data;
    TesselEngine::Debug::SetConsoleEnabled(false);
    DataManager::Instance().SetPackagedDataPath(TesselEngine::Assets::Root());
    // No private copies: point the data folder at an empty place.
    const auto empty = std::filesystem::temp_directory_path() / "tw-bench-tables-empty";
    std::filesystem::remove_all(empty);
    DataManager::Instance().SetPersistentDataPath(empty.string());
    for (auto _ : state) {
        ModelDataRoot::Instance().Clear();
        ModelDataRoot::Instance().LoadAllTables(1);
        benchmark::DoNotOptimize(ModelDataRoot::Instance().m_UserData_Dic.size());
    }
    ModelDataRoot::Instance().Clear();
}
BENCHMARK(BM_LoadAllTablesMap1Cold)->Unit(benchmark::kMillisecond);
