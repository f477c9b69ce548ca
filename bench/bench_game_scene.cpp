// Start-up of the game scene "GameScene 1" on the packaged world: from a fresh save (the first
// branch's records are made, one branch model loaded) and from a save in which every branch of
// map 1 is open (three branch models side by side, their rooms' controls). Each run loads the
// scene and steps its first frame, in which the orchestrator starts every manager.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "data/persist/DataManager.h"
#include "data/persist/UserDataRoot.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIComponents.h"
#include "engine/world/WorldComponents.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "screens/GameComponentTypes.h"
#include "world/GameManager.h"

namespace {

using Nq::Game::Data::UserDataRoot;

struct Folder : benchsupport::SaveFolder {
    Folder() : SaveFolder("scene") {}
};

void Prepare() {
    benchsupport::RegisterGameTypes(false);
}

// One start of the game scene in a new engine, with the application object beside it.
void StartGameScene() {
    TesselEngine::Engine engine;
    benchsupport::LoadGameScene();
    engine.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(engine.CountGameObjects());
}

void BM_GameSceneStartFreshSave(benchmark::State& state) {
    Prepare();
    Folder folder;
    for (auto _ : state) {
        UserDataRoot::Instance().Clear();  // no files: a fresh save every time
        StartGameScene();
    }
    UserDataRoot::Instance().Clear();
}
BENCHMARK(BM_GameSceneStartFreshSave)->Unit(benchmark::kMillisecond);

void BM_GameSceneStartAllBranchesOpen(benchmark::State& state) {
    Prepare();
    Folder folder;
    {
        // The save: map 1 with its three branches opened, written to the folder.
        TesselEngine::Engine engine;
        benchsupport::LoadGameScene();
        engine.Step(1.0f / 60.0f);
        auto* gm = TesselEngine::Object::FindObjectOfType<Nq::Game::GameManager>();
        if (!gm) {
            state.SkipWithError("the game scene did not start");
            return;
        }
        gm->UnlockMapBranch(1, 2);
        gm->UnlockMapBranch(1, 3);
        UserDataRoot::Instance().SaveDate();
    }
    for (auto _ : state) {
        UserDataRoot::Instance().Clear();  // read the save again, as a new run does
        StartGameScene();
    }
    UserDataRoot::Instance().Clear();
}
BENCHMARK(BM_GameSceneStartAllBranchesOpen)->Unit(benchmark::kMillisecond);

}  // namespace
