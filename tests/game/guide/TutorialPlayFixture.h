#pragma once
// A save played with the tutorial on, only where the finger points: at each open step the player
// presses its UI element through the real UI, taps its scene object in the world, or waits out its
// tip; each step must show its tip and finger, complete and be recorded in the save, and the next
// step of a chain must show within a minute of game time.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "data/persist/UserDataRoot.h"
#include "data/tables/DataEnums.h"
#include "engine/render/SdlWindow.h"
#include "game/guide/GuidePlayFixture.h"
#include "support/RenderWindow.h"
#include "world/guide/GuideManager.h"

namespace guide_test {

using GGT = Nq::Game::Data::GameGuideType;

class TutorialPlayTest : public GuidePlayTest {
protected:
    void SetUp() override {
        GuidePlayTest::SetUp();
        GuideManager::SetTutorialOn(true);
        // With TW_SCREENSHOT_DIR set (and a display), every step is kept as a picture as it shows.
        std::string error;
        shots = std::getenv("TW_SCREENSHOT_DIR") && TesselEngine::SdlWindow::DisplayNamed() && window.Open(error);
    }
    // The tutorial's object as the program makes it, beside the application object, added as the
    // game scene loads.
    static GuideManager* AddManager() {
        TesselEngine::GameObject* go = TesselEngine::Object::Instantiate(std::string_view("Guide/GuideManager"));
        if (!go) go = TesselEngine::GameObject::Create("GuideManager");
        go->SetName("GuideManager");
        TesselEngine::Object::DontDestroyOnLoad(go);
        return go->AddComponent<GuideManager>();
    }
    void TearDown() override {
        window.Close();
        GuideManager::SetTutorialOn(false);
        GuidePlayTest::TearDown();
    }

    static GuideManager* Guide() { return TesselEngine::Object::FindObjectOfType<GuideManager>(); }
    // The open step's row, or none while no step is open.
    static std::shared_ptr<GuideBaseInfo> Open() {
        GuideManager* g = Guide();
        return g && g->isGuiding ? g->curGuideBaseInfo : nullptr;
    }
    static bool Done(int id) {
        const auto& list = User().GuideList;
        return std::find(list.begin(), list.end(), id) != list.end();
    }

    // What the finger asks of the player, done as a player does it.
    void Follow(const GuideBaseInfo& step) {
        switch (step.GameGuideType) {
            case GGT::GGT_UIClick:
            case GGT::GGT_UIClickAndObjectHighLight:
                for (int i = 0; i < step.ClickNum; ++i) {
                    ASSERT_TRUE(Click(step.ClickPath)) << "step " << step.GuideId << " press " << i + 1;
                    Run(0.2f);
                }
                break;
            case GGT::GGT_ObjectHighLight: {
                TesselEngine::GameObject* g = TesselEngine::GameObject::Find(step.ClickPath);
                ASSERT_NE(g, nullptr) << step.ClickPath;
                TapWorld(g->transform()->position());
                break;
            }
            default:
                // A timed step: its tip stays the seconds it names.
                break;
        }
    }

    // What a started step shows: the tutorial view, its tip (unless the row has none) and, for a
    // scene object, the tutorial's finger in the world.
    void ExpectShown(const GuideBaseInfo& step) {
        const std::string view = "UIRoot/UIManager/Container/Center/GuideView(Clone)";
        EXPECT_TRUE(Shown(view)) << "step " << step.GuideId << ": the tutorial view";
        if (step.GuideDialogViewType != Nq::Game::Data::GuideDialogViewType::Null) {
            const auto tip = uitest::GameUiDriver::ReadText(view + "/Tip/BG/Info");
            EXPECT_TRUE(tip && !tip->empty()) << "step " << step.GuideId << ": its tip";
        }
        if (step.GameGuideType == GGT::GGT_ObjectHighLight) {
            EXPECT_TRUE(Shown("GuideManager/Finger")) << "step " << step.GuideId << ": the finger in the world";
        }
    }

    // Plays until `goal` holds: follows every step that opens, checks it shows its tip and finger,
    // completes and is saved, and that a step's next one shows within kNextStepLimit of game time.
    // Returns the steps followed, in order.
    static constexpr double kNextStepLimit = 60.0;
    std::vector<int> PlayAlong(const std::function<bool()>& goal, float seconds) {
        std::vector<int> followed;
        int awaited = 0;  // the next step of the last one completed, if it names one
        double since = 0.0;
        for (float t = 0.0f; t < seconds && !goal(); t += 0.1f) {
            if (awaited != 0 && engine->time() - since > kNextStepLimit) {
                ADD_FAILURE() << "step " << awaited << " did not show within " << kNextStepLimit
                              << " s of the step before it";
                awaited = 0;
            }
            const std::shared_ptr<GuideBaseInfo> open = Open();
            if (!open) {
                // Between steps the player closes what pops up (a step waits for the windows)
                // and leaves the publicity view by its exit once done calling customers.
                if (!Play([] { return Open() != nullptr; }, 1.0f)) {
                    DismissPopUps();
                    if (Shown(std::string(kMain) + "Mask/Exit")) Click(std::string(kMain) + "Mask/Exit");
                }
                t += 0.9f;
                continue;
            }
            const GuideBaseInfo step = *open;
            if (awaited == step.GuideId) awaited = 0;
            // The view's opening animation, then the finger.
            Run(1.0f);
            if (shots) window.Shoot("tutorial_step_" + std::to_string(step.GuideId));
            ExpectShown(step);
            Follow(step);
            if (HasFatalFailure()) return followed;
            // The step completes: the next one (if any) is a new copy of another row.
            EXPECT_TRUE(driver->StepUntil(
                [&] {
                    const auto now = Open();
                    return !now || now.get() != open.get();
                },
                step.GameGuideType == GGT::GGT_Delay ? std::stof(step.ShowTip) + 3.0f : 3.0f))
                << "step " << step.GuideId << " did not complete";
            EXPECT_TRUE(Done(step.GuideId)) << "step " << step.GuideId << " is not recorded";
            if (step.EndGuideId != 0) {
                EXPECT_EQ(User().GuideValue, step.EndGuideId) << "after step " << step.GuideId;
            }
            followed.push_back(step.GuideId);
            awaited = step.NextGuideId;
            since = engine->time();
            DismissPopUps();
        }
        return followed;
    }

    rendertest::RenderWindow window;
    bool shots = false;
};

}  // namespace guide_test
