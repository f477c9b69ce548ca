// The dig and build manager on the packaged world, headless: the steps of its one-second tick
// with a job on every branch of map 1 (one digging, one paused, one building), and one dig step
// of a full job (a stone handed out, dug, recorded and saved in memory), also with the stones of
// the whole job handed out at once, as a crowd of ants leaves them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "ants/AntComponents.h"
#include "ants/BuildManager.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/DataManager.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserBuildInfo.h"
#include "data/tables/HouseType.h"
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

using Nq::Game::BuildManager;
using Nq::Game::StoneCompPtr;
using Nq::Game::Data::BuildType;
using Nq::Game::Data::UserDataRoot;

struct Folder : benchsupport::SaveFolder {
    Folder() : SaveFolder("dig") {}
};

// The game scene on a fresh save in its own engine, with the application object beside it.
struct Scene {
    Scene() {
        benchsupport::RegisterGameTypes(true);
        UserDataRoot::Instance().Clear();
        engine = std::make_unique<TesselEngine::Engine>();
        main = benchsupport::LoadGameScene();
        engine->Step(1.0f / 60.0f);
        build = TesselEngine::Object::FindObjectOfType<BuildManager>();
    }
    ~Scene() {
        engine.reset();
        UserDataRoot::Instance().Clear();
    }
    void Choose(int branch, int room) {
        main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Unlock_One_House, branch, room,
                                                                std::any(Nq::Game::Data::HouseType::HouseType_CG)));
    }
    void DigAll(int branch) {
        while (StoneCompPtr s = build->GetNextDigStoneComp(branch, nullptr)) build->DigEndStoneComp(branch, s);
    }
    // The branch's job back to nothing dug, its models loaded afresh.
    void Undig(int branch) {
        Nq::Game::Data::UserBuildInfo* job = build->GetUserBuildInfo(branch);
        job->DigRoadIndex.clear();
        job->DigHouseIndex.clear();
        build->LoadBuildHouse(*job);
    }

    Folder folder;
    std::unique_ptr<TesselEngine::Engine> engine;
    GameMain* main = nullptr;
    BuildManager* build = nullptr;
};

void BM_BuildTickThreeJobs(benchmark::State& state) {
    Scene scene;
    auto* gm = TesselEngine::Object::FindObjectOfType<Nq::Game::GameManager>();
    gm->UnlockMapBranch(1, 2);
    gm->UnlockMapBranch(1, 3);
    scene.Choose(3, 13);
    scene.DigAll(3);
    scene.build->JudgeBuildTimeOver();  // branch 3 builds, for longer than the run
    scene.Choose(2, 7);
    scene.Choose(1, 1);  // digs; branch 2 paused
    scene.DigAll(1);
    scene.Undig(1);
    for (auto _ : state) {
        scene.build->JudgeBuildTimeOver();
        scene.build->CheckAppearBaoxiang();
        scene.build->DigTimeHandler();
    }
    benchmark::DoNotOptimize(scene.build->GetUserBuildInfo(1)->CurDigTime);
}
BENCHMARK(BM_BuildTickThreeJobs);

// Branch 2 digs its first room: a full job (a road of 9 chunks, a room of 6) away from the
// first branch's tutorial milestones.
void DigSecondBranch(Scene& scene) {
    TesselEngine::Object::FindObjectOfType<Nq::Game::GameManager>()->UnlockMapBranch(1, 2);
    scene.Choose(2, 7);
}

// One stone handed out and dug; a job dug out is set back to nothing dug outside the timing.
void BM_DigStep(benchmark::State& state) {
    Scene scene;
    DigSecondBranch(scene);
    for (auto _ : state) {
        StoneCompPtr s = scene.build->GetNextDigStoneComp(2, nullptr);
        if (!s) {
            state.PauseTiming();
            scene.Undig(2);
            state.ResumeTiming();
            s = scene.build->GetNextDigStoneComp(2, nullptr);
        }
        scene.build->DigEndStoneComp(2, s);
    }
}
BENCHMARK(BM_DigStep);

// Every chunk of the job handed out, then each stone dug in turn: the list the manager scans is
// as long as it gets.
void BM_DigStepWithTheWholeJobHandedOut(benchmark::State& state) {
    Scene scene;
    DigSecondBranch(scene);
    std::vector<StoneCompPtr> out;
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == out.size()) {
            state.PauseTiming();
            scene.Undig(2);
            out.clear();
            next = 0;
            while (StoneCompPtr s = scene.build->GetNextDigStoneComp(2, nullptr)) out.push_back(s);
            state.ResumeTiming();
        }
        scene.build->DigEndStoneComp(2, out[next++]);
    }
}
BENCHMARK(BM_DigStepWithTheWholeJobHandedOut);

}  // namespace
