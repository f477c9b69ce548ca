// The view and controller bases driven through the real UI manager: the order of their hooks
// on show, hide, close and show again; the show-complete moment; language refills; the
// pressable button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestViews.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/Canvas.h"
#include "support/UiTestSupport.h"
#include "uikit/view/LayerManager.h"
#include "uikit/view/NQButton.h"
#include "uikit/view/ViewBaseCreator.h"

namespace {

using namespace uitest;
using TesselEngine::GameObject;

// Probe views and their controllers write each hook into the shared Journal; a test acts through
// the UI manager or on the view itself, then compares what Take returns. Times passed to Run are
// chosen to land on one side or the other of an animation's end, so changing an animation's length
// means changing them.
class ViewHooks : public UiTest {
protected:
    void RegisterTestTypes() override { RegisterTestViews(); }
    void SetUp() override {
        UiTest::SetUp();
        Journal().clear();
    }
    // Uses EXPECT because gtest's ASSERT cannot return from a function with a result; on a failed
    // load the caller may get null.
    GameObject* Load(const std::string& name) {
        GameObject* view = nullptr;
        EXPECT_EQ(Ui()->GetView("Prefab/UI/Test", name, view, true), 0);
        return view;
    }
    std::vector<std::string> Take() {
        // A moved-from vector has no guaranteed content, so the clear is what makes the next Take
        // start from nothing.
        auto j = std::move(Journal());
        Journal().clear();
        return j;
    }
    // For checks that ignore order and other entries. Passing Take() here still drains the whole
    // journal.
    static bool Has(const std::vector<std::string>& j, const std::string& e) {
        return std::find(j.begin(), j.end(), e) != j.end();
    }
};

TEST_F(ViewHooks, ShowHideCloseAndShowAgainRunTheViewHookBeforeTheControllers) {
    GameObject* view = Load("HookProbeView");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Take().empty()) << "an inactive template wakes only when shown";

    Ui()->ShowView(view);
    // The number after "ctrl.language:" is the language, 10 for English and 40 for simplified
    // Chinese. The texts are refilled before the controller's enable hook runs.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"view.awake", "ctrl.awake", "view.enable", "ctrl.language:10", "ctrl.enable"}));
    // The start hooks wait for the next frame and run once; the second show below has none.
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"view.start", "ctrl.start"}));

    // Hidden directly (a tab switch), then shown again: only the enable and disable hooks.
    view->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"view.disable", "ctrl.disable"}));
    Ui()->ShowView(view);
    EXPECT_EQ(Take(), (std::vector<std::string>{"view.enable", "ctrl.language:10", "ctrl.enable"}));

    // Exactly one entry: the first show, cut short by the direct hide, adds no completion of its
    // own.
    Run(1.0f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"ctrl.showComplete"}));

    // Closed: the leave animation first, the disable hooks when it ends.
    Ui()->CloseView(view);
    // At 0.4 s the view is still leaving and must stay active; at 0.6 s it has been switched off.
    Run(0.4f);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(view->activeSelf());
    Run(0.2f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"view.disable", "ctrl.disable"}));
    EXPECT_FALSE(view->activeSelf());

    // The view is already inactive, so destroying it must not run the disable hooks a second time.
    GameObject::DestroyImmediate(view);
    EXPECT_EQ(Take(), (std::vector<std::string>{"view.destroy", "ctrl.destroy"}));
}

TEST_F(ViewHooks, ShowCompleteComesOneFrameAfterTheEnterAnimationAndNeverForAViewHiddenEarly) {
    GameObject* view = Load("HookProbeView");
    Ui()->ShowView(view);
    Take();
    // The completion falls between 0.75 s and 0.85 s after the show, which pins it to the end of
    // the enter animation.
    Run(0.75f);
    EXPECT_FALSE(Has(Take(), "ctrl.showComplete"));
    Run(0.1f);
    EXPECT_TRUE(Has(Take(), "ctrl.showComplete"));

    // Hidden while entering: the delayed call cannot start on an inactive view.
    Ui()->ShowView(view);
    Run(0.4f);
    view->SetActive(false);
    // Well past the 0.85 s at which a completed show would have reported.
    Run(1.5f);
    EXPECT_FALSE(Has(Take(), "ctrl.showComplete"));
    EXPECT_EQ(ErrorsWith("inactive"), 0u) << "no complaint about a routine on an inactive view";
}

