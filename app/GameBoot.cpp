#include "GameBoot.h"

#include "OnlineSetup.h"


#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/res/AudioManager.h"
#include "core/app/GameMain.h"
#include "core/log/NQDebug.h"
#include "core/save/SaveFile.h"
#include "data/persist/SaveAtPauseAndQuit.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAudioSettings.h"
#include "engine/loop/Application.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/WorldComponents.h"
#include "engine/ui/UIComponents.h"
#include "uikit/load/UIStartup.h"
#include "world/guide/GuideManager.h"
#include "screens/GameComponentTypes.h"
#include "world/RandomEventManager.h"
#include "windows/WindowComponents.h"
#include "rooms/customers/CustomerRandom.h"

bool GameBoot::PrepareProcess(const std::string& dataDir, std::optional<std::uint64_t> seed) {
    if (!TesselEngine::Platform::Init(dataDir)) {
        std::fprintf(stderr, "tunnelwork: the data folder %s cannot be created\n",
                     dataDir.empty() ? "(default)" : dataDir.c_str());
        return false;
    }
    // One copy of the program per data folder: held until the process ends.
    static TesselEngine::DataFolderLock folderLock;
    const std::string folder = TesselEngine::Application::persistentDataPath();
    switch (folderLock.Acquire(folder)) {
    case TesselEngine::DataFolderLock::Result::Locked:
        break;
    case TesselEngine::DataFolderLock::Result::InUse:
        std::fprintf(stderr, "tunnelwork: the data folder %s is in use by another copy of the game\n", folder.c_str());
        return false;
    case TesselEngine::DataFolderLock::Result::Failed:
        std::fprintf(stderr, "tunnelwork: the data folder %s cannot be locked (%s)\n", folder.c_str(),
                     folderLock.error().c_str());
        return false;
    }
    // Half-written saves of runs that were killed mid-write are never read; with the folder
    // ours they can go.
    SaveFile::RemoveDeadTemps(folder);
    SaveFile::RemoveDeadTemps(std::filesystem::path(folder) / Nq::Game::Data::UserDataRoot::UserDataFilePath);
    if (seed) TesselEngine::Random::InitState(static_cast<int>(*seed & 0x7fffffffu));
    // The customers draw from their own source, seeded alike.
    if (seed) Nq::Game::CustomerRandom::Seed(static_cast<std::uint32_t>(*seed & 0xffffffffu));
    // Random events draw afresh from the clock, unless a seed asks for a run that repeats.
    RandomEventManager::SetReseedFromClock(!seed.has_value());
    // The audio manager keeps its mute flags in the player record.
    static Nq::Game::Data::UserAudioSettings audioSettings;
    AudioManager::SetUserSettings(&audioSettings);
    TesselEngine::WorldComponents::RegisterAll();
    TesselEngine::UIComponents::RegisterAll();
    GameComponentTypes::RegisterAll();
    return true;
}

double GameBoot::AutosaveInterval() {
    // Tests only: a shorter interval, so a test need not wait a minute for the first autosave.
    const char* text = std::getenv("TW_AUTOSAVE_SECONDS");
    if (!text || !*text) return Nq::Game::Data::AutoSaveTimer::kDefaultInterval;
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    if (*end != '\0' || !std::isfinite(seconds) || seconds <= 0.0) return Nq::Game::Data::AutoSaveTimer::kDefaultInterval;
    return seconds;
}

GameBoot::GameBoot() = default;

GameBoot::~GameBoot() {
    save_.reset();
    if (log_) log_->Teardown();
}

bool GameBoot::Start(TesselEngine::Engine& engine, OnlineSetup& online) {
    using namespace TesselEngine;
    // The file log first, so everything after it reaches "Log/game.log".
    log_ = std::make_unique<NqLog::NQDebug>();
    log_->Start(Application::persistentDataPath());
    save_ = std::make_unique<Nq::Game::Data::SaveAtPauseAndQuit>(engine,
                                                                 Nq::Game::Data::AutoSaveTimer(AutosaveInterval()));
    Debug::LogFormat(LogKind::Log, "tunnelwork starts; data folder {0}", Application::persistentDataPath());

    // The application object wakes before the start scene's parts, which bind to its bus as
    // they wake (the UI root's pop-up queue): otherwise the first of them would make an
    // application object of its own, with a bus of its own, inside the start scene. It
    // survives the change of scene. The login process goes on first, so the application
    // object finds it when it wakes.
    UIStartup::WireGameMain(online.Online());
    WindowComponents::WireGameMain();
    // The tutorial: its object (with the guide camera and the 3-D finger) lives beside the
    // application object for the whole run; the manager is added once the game scene loads.
    GameMain::Wire().addGuideManager = [](GameObject& holder) {
        if (!holder.GetComponent<GuideManager>()) holder.AddComponent<GuideManager>();
    };
    GameObject* guide = Object::Instantiate(std::string_view(kGuideManagerTemplate));
    if (guide) guide->SetName("GuideManager");
    else guide = GameObject::Create("GuideManager");
    Object::DontDestroyOnLoad(guide);
    GameObject* app = GameObject::Create("GameMain");
    Object::DontDestroyOnLoad(app);
    online.Attach(engine, *app);
    GameMain* main = app->AddComponent<GameMain>();
    online.Connect(main);
    // The start scene's LoginSceneManager puts the saved map and branch on the parameter board
    // and loads the game scene behind the loading screen.
    if (!SceneManager::LoadScene(kStartScene)) {
        std::fprintf(stderr, "tunnelwork: the start scene %s could not be loaded\n", kStartScene);
        return false;
    }
    return true;
}

void GameBoot::Quit(TesselEngine::Engine& engine) {
    if (quit_) return;
    quit_ = true;
    engine.Quit();
}
