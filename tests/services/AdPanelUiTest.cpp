// A rewarded-ad button in a small test scene, pressed as a player would: the desktop's ad
// panel comes up above the scene, its button skips only once allowed and closes after the
// countdown, and the reward is granted once, only for a finished ad. Under a display the
// panel is also drawn and saved as "ad_panel.png" beside the test program.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "ServicesTestSupport.h"
#include "engine/loop/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UITestDriver.h"
#include "services/ads/AdManager.h"
#include "services/ads/desktop/AdPanel.h"
#include "services/ads/desktop/DesktopVideoAdService.h"

namespace ServicesTests {
namespace {

// The English texts of the packaged language table.
std::map<int, std::string> EnglishTexts() {
    std::map<int, std::string> out;
    std::ifstream in(std::string(TW_ASSETS_DIR) + "/GameData/LanguageTextBaseInfos.json");
    // With exceptions turned off, a missing or broken file gives a discarded value instead of a
    // throw. The map then stays empty, and SetUp stops the test there.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) return out;
    for (const auto& row : doc.value("LanguageTextBaseInfoList", nlohmann::json::array()))
        out[row.value("TextId", 0)] = row.value("ENText", std::string());
    return out;
}

// The scene's button fills results and gold through its callback, and the tests read them beside
// the panel's own texts. The gold label follows the number only when Refresh runs.
class AdPanelUiTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Input and screen state are static and outlast a test, so they are reset both here and in
        // TearDown.
        Input::Reset();
        Screen::Reset();
        Screen::SetResolution(540, 960);
        UIComponents::RegisterAll();
        texts = EnglishTexts();
        // A fatal failure in SetUp keeps the test body from running, so a missing language table
        // is reported once here and not as a row of wrong labels.
        ASSERT_FALSE(texts.empty());
        // An unknown id shows as its number, so a missing text is easy to spot in a failed
        // comparison. The count is checked first because operator[] would insert an empty entry.
        ServiceTexts::SetSource([this](int id) { return texts.count(id) ? texts[id] : std::to_string(id); });
    }
    void TearDown() override {
        Input::Reset();
        Screen::Reset();
        ServicesTest::TearDown();
    }

    static RectTransform* RT(GameObject* g) { return dynamic_cast<RectTransform*>(g->transform()); }

