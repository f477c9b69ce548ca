#pragma once
// The game scene on a stepped engine, headless: a scratch asset root holding the real scene
// "GameScene 1" with small branch models of the packaged room tables, a scratch save folder,
// hand-set real and game clocks, the application object with its bus, a recorder of the bus
// messages the world posts, and the analytics events it records.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BranchModelFixture.h"
#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/res/ResManager.h"
#include "core/tools/CommonTool.h"
#include "data/persist/DataManager.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/persist/UserRecordSources.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Input.h"
#include "engine/loop/RealClock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIComponents.h"
#include "engine/world/LayerMask.h"
#include "engine/world/WorldComponents.h"
#include "uikit/board/PlayerprefsMg.h"
#include "uikit/board/PlayerprefsStr.h"
#include "uikit/popup/PopViewInfo.h"
#include "screens/GameComponentTypes.h"
#include "world/GameManager.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"
#include "world/TimeManager.h"

namespace game_test {

// One message as the recorder saw it.
struct Posted {
    int what = 0;
    int arg1 = 0;
    int arg2 = 0;
    std::any obj;
    bool bvalue = false;
};

// Takes the messages of the ids it is made with, in the order they come.
class MessageRecorder : public IBindable {
public:
    MessageRecorder(std::string name, std::initializer_list<int> ids) : table_(std::move(name)) {
        for (int id : ids) table_.On(id, "Take", &MessageRecorder::Take);
    }
    bool isBindValid() override { return true; }
    const MessageHandlerTable& GetMessageHandlers() const override { return table_; }
    void Take(Message& m) { seen.push_back({m.what, m.arg1, m.arg2, m.obj, m.bvalue}); }
    std::vector<Posted> Of(int what) const {
        std::vector<Posted> out;
        for (const Posted& p : seen)
            if (p.what == what) out.push_back(p);
        return out;
    }
    size_t Count(int what) const { return Of(what).size(); }
    // The ids in the order they came, of the ones listed.
    std::vector<int> Sequence(std::initializer_list<int> ids) const {
        std::vector<int> out;
        for (const Posted& p : seen)
            if (std::find(ids.begin(), ids.end(), p.what) != ids.end()) out.push_back(p.what);
        return out;
    }
    // The bvalue of every message of that id, in order.
    std::vector<bool> Flags(int what) const {
        std::vector<bool> out;
        for (const Posted& p : seen)
            if (p.what == what) out.push_back(p.bvalue);
        return out;
    }
    // The queued pop-ups of one view, in order.
    std::vector<PopViewInfoPtr> Popups(const std::string& view) const {
        std::vector<PopViewInfoPtr> out;
        for (const Posted& p : Of(GameMessageDefine::Add_Pop_View_To_Show_Msg))
            if (const auto* info = std::any_cast<PopViewInfoPtr>(&p.obj); info && (*info)->ViewName == view)
                out.push_back(*info);
        return out;
    }
    void Clear() { seen.clear(); }
    std::vector<Posted> seen;

private:
    MessageHandlerTable table_;
};

// Takes the messages the world posts to its neighbours.
class Recorder : public MessageRecorder {
public:
    using D = GameMessageDefine;
    Recorder()
        : MessageRecorder("game_test+Recorder",
                          {D::Add_Pop_View_To_Show_Msg, D::Collect_House_Rent_Gold_Num, D::Unlock_Map_Branch_Success_Msg,
                           D::Swtich_Map_Branch_Success_Msg, D::AutoPublicityEndMsg, D::DoubleProfitsTimeEndMsg,
                           D::AutoCleanTimeEndMsg, D::AutoCollectTimeEndMsg, D::Main_Menu_Change_Msg}) {}
};

class GameSceneTest : public ::testing::Test {
protected:
    using json = nlohmann::json;

    void SetUp() override {
        TesselEngine::Debug::SetConsoleEnabled(false);
        logHandle_ = TesselEngine::Debug::AddLogListener(
            [this](const std::string& c, const std::string&, TesselEngine::LogKind k) {
                if (k == TesselEngine::LogKind::Error) errors.push_back(c);
            });
        oldAssetRoot_ = TesselEngine::Assets::Root();
        UseAssetRoot(assets.path().string());
        Dm().SetPersistentDataPath((save.path() / "private").string());
        std::filesystem::create_directories(save.path() / "private");
        Nq::Game::Data::ModelDataRoot::Instance().Clear();
        Nq::Game::Data::UserDataRoot::Instance().Clear();
        Nq::Game::Data::UserRecordSources::Reset();
        Nq::Game::Data::UserDataRoot::Instance().PlugRecordSources();
        PlayerprefsMg::Clear();
        GameGlobal::Reset();
        TesselEngine::Input::Reset();
        TesselEngine::Screen::SetResolution(1000, 2000);
        TesselEngine::RealClock::SetSource([this] {
            ++realClockReads;
            return now;
        });
        TesselEngine::WorldComponents::RegisterAll();
        TesselEngine::UIComponents::RegisterAll();
        GameComponentTypes::RegisterAll();
        CommonTool::SetGameRecordSink([this](const std::string& id) { events.push_back(id); });
        // The real scene and UI root, with branch models of the packaged tables.
        CopyAsset("Prefab/Scenes/GameScene 1.json");
        CopyAsset("Prefab/UI/UIRoot.json");
        // The scene's developer tools (inactive without the debug switch).
        CopyAsset("Prefab/UI/Debug/GameTestView.json");
        CopyAsset("Prefab/UI/Debug/ShowFPS.json");
        WriteTemplate("Prefab/Map/HouseCtrl", game_fixture::HouseCtrlTemplate());
        for (int b = 1; b <= 3; ++b) WriteBranchModel(1, b);

        engine = std::make_unique<TesselEngine::Engine>();
        GameMain::Wire() = {};
        TesselEngine::GameObject* app = TesselEngine::GameObject::Create("GameMain");
        TesselEngine::Object::DontDestroyOnLoad(app);
        gameMain = app->AddComponent<GameMain>();
        recorder = std::make_shared<Recorder>();
        gameMain->bindToMessage(recorder);
    }

