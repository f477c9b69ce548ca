#include "GameBoot.h"

#include "OnlineSetup.h"

#include <cstdio>

#include "core/res/AudioManager.h"
#include "core/app/GameMain.h"
#include "core/log/NQDebug.h"
#include "data/persist/SaveAtPauseAndQuit.h"
#include "data/records/UserAudioSettings.h"
#include "engine/loop/Application.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/platform/Platform.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/WorldComponents.h"
#include "engine/ui/UIComponents.h"
#include "engine/object/Template.h"
#include "ui/load/SceneDefine.h"
#include "ui/load/UIStartup.h"

bool GameBoot::PrepareProcess(const std::string& dataDir, std::optional<std::uint64_t> seed) {
    if (!TesselEngine::Platform::Init(dataDir)) {
        std::fprintf(stderr, "tunnelwork: the data folder %s cannot be created\n",
                     dataDir.empty() ? "(default)" : dataDir.c_str());
        return false;
    }
    if (seed) TesselEngine::Random::InitState(static_cast<int>(*seed & 0x7fffffffu));
    // The audio manager keeps its mute flags in the player record.
    static Nq::Game::Data::UserAudioSettings audioSettings;
    AudioManager::SetUserSettings(&audioSettings);
    TesselEngine::WorldComponents::RegisterAll();
    TesselEngine::UIComponents::RegisterAll();
    UIStartup::RegisterComponents();
    return true;
}

namespace {

// The roots of "Placeholder/GameScene 1" ({"roots": [node, ...]}, each node named).
void BuildPlaceholderGameScene() {
    using namespace TesselEngine;
    auto tpl = Template::Load(std::string(GameBoot::kPlaceholderGameScene));
    if (!tpl || !tpl->root().is_object() || !tpl->root().contains("roots")) return;
    for (const auto& node : tpl->root()["roots"]) {
        if (!node.is_object()) continue;
        GameObject* go = Object::Instantiate(Template::FromJson(std::string(GameBoot::kPlaceholderGameScene), node));
        if (go && node.contains("name") && node["name"].is_string()) go->SetName(node["name"].get<std::string>());
    }
}

}  // namespace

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
    save_ = std::make_unique<Nq::Game::Data::SaveAtPauseAndQuit>(engine);
    Debug::LogFormat(LogKind::Log, "tunnelwork starts; data folder {0}", Application::persistentDataPath());

    // The start scene loads the game scene; until the game scene's own template is part of the
    // game, a placeholder with the UI root stands in for it.
    if (!SceneManager::SceneExists(SceneDefine::GameScene_1))
        SceneManager::RegisterSceneBuilder(SceneDefine::GameScene_1, [](Scene&) { BuildPlaceholderGameScene(); });
    UIStartup::WireGameMain();
    if (!SceneManager::LoadScene(kStartScene)) {
        std::fprintf(stderr, "tunnelwork: the start scene %s could not be loaded\n", kStartScene);
        return false;
    }
    // The application object lives in the start scene and survives the change of scene.
    // The login process goes on first, so the application object finds it when it wakes.
    GameObject* app = GameObject::Create("GameMain");
    Object::DontDestroyOnLoad(app);
    online.Attach(engine, *app);
    GameMain* main = app->AddComponent<GameMain>();
    online.Connect(main);
    return true;
}

void GameBoot::Quit(TesselEngine::Engine& engine) {
    if (quit_) return;
    quit_ = true;
    engine.Quit();
}
