// The ant colony headless on the packaged world: one frame of the game scene's logic with 200
// worker ants digging the first room (reported also as a share of a 16.7-ms frame), and an hour
// of game time of a fresh save whose first ant digs the first room (reported as a multiple of
// real time).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "ants/AntComponents.h"
#include "ants/AntManager.h"
#include "ants/BuildManager.h"
#include "ants/view/AntPoseDriver.h"
#include "ants/worker/AntFsm.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/DataManager.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/NormalAntInfo.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserBuildInfo.h"
#include "data/stores/UserAllAntData.h"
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
#include "world/MapManager.h"

namespace {

using Nq::Game::AntManager;
using Nq::Game::BuildManager;
using Nq::Game::AI::AntFsm;
using Nq::Game::Data::BuildType;
using Nq::Game::Data::UserDataRoot;

struct Folder : benchsupport::SaveFolder {
    Folder() : SaveFolder("ants") {}
};

struct Scene {
    Scene() {
        benchsupport::RegisterGameTypes(true);
        UserDataRoot::Instance().Clear();
        engine = std::make_unique<TesselEngine::Engine>();
        main = benchsupport::LoadGameScene();
        engine->Step(1.0f / 60.0f);
        build = TesselEngine::Object::FindObjectOfType<BuildManager>();
        ants = TesselEngine::Object::FindObjectOfType<AntManager>();
    }
    ~Scene() {
        engine.reset();
        UserDataRoot::Instance().Clear();
    }
    void Choose(int branch, int room) {
        main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Unlock_One_House, branch, room,
                                                                std::any(Nq::Game::Data::HouseType::HouseType_CG)));
    }
    // Hires as the main screen does: the record into the save, then -554.
    void Hire(int n) {
        auto store = UserDataRoot::Instance().GetData<Nq::Game::Data::UserAllAntData>().GetInfo(1);
        for (int i = 0; i < n; ++i) {
            auto record = std::make_shared<Nq::Game::Data::NormalAntInfo>(1, 1, Nq::Game::Data::AntType::Normal);
            store->CurTotalAntInfoList.push_back(record);
            main->sendMessageToClient(
                MessageFactory::CreateMessage(GameMessageDefine::Add_One_Ant, 1, std::any(record)));
        }
    }
    // The first room's job back to nothing dug, every ant given a stone again.
    void Redig() {
        Nq::Game::Data::UserBuildInfo* job = build->GetUserBuildInfo(1);
        job->BuildType = BuildType::BT_DigComp;
        job->DigRoadIndex.clear();
        job->DigHouseIndex.clear();
        build->LoadBuildHouse(*job);
        Nq::Game::MapManager* map = Nq::Game::MapManager::Instance();
        for (AntFsm* a : ants->Workers(1))
            if (Nq::Game::StoneCompPtr s = ants->GiveStone(1, a, nullptr))
                a->StartBuild(job->HouseId, job->NumHouseId, map->GetPathCreator(1, job->HouseId), s);
    }

    Folder folder;
    std::unique_ptr<TesselEngine::Engine> engine;
    GameMain* main = nullptr;
    BuildManager* build = nullptr;
    AntManager* ants = nullptr;
};

constexpr float kFrame = 1.0f / 60.0f;

// One 60-Hz frame of the whole scene's logic while 200 ants dig the first room; the room is set
// back to nothing dug (outside the timing) whenever it is dug out. With `withRigs` false the drawn
// rigs are not posed (the view's share left out): the machines, walks, rays and managers alone.
void FrameWith200DiggingAnts(benchmark::State& state, bool withRigs) {
    Scene scene;
    scene.Choose(1, 1);
    scene.Hire(200);
    if (!withRigs)
        for (AntFsm* a : scene.ants->Workers(1))
            if (auto* rig = a->gameObject()->GetComponent<Nq::Game::AntPoseDriver>()) rig->SetEnabled(false);
    for (int i = 0; i < 120; ++i) scene.engine->Step(kFrame);  // all out of their birth and walking
    for (auto _ : state) {
        const auto* job = scene.build->GetUserBuildInfo(1);
        if (!job || job->BuildType != BuildType::BT_DigComp) {
            state.PauseTiming();
            scene.Redig();
            state.ResumeTiming();
        }
        scene.engine->Step(kFrame);
    }
    state.counters["ants"] = static_cast<double>(scene.ants->Workers(1).size());
    state.counters["share_of_16.7ms_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void BM_FrameWith200DiggingAnts(benchmark::State& state) {
    FrameWith200DiggingAnts(state, true);
}
BENCHMARK(BM_FrameWith200DiggingAnts)->Unit(benchmark::kMicrosecond);
void BM_FrameWith200DiggingAntsRigsNotPosed(benchmark::State& state) {
    FrameWith200DiggingAnts(state, false);
}
BENCHMARK(BM_FrameWith200DiggingAntsRigsNotPosed)->Unit(benchmark::kMicrosecond);

// An hour of game time of a fresh save: one ant hired, the first room chosen, dug, built and
// opened, then the colony idles. Frames of 0.1 s, as a headless run steps them.
void BM_HourOfGameTimeOfAFreshSave(benchmark::State& state) {
    double realSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        scene->Hire(1);
        scene->Choose(1, 1);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 36000; ++i) scene->engine->Step(0.1f);
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        benchmark::DoNotOptimize(scene->build->GetUserBuildInfo(1));
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["x_real_time"] = 3600.0 * static_cast<double>(state.iterations()) / realSeconds;
}
BENCHMARK(BM_HourOfGameTimeOfAFreshSave)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
