#pragma once
// The real game scene with the packaged world, main screen and windows on a stepped clock, as a
// first-time player meets it: taps on UI paths and on points of the world, and a walk over the
// live tree for the tutorial's paths.
#include <functional>
#include <string>
#include <vector>

#include "../play/PlayFixture.h"
#include "ants/AntComponents.h"
#include "ants/AntManager.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/stores/UserAllBuildData.h"
#include "engine/loop/Input.h"
#include "engine/object/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/Camera.h"
#include "engine/world/Material.h"
#include "data/tables/GuideData.h"
#include "rooms/HouseCtrl.h"
#include "rooms/SnackManager.h"
#include "uikit/popup/PopViewInfo.h"
#include "world/GardenManager.h"
#include "world/MapCameraControl.h"

namespace guide_test {

using namespace Nq::Game;
using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

class GuidePlayTest : public play_test::PlayTest {
protected:
    static constexpr const char* kResearch =
        "UIRoot/UIManager/Container/Center/HouseResearchView(Clone)/BG/Info/BG/go_HousePanel/";

    bool Play(const std::function<bool()>& done, float seconds) { return StepUntil(done, seconds, 0.1f); }

    // The packaged tutorial table, as the game reads it.
    static const std::vector<GuideBaseInfo>& Rows() {
        return ModelDataRoot::Instance().GetData<GuideData>().GetAllGuideBaseInfo();
    }
    static const GuideBaseInfo* Row(int id) { return ModelDataRoot::Instance().GetData<GuideData>().GetGuideBaseInfo(id); }

    // --- the moments the steps run at, reached as a player reaches them ---
    static std::string RoomPart(int branch, int room, const std::string& part) {
        return "GameManager/MapManager/HouseCtrls/HouseCtrl_" + std::to_string(branch) + "_" + std::to_string(room) +
               (part.empty() ? "" : "/" + part);
    }
    // The first ant hired on the main view.
    void HireFirstAnt() {
        ASSERT_TRUE(Tap(std::string(kMain) + "Hire"));
        ASSERT_TRUE(driver->StepUntil([&] { return Am()->Workers(1).size() == 1; }, 3.0f));
    }
    // The first room's lock tapped: the research window opens to choose the room's type.
    void OpenFirstRoomChoice() {
        ASSERT_TRUE(TapObject(RoomPart(1, 1, "HouseInfo/LockInfo/LockBg")));
        ASSERT_TRUE(driver->WaitForView("HouseResearchView(Clone)", 3.0f));
        Run(1.0f);
    }
    // The Karaoke Room chosen and confirmed: the ants start on the road.
    void ChooseFirstRoom() {
        const std::string panel = std::string(kResearch);
        ASSERT_TRUE(Click(panel + "House/Grid/1#0"));
        ASSERT_TRUE(Click(panel + "btn_HouseConfirm"));
        Run(1.0f);
        ASSERT_NE(Job(1), nullptr);
    }
    // Until the ants have dug the room and built it.
    void WaitFirstRoomOpen() {
        ASSERT_TRUE(Play([&] { return Earning(1, 1); }, 3600.0f)) << static_cast<int>(Status(1, 1));
        Run(1.0f);
    }
    // The pop-ups met on the way, closed by their buttons.
    void DismissPopUps() {
        const std::string c = "UIRoot/UIManager/Container/Center/";
        const std::pair<const char*, const char*> closers[] = {
            {"TreasureChestView(Clone)/BG/", "OK"},
            {"CanDigHouseTipView(Clone)/AnimGo/", "Btn_Ok"},
            {"UpgradeRewardView(Clone)/BG/", "Cancel"},
            {"OutLineRewardView(Clone)/BG/", "Cancel"},
            {"UnlockSkillView(Clone)/Pos/BG/", "Exit"},
            {"UnlockWaiterAntView(Clone)/BG/", "Btn_Ok"},
            {"UnlockAnimalView(Clone)/BG/", "OK"},
            {"ShopView(Clone)/BG/BG/", "Exit"},
            {"ShopView(Clone)/BG/GiftPanel/BG/", "Exit"},
            {"StageGiftView(Clone)/BG/", "Exit"},
            {"RandomEventView(Clone)/BG/", "Cancel"},
        };
        for (int round = 0; round < 6; ++round) {
            bool any = false;
            for (const auto& [view, button] : closers)
                if (Shown(c + view + button)) {
                    Run(1.0f);
                    Click(c + view + button);
                    Run(1.5f);
                    any = true;
                }
            if (!any) return;
        }
    }

    // Every active object's full path under `root` (a full path itself), `depth` levels down.
    static std::vector<std::string> LivePaths(const std::string& root, int depth = 64) {
        std::vector<std::string> out;
        TesselEngine::GameObject* g = TesselEngine::GameObject::Find(root);
        if (!g) return out;
        std::function<void(TesselEngine::Transform*, const std::string&, int)> walk =
            [&](TesselEngine::Transform* t, const std::string& path, int left) {
                out.push_back(path);
                if (left <= 0) return;
                for (int i = 0; i < t->childCount(); ++i) {
                    TesselEngine::Transform* c = t->GetChild(i);
                    if (!c->gameObject()->activeInHierarchy()) continue;
                    walk(c, path + "/" + c->gameObject()->name(), left - 1);
                }
            };
        walk(g->transform(), root, depth);
        return out;
    }
};

}  // namespace guide_test
