// A drawn frame of the main screen over the full map: the game scene "GameScene 1" on the packaged
// world with every branch of map 1 open, the resource bar, bottom menu, main view, top menu and
// mini-map shown, the map camera at its start-up view of branch 1. Each iteration steps one
// frame of the game (managers, views, tweens) and draws the world and the UI into a hidden window.
//
// `of_frame` is the measured time over the 16.7 ms of a 60 fps frame (1.0 fills it). Needs a
// display (run under xvfb-run); first arg 1 is SDL's software renderer, 0 the default one. With the
// second arg 1 every frame changes: the camera pans and the gold counter shows a new figure, so
// nothing of the last frame can be kept.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "BenchWindow.h"
#include "core/app/GameMain.h"
#include "data/persist/DataManager.h"
#include "data/persist/UserDataRoot.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIComponents.h"
#include "engine/world/WorldComponents.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "screens/GameComponentTypes.h"
#include "world/GameManager.h"
#include "world/MapCameraControl.h"
#include "core/num/IdleNum.h"
#include "screens/main/GameResView.h"

namespace {

using benchsupport::kFrameSeconds;

struct Folder : benchsupport::SaveFolder {
    Folder() : SaveFolder("main") {}
};

void BM_MainScreenFrameOverTheFullMap(benchmark::State& state) {
    if (!TesselEngine::SdlWindow::DisplayNamed()) {
        state.SkipWithError("no display; run under xvfb-run");
        return;
    }
    benchsupport::RegisterGameTypes(false);
    Folder folder;
    Nq::Game::Data::UserDataRoot::Instance().Clear();
    {
        TesselEngine::SdlWindow window;
        if (!benchsupport::OpenBenchWindow(state, window, state.range(0) == 1)) return;
        TesselEngine::SdlRenderer renderer(window);
        TesselEngine::Engine engine;
        benchsupport::LoadGameScene();
        engine.Step(1.0f / 60.0f);
        auto* gm = TesselEngine::Object::FindObjectOfType<Nq::Game::GameManager>();
        auto* cam = TesselEngine::Object::FindObjectOfType<Nq::Game::MapCameraControl>();
        if (!gm || !cam) {
            state.SkipWithError("the game scene did not start");
            return;
        }
        gm->UnlockMapBranch(1, 2);
        gm->UnlockMapBranch(1, 3);
        // The views' enter animations are over.
        for (int i = 0; i < 90; ++i) engine.Step(1.0f / 60.0f);
        auto* bar = TesselEngine::Object::FindObjectOfType<Nq::Game::UI::GameResView>();
        TesselEngine::Transform* camTf = cam->transform();
        const TesselEngine::Vector3 home = camTf->position();
        const bool moving = state.range(1) == 1;
        long long n = 0;
        TesselEngine::RenderFrame frame;
        for (auto _ : state) {
            if (moving) {
                ++n;
                camTf->SetPosition(home + TesselEngine::Vector3(static_cast<float>(n % 40) * 0.25f, 0.0f, 0.0f));
                if (bar) bar->UpdGoldNum(NQ::Core::Num::IdleNum(1000 + n), false);
            }
            engine.Step(static_cast<float>(kFrameSeconds));
            frame = {};
            TesselEngine::WorldFrameGatherer::Gather(frame);
            TesselEngine::UiFrameGatherer::Gather(frame);
            renderer.Draw(frame);
        }
        // TW_BENCH_SHOT keeps the last frame drawn, to see what was measured.
        if (const char* shot = std::getenv("TW_BENCH_SHOT")) renderer.SavePng(shot);
        state.counters["of_frame"] = benchsupport::FrameShare(state);
        state.counters["objects"] = static_cast<double>(engine.CountGameObjects());
    }
    Nq::Game::Data::UserDataRoot::Instance().Clear();
}
BENCHMARK(BM_MainScreenFrameOverTheFullMap)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
