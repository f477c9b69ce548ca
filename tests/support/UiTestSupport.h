#pragma once
// Fixture of the UI framework tests: a stepped engine with the application object (bus, login
// state), the language texts and the scene loader installed the way the program installs
// them, the real UI root of "Prefab/UI/UIRoot" in the scene, a 1080 x 1920 screen, the
// suite's test templates over the packaged assets, and captured logs. Save stores go to a
// scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameUiDriver.h"
#include "UiAssetMirror.h"
#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/app/INetworkState.h"
#include "core/res/ResManager.h"
#include "data/persist/DataManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Sprite.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/load/UIStartup.h"
#include "uikit/toast/ToastManager.h"
#include "uikit/view/UIManager.h"

namespace uitest {

// The login state the loading bar waits for.
class FakeLogin : public TesselEngine::Behaviour, public INetworkState {
public:
    bool IsConnectNetWork() const override { return true; }
    bool isLoginSucc() const override { return loggedIn; }
    bool loggedIn = false;
};

class UiTest : public ::testing::Test {
protected:
    // The suite's own templates: tests/<suite>/fixtures laid over the packaged assets.
    static std::vector<std::string> FixtureRoots() { return {std::string(TW_SOURCE_DIR) + "/tests/game/fixtures"}; }

    void SetUp() override {
        using namespace TesselEngine;
        Debug::SetConsoleEnabled(false);
        logHandle_ = Debug::AddLogListener([this](const std::string& c, const std::string&, LogKind k) {
            if (k == LogKind::Error) errors.push_back(c);
            if (k == LogKind::Warning) warnings.push_back(c);
            if (k == LogKind::Log) logs.push_back(c);
        });
        Screen::Reset();
        Screen::SetResolution(1080, 1920);
        Input::Reset();
        mirror_ = MakeMirror();
        savedRoot_ = Assets::Root();
        UseAssets(mirror_->root());
        data_ =
            std::filesystem::temp_directory_path() / ("tw-ui-data-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        Nq::Game::Data::DataManager::Instance().SetPersistentDataPath(data_.string());
        Nq::Game::Data::UserDataRoot::Instance().Clear();
        Nq::Game::Data::ModelDataRoot::Instance().Clear();
        PlayerprefsMg::Clear();
        GameGlobal::Reset();
        ToastManager::Instance()->Reset();
        UIStartup::RegisterComponents();
        RegisterTestTypes();
        GameMain::Wire() = {};
        UIStartup::WireGameMain();
        engine = std::make_unique<Engine>();
        driver = std::make_unique<GameUiDriver>(*engine);
        BeforeApp();
        GameObject* app = GameObject::Create("GameMain");
        Object::DontDestroyOnLoad(app);
        AddLoginProcess(*app);
        app->AddComponent<GameMain>();
        if (WithUIRoot()) MakeUIRoot();
        // The managers start before any test opens a view, as in a running game.
        if (StepFirstFrame()) Frame();
    }

    void TearDown() override {
        using namespace TesselEngine;
        driver.reset();
        engine.reset();
        GameMain::Wire() = {};
        ToastManager::Instance()->Reset();
        PlayerprefsMg::Clear();
        GameGlobal::Reset();
        Nq::Game::Data::UserDataRoot::Instance().Clear();
        Nq::Game::Data::ModelDataRoot::Instance().Clear();
        Nq::Game::Data::DataManager::Instance().SetPersistentDataPath({});
        UseAssets(savedRoot_);
        mirror_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
        Screen::Reset();
        Input::Reset();
        Debug::RemoveLogListener(logHandle_);
        Debug::SetConsoleEnabled(true);
    }

    // Hooks for suites: their component types, a mirror of their own, no UI root, work
    // before the application object wakes, a login process of their own.
    virtual void RegisterTestTypes() {}
    virtual std::unique_ptr<UiAssetMirror> MakeMirror() { return std::make_unique<UiAssetMirror>(FixtureRoots()); }
    virtual bool WithUIRoot() { return true; }
    virtual void BeforeApp() {}
    virtual bool StepFirstFrame() { return true; }
    // The login process beside the application object (before the application object wakes).
    virtual void AddLoginProcess(TesselEngine::GameObject& app) { login = app.AddComponent<FakeLogin>(); }

    static void UseAssets(const std::string& root) {
        TesselEngine::Assets::SetRoot(root);
        TesselEngine::Sprite::ClearCache();
        ResManager::Instance()->ClearCache();
    }

    // The scene's UI root, named as scenes name it.
    TesselEngine::GameObject* MakeUIRoot() {
        TesselEngine::GameObject* root = TesselEngine::Object::Instantiate("UI/UIRoot");
        if (root) root->SetName("UIRoot");
        return root;
    }

    UIManager* Ui() { return UIManager::Instance(); }
    void Frame() { driver->Frame(); }
    void Run(float seconds) { driver->Run(seconds); }

    size_t ErrorsWith(const std::string& part) const {
        size_t n = 0;
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) ++n;
        return n;
    }

    std::unique_ptr<TesselEngine::Engine> engine;
    std::unique_ptr<GameUiDriver> driver;
    FakeLogin* login = nullptr;
    std::vector<std::string> errors, warnings, logs;

    std::unique_ptr<UiAssetMirror> mirror_;

private:
    std::string savedRoot_;
    std::filesystem::path data_;
    int logHandle_ = 0;
};

}  // namespace uitest
