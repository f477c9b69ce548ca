#pragma once
// A save played with the tutorial on, only where the finger points: at each open step the player
// presses its UI element through the real UI, taps its scene object in the world, or waits out its
// tip; each step must complete and be recorded in the save.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "data/persist/UserDataRoot.h"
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

    // Plays until `goal` holds: follows every step that opens, checks it completes and is saved.
    // Returns the steps followed, in order.
    std::vector<int> PlayAlong(const std::function<bool()>& goal, float seconds) {
        std::vector<int> followed;
        for (float t = 0.0f; t < seconds && !goal(); t += 0.1f) {
            const std::shared_ptr<GuideBaseInfo> open = Open();
            if (!open) {
                // Between steps the player closes what pops up (a step waits for the windows).
                if (!Play([] { return Open() != nullptr; }, 1.0f)) DismissPopUps();
                t += 0.9f;
                continue;
            }
            const GuideBaseInfo step = *open;
            // The view's opening animation, then the finger.
            Run(1.0f);
            if (shots) window.Shoot("tutorial_step_" + std::to_string(step.GuideId));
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
            DismissPopUps();
        }
        return followed;
    }

    rendertest::RenderWindow window;
    bool shots = false;
};

}  // namespace guide_test
