// The UI in a real window (a hidden one; CI runs it under Xvfb): the loading screen, a toast
// and a pop-up window render their texts in Chinese and in English, and the pop-up and the
// toast enter and leave the screen with their animations. Set TW_SCREENSHOT_DIR to keep the
// pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestViews.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/SceneManager.h"
#include "support/RenderWindow.h"
#include "support/UiTestSupport.h"
#include "uikit/load/LoadingView.h"
#include "uikit/load/SceneLoadManager.h"
#include "uikit/toast/ToastManager.h"

namespace {

using namespace uitest;
using namespace rendertest;
using TesselEngine::GameObject;

class UiWindow : public UiTest {
protected:
    void RegisterTestTypes() override { RegisterTestViews(); }
    void SetUp() override {
        if (!TesselEngine::SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        UiTest::SetUp();
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
        Frame();  // the layout follows the window's size
    }
    void TearDown() override {
        window.Close();
        UiTest::TearDown();
    }
    rendertest::Capture Shoot(const std::string& name) { return window.Shoot(name, {0.1f, 0.06f, 0.03f, 1.0f}); }
    GameObject* Popup() {
        GameObject* v = nullptr;
        Ui()->GetView("Prefab/UI/MainScene", "TestPopupA", v, true);
        return v;
    }
    rendertest::RenderWindow window;
};

constexpr glm::ivec3 kCream{0xff, 0xf3, 0xdc};

TEST_F(UiWindow, TheLoadingScreenAndAPopupRenderTheirTextsInBothLanguages) {
    ASSERT_EQ(window.width(), 540);
    // A real load without a login: the bar stands at 0.45 after 4.5 s.
    TesselEngine::SceneManager::RegisterSceneBuilder("ShotScene", [](TesselEngine::Scene&) {});
    SceneLoadManager::Instance()->AsyneLoadScene("ShotScene");
    Run(4.5f);
    GameObject* loading = GameObject::Find("UIRoot/UIManager/Container/Center/LoadingView(Clone)");
    ASSERT_NE(loading, nullptr);
    const auto enLoading = Shoot("loading_en");
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
    Frame();
    const auto cnLoading = Shoot("loading_cn");
    // The title in the sky (top eighth) differs between the languages; the bar shows 45 %.
    EXPECT_GT(Differences(enLoading, cnLoading, {40, 40, 500, 130}), 200);
    EXPECT_GT(Count(cnLoading, {0xf0, 0xb4, 0x29}, {100, 812, 240, 828}, 90), 1000) << "the bar's filled part";
    EXPECT_LT(Count(cnLoading, {0xf0, 0xb4, 0x29}, {300, 812, 440, 828}, 90), 40) << "the bar's empty part";
    SceneLoadManager::Instance()->SetEnabled(false);
    TesselEngine::SceneManager::UnregisterSceneBuilder("ShotScene");
    Ui()->CloseView(loading);
    Run(0.1f);

    GameObject* popup = Popup();
    Ui()->ShowView(popup);
    ToastManager::Instance()->ShowToast(LanguageManager::Instance()->GetTextInfo(LanguageDefine::NoAntHire));
    Run(1.0f);
    const auto cnPopup = Shoot("popup_cn");
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::English);
    Frame();
    const auto enPopup = Shoot("popup_en");
    // The ribbon's title and the green button's label change with the language.
    EXPECT_GT(Differences(cnPopup, enPopup, {170, 270, 370, 330}), 150);
    EXPECT_GT(Differences(cnPopup, enPopup, {190, 550, 350, 600}), 100);
    EXPECT_GT(Count(enPopup, kCream, {100, 350, 440, 560}), 20000) << "the cream panel";
}

TEST_F(UiWindow, APopupAndAToastEnterAndLeaveWithTheirAnimations) {
    GameObject* popup = Popup();
    Ui()->ShowView(popup);
    Run(0.1f);
    const int early = Count(Shoot("enter_early"), kCream, {0, 0, 540, 960});
    Run(0.9f);
    const int shown = Count(Shoot("enter_done"), kCream, {0, 0, 540, 960});
    EXPECT_LT(early * 4, shown) << "the panel grows from nothing";
    Ui()->CloseView(popup);
    Run(0.25f);
    const int leaving = Count(Shoot("leaving"), kCream, {0, 0, 540, 960});
    EXPECT_LT(leaving, shown);
    EXPECT_GT(leaving, 0);
    Run(0.35f);
    EXPECT_EQ(Count(Shoot("left"), kCream, {0, 0, 540, 960}), 0);

    // A toast rises from below the middle into it, and hides after 2 s.
    ToastManager::Instance()->ShowToast("Tunnelwork");
    const glm::ivec3 outline{0xff, 0xd2, 0x5e};
    auto rows = [&](const TesselEngine::SdlRenderer::Capture& c) {
        int lowest = -1;
        for (int y = 0; y < 960; ++y)
            if (Count(c, outline, {100, y, 440, y + 1}, 50) > 50) lowest = y;
        return lowest;
    };
    Frame();
    const int startRow = rows(Shoot("toast_start"));
    Run(1.1f);
    const int endRow = rows(Shoot("toast_up"));
    EXPECT_GT(startRow, endRow + 80) << "it moved up by an eighth of the screen";
    Run(1.0f);
    EXPECT_EQ(rows(Shoot("toast_gone")), -1);
}

}  // namespace