TEST_F(ViewHooks, AViewWithoutAnimationHiddenInTheNextFrameStillCompletesItsShow) {
    GameObject* view = Load("HookProbeFlat");
    Ui()->ShowView(view);
    // No frame runs between show and hide. With no enter animation to wait for, the completion
    // still arrives, while the start hooks stay out because the view is inactive.
    view->SetActive(false);
    Take();
    Frame();
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ctrl.showComplete"}));
}

TEST_F(ViewHooks, AViewClosedAndShownAgainWithinItsLeaveAnimationStaysShown) {
    GameObject* view = Load("HookProbeView");
    Ui()->ShowView(view);
    Run(1.0f);
    Ui()->CloseView(view);
    // Still inside the leave animation, which takes more than 0.4 s. If its end were still acted
    // on after the second show, the view would be switched off during the next 1.5 s.
    Run(0.2f);
    Ui()->ShowView(view);
    Run(1.5f);
    EXPECT_TRUE(view->activeInHierarchy());
    EXPECT_TRUE(Ui()->GetLayerManager()->IsListed(view, UILayerType::UILT_DialogView));
    // It entered afresh: the panel is back at its full size.
    EXPECT_FLOAT_EQ(view->FindChild("Panel")->transform()->localScale().x, 1.0f);
}

TEST_F(ViewHooks, AViewShownAgainComesInFrontOfTheViewsOfItsLayerOpenedSince) {
    GameObject* first = Load("HookProbeView");
    // A second view of the same layer: another copy of the template.
    GameObject* second = TesselEngine::Object::Instantiate(*first);
    ASSERT_NE(second, nullptr);
    Ui()->ShowView(first);
    Run(1.0f);
    Ui()->CloseView(first);
    Run(1.0f);
    Ui()->ShowView(second);
    Run(1.0f);
    // The cached view comes back while the other is up: it is the one in front.
    Ui()->ShowView(first);
    Run(1.0f);
    ASSERT_TRUE(first->activeInHierarchy() && second->activeInHierarchy());
    // Sibling indices can only be compared under one parent, so this check has to hold for the
    // next one to mean anything.
    EXPECT_EQ(first->transform()->parent(), second->transform()->parent());
    EXPECT_GT(first->transform()->GetSiblingIndex(), second->transform()->GetSiblingIndex());
}

TEST_F(ViewHooks, EachShowRefillsTheTextsInTheLanguageCurrentThen) {
    GameObject* view = Load("HookProbeView");
    Ui()->ShowView(view);
    Run(1.0f);
    EXPECT_EQ(driver->ReadText("UIRoot/UIManager/Container/Center/HookProbeView(Clone)/Panel/Title"),
              "While you were away");
    view->SetActive(false);
    Take();
    // Changed while hidden: not seen until the next show.
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::ChineseSimplified);
    // Drained before the show, so the language entry found next can only come from that show.
    EXPECT_TRUE(Take().empty());
    Ui()->ShowView(view);
    EXPECT_TRUE(Has(Take(), "ctrl.language:40"));
    // Read without running a frame: the refill happens inside ShowView.
    EXPECT_EQ(driver->ReadText("UIRoot/UIManager/Container/Center/HookProbeView(Clone)/Panel/Title"), "离线收益");
    // While shown, a change reaches it at once.
    LanguageManager::Instance()->ChangeLanguage(TesselEngine::SystemLanguage::English);
    EXPECT_TRUE(Has(Take(), "ctrl.language:10"));
}

TEST_F(ViewHooks, WidgetOperationsOnUnlistedNamesAreLoggedAndChangeNothing) {
    // Nothing is listed in a fresh ViewWidgets, so each call must return false and log the
    // widget's name with the value or action it was given.
    ViewWidgets widgets;
    bool clicked = false;
    EXPECT_FALSE(widgets.ButtonAddAction("Hire", [&] { clicked = true; }));
    EXPECT_EQ(errors.back(), "非法添加开关事件Hire->System.Action");
    EXPECT_FALSE(widgets.SetText("Value/Text", "12"));
    EXPECT_EQ(errors.back(), "非法设置文本信息Value/Text->12");
    // The last argument replaces the default log text; {0} becomes the widget's name and {1} the
    // action's type.
    EXPECT_FALSE(widgets.ButtonAddAction(
        "Exit", [] {}, "绑定非法按钮事件:{0}->{1}"));
    EXPECT_EQ(errors.back(), "绑定非法按钮事件:Exit->System.Action");

    // A widget path the template lacks is reported, never a crash.
    GameObject* view = Load("HookProbeFlat");
    Ui()->ShowView(view);
    EXPECT_EQ(view->GetComponent<ViewClass>()->FindWidget<TesselEngine::Text>("Panel/Missing"), nullptr);
    EXPECT_EQ(ErrorsWith("has no widget Panel/Missing"), 1u);
    EXPECT_FALSE(clicked);
}