    // The test scene: a canvas with the gold count and a button that offers a rewarded ad.
    void BuildScene() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* root = RectTransform::Create("TestScene");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        root->AddComponent<Image>()->SetColor(Color(0.72f, 0.52f, 0.31f, 1.0f));
        GameObject* goldLabel = RectTransform::Create("Gold", root->transform());
        RT(goldLabel)->SetSizeDelta({800, 120});
        RT(goldLabel)->SetAnchoredPosition({0, 500});
        goldText = goldLabel->AddComponent<Text>();
        goldText->SetFontSize(60);
        GameObject* button = RectTransform::Create("RewardButton", root->transform());
        RT(button)->SetSizeDelta({600, 180});
        RT(button)->SetAnchoredPosition({0, -300});
        button->AddComponent<Image>()->SetSprite("Textures/UI/ad_button");
        // The manager is looked up at each press, so the scene can be built before StartAds
        // creates it. A press with no ad ready only raises notReady.
        button->AddComponent<Button>()->onClick.AddListener([this] {
            AdManager* ads = AdManager::Instance();
            if (!ads || !ads->IsReadyAd(AdPlayType::Reward)) {
                ++notReady;
                return;
            }
            ads->ShowAd(AdPlayType::Reward, [this](AdResultType r) {
                // Every result is kept for checking the order, but only Reward adds gold. A show
                // that closes or fails leaves the count as it was.
                results.push_back(r);
                if (r == AdResultType::Reward) gold += 100;
            });
        });
        Refresh();
    }
    void StartAds(DesktopAdMode mode = DesktopAdMode::Ready) {
        service = GameObject::Create("VideoAdService")->AddComponent<DesktopVideoAdService>();
        DesktopVideoAdService::Settings s;
        s.mode = mode;
        s.showPanel = true;
        // The settings must be made before the manager is created and its first frame runs, since
        // loading starts in that frame.
        service->Configure(s);
        GameObject::Create("AdManager")->AddComponent<AdManager>();
        Frame();
    }
    void Refresh() { goldText->SetText("Gold " + std::to_string(gold)); }
    // Steps at 30 frames a second and then redraws the gold label, because the ad callback changes
    // only the number.
    void Run(float seconds) {
        engine.RunFor(seconds, 1.0f / 30.0f);
        Refresh();
    }
    // Steps until a rewarded ad is ready again (the preload loop reloads it).
    bool WaitUntilReady(float limit = 20.0f) {
        // Readiness is tested before each step, so no time passes when an ad is already there. The
        // steps are a tenth of a second, which gives about 200 tries before the limit of 20
        // seconds.
        for (float t = 0; t < limit; t += 0.1f) {
            if (AdManager::Instance()->IsReadyAd(AdPlayType::Reward)) return true;
            engine.RunFor(0.1f, 0.1f);
        }
        return false;
    }
    // Searches by name on every call and gives null once the panel has closed, so no pointer to a
    // destroyed panel is kept between frames.
    GameObject* Panel() const { return GameObject::Find(AdPanel::kRootName); }
    std::string PanelText(const char* child) const {
        GameObject* g = GameObject::Find(std::string(AdPanel::kRootName) + "/Card/" + child);
        Text* t = g ? g->GetComponent<Text>() : nullptr;
        // The marker tells a missing panel or label from one whose text is empty, and the
        // comparison then fails without a crash.
        return t ? t->text() : "<missing>";
    }
    // True does not mean that the button acted: a press on the covered scene button also gives
    // true, yet starts no show.
    bool Click(const std::string& path) { return UITestDriver::Click(engine, path); }

    std::map<int, std::string> texts;
    Text* goldText = nullptr;
    DesktopVideoAdService* service = nullptr;
    int gold = 0;
    int notReady = 0;
    std::vector<AdResultType> results;
};

TEST_F(AdPanelUiTest, TheRewardedAdButtonShowsThePanelAndAFinishedAdPaysOnce) {
    BuildScene();
    StartAds();
    // The preload loop has had only its first frame, so this press takes the branch that counts
    // notReady and no panel opens.
    ASSERT_TRUE(Click("TestScene/RewardButton"));
    EXPECT_EQ(notReady, 1);  // nothing loaded yet
    ASSERT_TRUE(WaitUntilReady());

    ASSERT_TRUE(Click("TestScene/RewardButton"));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(results, (std::vector<AdResultType>{AdResultType::Play}));
    EXPECT_EQ(Panel()->GetComponent<Canvas>()->sortingOrder(), AdPanel::kSortingOrder);
    EXPECT_EQ(PanelText("Title"), "Advertisement");
    EXPECT_EQ(PanelText("Button/Label"), "Skip");
    EXPECT_EQ(PanelText("Countdown"), "The ad ends in 5 s");

    // Too early to skip; and the scene's button under the panel cannot be reached.
    ASSERT_TRUE(Click(AdPanel::kButtonPath));
    ASSERT_TRUE(Click("TestScene/RewardButton"));
    EXPECT_TRUE(service->showing());
    // Still only Play: neither the early skip nor the press on the covered button has added a
    // result or begun a second show.
    EXPECT_EQ(results.size(), 1u);

    // Just past the 5 second countdown. The finished ad stays open and pays nothing until its
    // button is pressed.
    Run(5.2f);
    EXPECT_EQ(PanelText("Button/Label"), "Close");
    EXPECT_EQ(gold, 0);
    ASSERT_TRUE(Click(AdPanel::kButtonPath));
    // The reward is handed over in the manager's frame step, so a few frames must run after the
    // press before gold changes.
    Run(0.2f);
    EXPECT_EQ(results, (std::vector<AdResultType>{AdResultType::Play, AdResultType::Reward}));
    EXPECT_EQ(gold, 100);
    EXPECT_EQ(goldText->text(), "Gold 100");
    EXPECT_EQ(Panel(), nullptr);
    Run(10.0f);
    EXPECT_EQ(gold, 100);
}

