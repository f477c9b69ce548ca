// The ant skills window and the boost bar in a real window (a hidden one; CI runs it under Xvfb),
// on the packaged templates and pictures: the skill cards show their coloured or grey pictures
// and names in both languages, and the boost bar its icons with their rings. Set
// TW_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/time/DateTimeTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "engine/render/SdlWindow.h"
#include "engine/world/Camera.h"
#include "support/RenderWindow.h"
#include "support/UiTestSupport.h"
#include "screens/buffer/GameBufferView.h"
#include "uikit/lang/LanguageManager.h"
#include "windows/skill/SkillView.h"
#include "screens/GameComponentTypes.h"
#include "world/buffer/GameBufferInfo.h"

namespace {

using namespace uitest;
using namespace rendertest;
using namespace Nq::Game::Data;
using TesselEngine::GameObject;

class ProgressUiWindow : public UiTest {
protected:
    void RegisterTestTypes() override { GameComponentTypes::RegisterAll(); }
    std::unique_ptr<UiAssetMirror> MakeMirror() override {
        return std::make_unique<UiAssetMirror>(std::vector<std::string>{});
    }
    // A game under way, before the language manager reads the player record.
    void BeforeApp() override {
        // Map 1 with sawing just unlocked.
        auto& saves = UserDataRoot::Instance();
        auto ants = std::make_shared<UserAntInfos>();
        ants->UnlockSkill_List = {AntSkillType::AntSkillType_YS, AntSkillType::AntSkillType_WT,
                                  AntSkillType::AntSkillType_JMT};
        ants->NewSkill_List = {AntSkillType::AntSkillType_JMT};
        saves.GetData<UserAllAntData>().UpdateInfo(ants, 1);
        saves.GetData<UserResData>().UpdateInfo(std::make_shared<UserResInfo>(), -1);
        saves.GetData<UserData>().UpdateInfo(std::make_shared<UserInfo>(), -1);
    }
    void SetUp() override {
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        UiTest::SetUp();
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
        Frame();
    }
    void TearDown() override {
        window.Close();
        UiTest::TearDown();
    }
    rendertest::Capture Shoot(const std::string& name) { return window.Shoot(name, {0.49f, 0.78f, 0.94f, 1.0f}); }
    // The window pixel of a UI object's centre (top-left origin).
    glm::ivec2 Pixel(const std::string& path) {
        GameObject* g = GameObject::Find(path);
        if (!g) return {-1, -1};
        const TesselEngine::Vector3 w = g->transform()->position();
        const TesselEngine::Vector3 s = Ui()->UICamera()->WorldToScreenPoint(w);
        return {static_cast<int>(s.x), window.height() - 1 - static_cast<int>(s.y)};
    }

    rendertest::RenderWindow window;
};

TEST_F(ProgressUiWindow, TheSkillCardsInBothLanguages) {
    GameObject* view = nullptr;
    ASSERT_EQ(Ui()->GetView("Prefab/UI/MainScene", "SkillView", view, true), 0);
    Ui()->ShowView(view);
    Run(1.0f);
    const std::string root = "UIRoot/UIManager/Container/Center/SkillView(Clone)/BG/Scroll/Grid/";
    auto cap = Shoot("skills_en");
    // The unlocked sawing card carries its green tick; the locked stone-cutting card its padlock.
    const glm::ivec2 tick = Pixel(root + "Skill_3/Select");
    ASSERT_GE(tick.x, 0);
    const auto t = cap.At(tick.x, tick.y + 12);
    EXPECT_GT(t.g, t.r + 40) << "green tick " << t.r << "," << t.g << "," << t.b;
    const glm::ivec2 lock = Pixel(root + "Skill_4/Lock");
    const auto l = cap.At(lock.x, lock.y + 6);
    EXPECT_GT(l.r, l.b + 60) << "golden padlock " << l.r << "," << l.g << "," << l.b;
    EXPECT_EQ(*GameUiDriver::ReadText(root + "Skill_4/Text"), "Stone cutting");
    // The same window in Chinese.
    Ui()->CloseView(view);
    Run(0.7f);
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
    Ui()->ShowView(view);
    Run(1.0f);
    Shoot("skills_cn");
    EXPECT_EQ(*GameUiDriver::ReadText(root + "Skill_4/Text"), "凿石");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(ProgressUiWindow, TheBoostBarShowsItsIconsWithTheirRings) {
    GameObject* view = nullptr;
    ASSERT_EQ(Ui()->GetView("Prefab/UI/CommonView", "GameBufferView", view, true), 0);
    Ui()->ShowView(view);
    auto* bar = view->GetComponent<GameBufferView>();
    ASSERT_NE(bar, nullptr);
    const std::int64_t now = Nq::Tools::DateTimeTool::GetNowTimeStamp();
    for (int kind = 1; kind <= 3; ++kind)
        bar->AddBuffer(GameBufferInfo(1, 1, kind, BufferType::BT_WaiterEffect, now - 10 * kind, now + 30, kind));
    Run(0.5f);
    auto cap = Shoot("boost_bar");
    EXPECT_EQ(bar->ItemCount(), 3u);
    // The money bag's icon is gold, the broom's blue.
    const glm::ivec2 bag = Pixel("UIRoot/UIManager/Container/Left/GameBufferView(Clone)/AnimGo/LayoutGroup/1");
    ASSERT_GE(bag.x, 0);
    const auto b = cap.At(bag.x, bag.y - 18);  // the icon's gold rim
    EXPECT_GT(b.r, b.b + 60) << "gold " << b.r << "," << b.g << "," << b.b;
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