    void TearDown() override {
        engine.reset();
        CommonTool::SetGameRecordSink(nullptr);
        TesselEngine::RealClock::SetSource({});
        TesselEngine::Input::Reset();
        TesselEngine::Screen::Reset();
        TesselEngine::LayerMask::ResetLayerNames();
        PlayerprefsMg::Clear();
        GameGlobal::Reset();
        Nq::Game::Data::UserDataRoot::Instance().Clear();
        Nq::Game::Data::ModelDataRoot::Instance().Clear();
        Nq::Game::Data::UserRecordSources::Reset();
        Dm().SetPersistentDataPath({});
        UseAssetRoot(oldAssetRoot_);
        TesselEngine::Debug::RemoveLogListener(logHandle_);
        TesselEngine::Debug::SetConsoleEnabled(true);
    }

    static Nq::Game::Data::DataManager& Dm() { return Nq::Game::Data::DataManager::Instance(); }
    static void UseAssetRoot(const std::string& root) {
        TesselEngine::Assets::SetRoot(root);
        TesselEngine::Sprite::ClearCache();
        ResManager::Instance()->ClearCache();
    }
    void CopyAsset(const std::string& rel) {
        std::ifstream in(std::filesystem::path(TW_ASSETS_DIR) / rel, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        assets.Write(rel, text.str());
    }
    void WriteTemplate(const std::string& rel, const json& tpl) {
        assets.Write(rel + ".json", tpl.dump(1));
        TesselEngine::Template::ClearCache();
        ResManager::Instance()->ClearCache();
    }
    void WriteBranchModel(int map, int branch, const std::set<std::string>& omit = {}) {
        WriteTemplate("Prefab/Map/Map_" + std::to_string(map) + "_" + std::to_string(branch),
                      game_fixture::BranchModel(map, branch, omit));
    }
    // A private table copy, read before the packaged one.
    void WriteTable(const std::string& name, const json& doc) {
        save.Write("private/GameData/" + name + ".txt", doc.dump());
        Nq::Game::Data::ModelDataRoot::Instance().Clear();
    }

    // Puts the ids on the board and loads the game scene; its start-up runs in the first frame.
    void StartScene(int map = 1, int branch = 1) {
        PlayerprefsMg::Set(PlayerprefsStr::LOAD_GAME_SCENE_INFO, PlayerprefsDic{{"MapId", map}, {"BranchId", branch}});
        LoadScene();
    }
    void LoadScene() {
        ASSERT_TRUE(TesselEngine::SceneManager::LoadScene("GameScene 1"));
        Frame();
    }
    void Frame(float dt = 1.0f / 60.0f) { engine->Step(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Steps frames until `done` holds or `seconds` of game time have passed; whether it held.
    template <class Pred>
    bool StepUntil(Pred done, float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0.0f; t < seconds; t += dt) {
            if (done()) return true;
            Frame(dt);
        }
        return done();
    }
    // A switch to another map reloads the scene behind the loading screen, which waits up to
    // 9 s for a login that never comes in tests; then the new scene starts.
    bool StepThroughSceneReload(const Nq::Game::GameManager* old) {
        return StepUntil([&] { return Gm() != nullptr && Gm() != old; }, 15.0f) && (Frames(2), true);
    }
    // Every changed store to disk, then a new run that reads the files again.
    void SaveAndNewRun() {
        Nq::Game::Data::UserDataRoot::Instance().SaveDate();
        Nq::Game::Data::UserDataRoot::Instance().Clear();
    }

    template <class Store>
    static Store& StoreOf() {
        return Nq::Game::Data::UserDataRoot::Instance().GetData<Store>();
    }
    static Nq::Game::GameManager* Gm() { return TesselEngine::Object::FindObjectOfType<Nq::Game::GameManager>(); }
    static Nq::Game::MapManager* Mm() { return TesselEngine::Object::FindObjectOfType<Nq::Game::MapManager>(); }
    static Nq::Game::MapCameraControl* Cam() {
        return TesselEngine::Object::FindObjectOfType<Nq::Game::MapCameraControl>();
    }
    static TimeManager* Tm() { return TesselEngine::Object::FindObjectOfType<TimeManager>(); }

    size_t ErrorsContaining(const std::string& part) const {
        size_t n = 0;
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) ++n;
        return n;
    }
    std::int64_t NowStamp() const {
        return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    }

    game_fixture::ScratchDir assets{"game-assets"};
    game_fixture::ScratchDir save{"game-save"};
    std::unique_ptr<TesselEngine::Engine> engine;
    GameMain* gameMain = nullptr;
    std::shared_ptr<Recorder> recorder;
    std::vector<std::string> errors;
    std::vector<std::string> events;
    std::chrono::system_clock::time_point now{std::chrono::seconds(1798281000)};  // 2026-12-26 10:30 UTC
    int realClockReads = 0;

private:
    int logHandle_ = 0;
    std::string oldAssetRoot_;
};

}  // namespace game_test
