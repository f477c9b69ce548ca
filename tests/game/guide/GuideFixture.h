#pragma once
// The tutorial on the real game scene and main screen, headless on a stepped clock: the switch
// turned on for the test, a small table of tutorial rows of the test's own (a private table
// copy, read before the packaged one), the tutorial's object with its guide camera and finger,
// and a recorder of the messages the tutorial posts.
#include <algorithm>
#include <string>
#include <vector>

#include "../mainscreen/MainScreenFixture.h"
#include "data/tables/GuideBaseInfos.h"
#include "data/tables/GuideData.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "world/guide/GuideManager.h"

namespace guide_test {

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

class GuideRecorder : public IBindable {
public:
    bool isBindValid() override { return true; }
    const MessageHandlerTable& GetMessageHandlers() const override {
        using D = GameMessageDefine;
        static const MessageHandlerTable table = [] {
            MessageHandlerTable t("guide_test+GuideRecorder");
            for (int id : {D::Open_Game_Guide_Msg, D::Guide_Message_Show_Over_Msg, D::MainViewButtonShowMsg,
                           D::Main_Menu_Change_Msg, D::Appera_Special_Type_Ant_N})
                t.On(id, "Take", &GuideRecorder::Take);
            return t;
        }();
        return table;
    }
    void Take(Message& m) { seen.push_back({m.what, m.arg1, m.arg2, m.obj}); }
    std::vector<int> Steps(int what) const {
        std::vector<int> out;
        for (const auto& p : seen)
            if (p.what == what)
                if (const auto* g = std::any_cast<GuideBaseInfo>(&p.obj)) out.push_back(g->GuideId);
        return out;
    }
    size_t Count(int what) const {
        return static_cast<size_t>(std::count_if(seen.begin(), seen.end(), [&](const auto& p) { return p.what == what; }));
    }
    std::vector<game_test::Posted> seen;
};

// A row of the test's table.
inline GuideBaseInfo Row(int id, int chapter, GameGuideType kind, std::string clickPath = {}) {
    GuideBaseInfo r;
    r.MapId = 1;
    r.GuideId = id;
    r.GuideValue = chapter;
    r.GameGuideType = kind;
    r.ClickPath = std::move(clickPath);
    r.AnimationSpeed = 1.0f;
    r.MaskColor = "00000099";
    return r;
}

class GuideTest : public mainscreen_test::MainScreenTest {
protected:
    using D = GameMessageDefine;
    static constexpr const char* kGuideView = "UIRoot/UIManager/Container/Center/GuideView(Clone)";

    void SetUp() override {
        MainScreenTest::SetUp();
        CopyAsset("Prefab/Guide/GuideManager.json");
        GuideManager::SetTutorialOn(true);
        gr = std::make_shared<GuideRecorder>();
        gameMain->bindToMessage(gr);
    }
    void TearDown() override {
        if (logHandle != 0) TesselEngine::Debug::RemoveLogListener(logHandle);
        logHandle = 0;
        GuideManager::SetTutorialOn(false);
        MainScreenTest::TearDown();
    }

    // Installs the rows as the tutorial table.
    void Table(const std::vector<GuideBaseInfo>& rows) {
        json doc;
        doc["GuideBaseInfoList"] = rows;
        WriteTable("GuideBaseInfos", doc);
    }

    // The tutorial's object as the program makes it; the manager is added (and enabled) now.
    GuideManager* AddManager() {
        TesselEngine::GameObject* go = TesselEngine::Object::Instantiate(std::string_view("Guide/GuideManager"));
        if (!go) go = TesselEngine::GameObject::Create("GuideManager");
        go->SetName("GuideManager");
        TesselEngine::Object::DontDestroyOnLoad(go);
        return go->AddComponent<GuideManager>();
    }
    // A save at the chapter with the steps done, the tutorial's object added as the scene loads, and
    // the main screen shown. The hire hint is marked done unless the test lists otherwise.
    void Begin(int chapter, std::vector<int> done = {GuideDefine::Hire}) {
        User().GuideValue = chapter;
        User().GuideList = std::move(done);
        AddManager();
        StartMain();
    }
    static GuideManager* Guide() { return TesselEngine::Object::FindObjectOfType<GuideManager>(); }
    static bool ViewShown() { return TesselEngine::GameObject::Find(kGuideView) != nullptr; }
    static bool Done(int id) {
        const auto& l = User().GuideList;
        return std::find(l.begin(), l.end(), id) != l.end();
    }
    size_t Opened(int id) const {
        auto s = gr->Steps(D::Open_Game_Guide_Msg);
        return static_cast<size_t>(std::count(s.begin(), s.end(), id));
    }
    size_t Logs(const std::string& part) const {
        return static_cast<size_t>(std::count_if(logs.begin(), logs.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    void WatchLogs() {
        logHandle = TesselEngine::Debug::AddLogListener(
            [this](const std::string& c, const std::string&, TesselEngine::LogKind) { logs.push_back(c); });
    }

    std::shared_ptr<GuideRecorder> gr;
    std::vector<std::string> logs;
    int logHandle = 0;
};

}  // namespace guide_test
