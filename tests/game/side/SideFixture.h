#pragma once
// The real game scene with the packaged side-menu templates on a stepped engine, headless:
// desktop ads that finish after their countdown, the branch's boost records, and the left and
// right menus opened as the bottom menu opens them.
#include <cmath>
#include <string>

#include "../windows/WindowFixture.h"
#include "core/time/DateTimeTool.h"
#include "data/records/UserAllTimeInfo.h"
#include "data/records/UserBranchTimeInfo.h"
#include "data/records/UserInfo.h"
#include "data/records/UserTimeInfo.h"
#include "data/stores/UserData.h"
#include "data/stores/UserTimeData.h"
#include "data/tables/ParamsData.h"
#include "engine/ui/Image.h"
#include "world/common/ResSpend.h"

namespace side_test {

using namespace Nq::Game::Data;

// What the menus and the debug panel ask of the ant manager and the resource bar.
class Calls : public IBindable {
public:
    bool isBindValid() override { return true; }
    const MessageHandlerTable& GetMessageHandlers() const override {
        static const MessageHandlerTable table = [] {
            MessageHandlerTable t("side_test+Calls");
            for (int id : {GameMessageDefine::Active_Ant_Add_Speed_Msg, GameMessageDefine::Appera_Special_Type_Ant_N,
                           GameMessageDefine::RightMenuViewSuperShowMsg, GameMessageDefine::Merge_Ant_Over_Msg,
                           GameMessageDefine::Update_User_Res_Medal})
                t.On(id, "Take", &Calls::Take);
            return t;
        }();
        return table;
    }
    void Take(Message& m) { seen.push_back({m.what, m.arg1, m.arg2, m.obj}); }
    std::vector<game_test::Posted> Of(int what) const {
        std::vector<game_test::Posted> out;
        for (const auto& p : seen)
            if (p.what == what) out.push_back(p);
        return out;
    }
    std::vector<game_test::Posted> seen;
};

class SideTest : public windows_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        calls = std::make_shared<Calls>();
        gameMain->bindToMessage(calls);
    }
    static constexpr const char* kLeft = "UIRoot/UIManager/Container/Left/LeftMenuView(Clone)/";
    static constexpr const char* kRight = "UIRoot/UIManager/Container/Right/RightMenuView(Clone)/";

    static UserBranchTimeInfo& Boosts(int map = 1, int branch = 1) {
        UserBranchTimeInfo* b = StoreOf<UserTimeData>().GetUserBranchTimeInfo(map, branch);
        EXPECT_NE(b, nullptr);
        return *b;
    }
    static UserInfo& Player() { return *StoreOf<UserData>().GetInfo(-1); }
    static int Param(const char* key) {
        return Nq::Game::Data::ModelDataRoot::Instance().GetData<ParamsData>().GetIntParam(key);
    }
    static std::int64_t GameNow() { return Nq::Tools::DateTimeTool::GetNowTimeStamp(); }
    static float FillAt(const std::string& path) {
        auto* g = TesselEngine::GameObject::Find(path);
        auto* i = g ? g->GetComponent<TesselEngine::Image>() : nullptr;
        return i ? i->fillAmount() : -1.0f;
    }
    // The left menu as the bottom menu's Main tab opens it.
    // The menus as the Main tab shows them: a menu the tab has shown already is closed first, so it
    // shows again and reads the records the test has just set.
    TesselEngine::GameObject* Reopen(const std::string& name) {
        TesselEngine::GameObject* shown = nullptr;
        UIManager::Instance()->GetView("Prefab/UI/MainScene", name, shown, false);
        if (shown && shown->activeInHierarchy()) Hide(shown);
        return OpenView("Prefab/UI/MainScene", name);
    }
    TesselEngine::GameObject* OpenLeft() { return Reopen("LeftMenuView"); }
    TesselEngine::GameObject* OpenRight() { return Reopen("RightMenuView"); }
    void Hide(TesselEngine::GameObject* view) {
        UIManager::Instance()->CloseView(view);
        Run(1.0f);
    }
    // Every boost button shown, as the game's progress unlocks them.
    static void UnlockAll(int map = 1, int branch = 1) {
        UserBranchTimeInfo& b = Boosts(map, branch);
        b.isDoubleProfitsActive = b.isAutoCleanActive = b.isAutoCollectActive = true;
    }
    static std::string Boost(const std::string& name, const std::string& part = "") {
        return std::string(kLeft) + "BG/Grid/" + name + (part.empty() ? "" : "/" + part);
    }
    std::shared_ptr<Calls> calls;
};

}  // namespace side_test