class Creator : public ViewBaseCreator {
public:
    // The table is static because a reference to it is returned; it is built on the first call and
    // shared by all instances.
    const MessageHandlerTable& GetMessageHandlers() const override {
        static const MessageHandlerTable t = MessageHandlerTable("TestCreator").On(-9001, "Receive", &Creator::On);
        return t;
    }
    void On(Message&) { ++calls; }
    int calls = 0;
};

TEST_F(ViewHooks, ACreatorThatIsNotBoundValidIsSkippedUntilItIsAgain) {
    auto creator = std::make_shared<Creator>();
    GameMain::Instance()->bindToMessage(creator);
    GameMain::Instance()->sendMessageToClient(MessageFactory::CreateMessage(-9001));
    // Only the flag changes. The creator stays registered, so setting it back is enough without a
    // second bindToMessage: of three messages the middle one is skipped, which leaves 2 calls.
    creator->isBind(false);
    GameMain::Instance()->sendMessageToClient(MessageFactory::CreateMessage(-9001));
    creator->isBind(true);
    GameMain::Instance()->sendMessageToClient(MessageFactory::CreateMessage(-9001));
    EXPECT_EQ(creator->calls, 2);
}

// Adds sound to the view fixture. The backend is a member handed over by address, so TearDown
// resets Audio while that member still exists.
class PressButton : public ViewHooks {
protected:
    void SetUp() override {
        ViewHooks::SetUp();
        TesselEngine::Audio::SetExtraSearchRoots({});
        TesselEngine::Audio::SetBackend(&audio);
    }
    void TearDown() override {
        ViewHooks::TearDown();
        TesselEngine::Audio::Reset();
    }
    // Adds the click sound to the base's assets. Silence will do, since the tests count play calls
    // and never listen.
    std::unique_ptr<UiAssetMirror> MakeMirror() override {
        auto m = UiTest::MakeMirror();
        m->Write("Audio/Effect/touch.wav", SilentWav(0.1));
        return m;
    }
    // Builds a mono 16-bit PCM file in memory. For 0.1 s at 8000 Hz that is 800 frames of 2 bytes,
    // so data is 1600 and the whole string is 1644 bytes.
    static std::string SilentWav(double seconds) {
        const std::uint32_t rate = 8000, frames = static_cast<std::uint32_t>(seconds * rate), data = frames * 2;
        std::string b;
        // WAV numbers are little-endian; shifting out the low byte first gives that order on any
        // host.
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        auto u16 = [&](std::uint16_t v) {
            b.push_back(static_cast<char>(v & 0xFF));
            b.push_back(static_cast<char>(v >> 8));
        };
        b += "RIFF";
        // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of
        // data header, then the samples; here 1636.
        u32(36 + data);
        b += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        b += "data";
        u32(data);
        b.append(data, '\0');
        return b;
    }
    // A running total since the fixture was built, not the clicks since the last call.
    size_t Clicks() const { return audio.EventsOf(TesselEngine::NullAudioBackend::Call::PlayOneShot).size(); }
    TesselEngine::NullAudioBackend audio;
};

TEST_F(PressButton, APressGrowsTheButtonAndSoundsUnlessItCannotBePressed) {
    GameObject* view = Load("HookProbeView");
    Ui()->ShowView(view);
    Run(1.0f);
    const std::string path = "UIRoot/UIManager/Container/Center/HookProbeView(Clone)/Panel/Btn_Close";
    auto* button = GameObject::Find(path)->GetComponent<NQButton>();
    ASSERT_NE(button, nullptr);

    TesselEngine::Vector2 p;
    ASSERT_TRUE(TesselEngine::UITestDriver::ScreenCenter(path, p));
    TesselEngine::Input::InjectTouch(0, TesselEngine::TouchPhase::Began, p);
    // The finger is still down, so this reads the grown size at rest; the sound belongs to the
    // press and not to the release.
    Run(0.2f);
    EXPECT_NEAR(button->transform()->localScale().x, 1.1f, 1e-4f);
    EXPECT_EQ(Clicks(), 1u);
    TesselEngine::Input::InjectTouch(0, TesselEngine::TouchPhase::Ended, p);
    Run(0.2f);
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-4f);

    button->SetInteractable(false);
    // The driver does deliver this click, so the unchanged total of 1 shows the button itself
    // ignoring it.
    ASSERT_TRUE(driver->Click(path));
    Run(0.2f);
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Clicks(), 1u);
}

}  // namespace