TEST_F(AdPanelUiTest, SkippingOnceAllowedClosesThePanelWithoutAReward) {
    BuildScene();
    StartAds();
    ASSERT_TRUE(WaitUntilReady());
    ASSERT_TRUE(Click("TestScene/RewardButton"));
    // Inside the window where skipping is allowed but the 5 second countdown is still running.
    Run(2.2f);
    EXPECT_EQ(PanelText("Button/Label"), "Skip");
    // The label alone proves little, since it also reads "Skip" while skipping is still refused.
    // Being interactable is what tells the two states apart.
    EXPECT_TRUE(Panel()->FindChild("Card/Button")->GetComponent<Button>()->interactable());
    ASSERT_TRUE(Click(AdPanel::kButtonPath));
    Run(1.0f);
    EXPECT_EQ(results, (std::vector<AdResultType>{AdResultType::Play, AdResultType::Close}));
    EXPECT_EQ(gold, 0);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(AdPanelUiTest, AFailingAdShowsNoPanelAndPaysNothing) {
    BuildScene();
    // In this mode the ad still loads and becomes ready. It fails only when shown, so the caller
    // gets Play first and Failed after it.
    StartAds(DesktopAdMode::Fail);
    ASSERT_TRUE(WaitUntilReady());
    ASSERT_TRUE(Click("TestScene/RewardButton"));
    Run(1.0f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(results, (std::vector<AdResultType>{AdResultType::Play, AdResultType::Failed}));
}

TEST_F(AdPanelUiTest, ThePanelIsDrawnAboveTheSceneAndSavedAsAPicture) {
    if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
    SdlWindow window;
    SdlWindow::Options o;
    o.hidden = true;
    o.vsync = false;
    o.software = true;
    ASSERT_TRUE(window.Open(o)) << window.lastError();
    SdlRenderer renderer(window);
    // Replaces the size set in SetUp, so that the layout and the pixel positions read below refer
    // to the same picture.
    Screen::SetResolution(renderer.width(), renderer.height());
    BuildScene();
    StartAds();
    ASSERT_TRUE(WaitUntilReady());
    ASSERT_TRUE(Click("TestScene/RewardButton"));
    Run(2.5f);  // skipping allowed, three seconds left
    RenderFrame frame;
    UiFrameGatherer::Gather(frame);
    // Calling back() on an empty list is undefined, so the test has to stop here. The last layer
    // is the one drawn on top, and it must be the panel's.
    ASSERT_FALSE(frame.layers.empty());
    EXPECT_EQ(frame.layers.back().sortingOrder, AdPanel::kSortingOrder);
    renderer.Draw(frame);
    // Read before Present, because SDL does not promise what the back buffer holds after it.
    const auto cap = renderer.ReadPixels();
    // The dark backdrop in a corner, the cream card in the middle, the yellow button below.
    const auto corner = cap.At(5, 5);
    EXPECT_LT(corner.r + corner.g + corner.b, 120);
    const auto card = cap.At(cap.width / 2 - 180, cap.height / 2 + 40);
    EXPECT_GT(card.r, 200);
    EXPECT_GT(card.g, 190);
    // The offsets are given for a height of 1920 and scaled to the real one. At a height of 960
    // the scale is 0.5, so the button is sampled 75 pixels left of the centre and 235 + 15 = 250
    // below it.
    const float scale = static_cast<float>(cap.height) / 1920.0f;
    const auto button = cap.At(cap.width / 2 - static_cast<int>(150 * scale),
                               cap.height / 2 + static_cast<int>(470 * scale) + static_cast<int>(30 * scale));
    EXPECT_GT(button.r, 180);
    // Yellow has strong red and little blue, so the gap tells the button from a grey or white area
    // that is just as bright.
    EXPECT_GT(button.r, button.b + 100);
    EXPECT_TRUE(renderer.SavePng("ad_panel.png"));
    renderer.Present();
    window.Close();
}

}  // namespace
}  // namespace ServicesTests
