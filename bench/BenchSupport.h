#pragma once
// What the game-scene benchmarks share: a throwaway save folder, the component types of the game,
// the game scene loaded beside its application object, and a counter that reads an iteration's
// time as a share of a 60-Hz frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "ants/AntComponents.h"
#include "core/app/GameMain.h"
#include "data/persist/DataManager.h"
#include "engine/base/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIComponents.h"
#include "engine/world/WorldComponents.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "screens/GameComponentTypes.h"

namespace benchsupport {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Iterations per second read as the share of a frame one iteration takes.
inline benchmark::Counter FrameShare(const benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A save folder of its own for as long as it lives, removed afterwards.
struct SaveFolder {
    explicit SaveFolder(const std::string& name) {
        static std::atomic<int> n{0};
        path = std::filesystem::temp_directory_path() /
               ("tw-bench-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::create_directories(path);
        Nq::Game::Data::DataManager::Instance().SetPersistentDataPath(path.string());
    }
    ~SaveFolder() {
        Nq::Game::Data::DataManager::Instance().SetPersistentDataPath({});
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    std::filesystem::path path;
};

// The component types of the engine and the game, the ants' with them when asked; the
// application's wiring left empty (no window, no network).
inline void RegisterGameTypes(bool ants) {
    TesselEngine::Debug::SetConsoleEnabled(false);
    TesselEngine::WorldComponents::RegisterAll();
    TesselEngine::UIComponents::RegisterAll();
    GameComponentTypes::RegisterAll();
    if (ants) Nq::Game::AntComponents::RegisterAll();
    GameMain::Wire() = {};
}

// The application object and "GameScene 1" on branch 1 of map 1, as the game enters it.
inline GameMain* LoadGameScene() {
    TesselEngine::GameObject* app = TesselEngine::GameObject::Create("GameMain");
    TesselEngine::Object::DontDestroyOnLoad(app);
    GameMain* main = app->AddComponent<GameMain>();
    PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", 1}, {"BranchId", 1}});
    TesselEngine::SceneManager::LoadScene("GameScene 1");
    return main;
}

}  // namespace benchsupport
