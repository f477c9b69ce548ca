#pragma once
// The real game scene with the packaged world, main screen and windows on a stepped clock, as a
// player meets it: the rooms' records and controls, the dig job, and taps on points of the world
// that the map camera first brings into view.
#include <string>

#include "../mainscreen/MainScreenFixture.h"
#include "ants/AntComponents.h"
#include "ants/AntManager.h"
#include "data/records/UserBuildInfo.h"
#include "data/records/UserBuildInfos.h"
#include "data/stores/UserAllBuildData.h"
#include "engine/loop/Input.h"
#include "engine/object/Template.h"
#include "engine/platform/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/Material.h"
#include "rooms/HouseCtrl.h"
#include "world/MapCameraControl.h"

namespace play_test {

class PlayTest : public mainscreen_test::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // The packaged world itself: its start scene, branch models, rooms and ants.
        UseAssetRoot(TW_ASSETS_DIR);
        TesselEngine::Template::ClearCache();
        TesselEngine::Material::ClearCache();
        Nq::Game::AntComponents::RegisterAll();
        Nq::Game::HouseCtrl::ResetRaycastEnd();
    }
    void TearDown() override {
        TesselEngine::Template::ClearCache();
        TesselEngine::Material::ClearCache();
        MainScreenTest::TearDown();
    }

    // The frames Run steps in: a display frame, unless a test plays in coarser ones.
    float runStep = uitest::GameUiDriver::kFrame;
    void Run(float seconds) { MainScreenTest::Run(seconds, runStep); }
    void Run(float seconds, float dt) { MainScreenTest::Run(seconds, dt); }

    static Nq::Game::AntManager* Am() { return TesselEngine::Object::FindObjectOfType<Nq::Game::AntManager>(); }
    static Nq::Game::HouseCtrl* Ctrl(int branch, int room) { return Mm()->GetHouseCtrl(branch, room); }
    static Nq::Game::Data::UserHouseInfo* RoomOf(int branch, int room) {
        return Houses().GetUserHouseInfo(branch, room);
    }
    static Nq::Game::Data::UserHouseStatus Status(int branch, int room) {
        const Nq::Game::Data::UserHouseInfo* r = RoomOf(branch, room);
        return r ? r->HouseStatus : static_cast<Nq::Game::Data::UserHouseStatus>(0);
    }
    // Open to customers: opened, or a customer in it.
    static bool Earning(int branch, int room) {
        const Nq::Game::Data::UserHouseStatus s = Status(branch, room);
        return s == Nq::Game::Data::UserHouseStatus::UHS_Opened || s == Nq::Game::Data::UserHouseStatus::UHS_Renting;
    }
    static const Nq::Game::Data::UserBuildInfo* Job(int branch) {
        auto builds = StoreOf<Nq::Game::Data::UserAllBuildData>().GetInfo(1);
        return builds ? builds->GetUserBuildInfo(branch) : nullptr;
    }

    // A finger down and up on a point of the world. The map camera brings the point into view, as
    // the game moves it, and holds still.
    void TapWorld(const TesselEngine::Vector3& world) {
        Nq::Game::MapCameraControl* map = Nq::Game::MapCameraControl::Instance();
        ASSERT_NE(map, nullptr);
        map->MovePositionAndDistance(world, 13.0f, 0.3f, 0.3f, nullptr);
        Run(1.0f);
        TesselEngine::Camera* cam = TesselEngine::Camera::main();
        const TesselEngine::Vector3 s = cam->WorldToScreenPoint(world);
        EXPECT_TRUE(s.x >= 0 && s.x < TesselEngine::Screen::width() && s.y >= 0 && s.y < TesselEngine::Screen::height())
            << "the point in view: " << s.x << ", " << s.y;
        TesselEngine::Input::InjectMouseMove({s.x, s.y});
        TesselEngine::Input::InjectMouseButton(0, true);
        Frame();
        TesselEngine::Input::InjectMouseButton(0, false);
        Frame();
        Run(0.5f);
    }
    // A tap on the object at a full path; false when there is none.
    bool TapObject(const std::string& path) {
        TesselEngine::GameObject* g = TesselEngine::GameObject::Find(path);
        if (!g) return false;
        TapWorld(g->transform()->position());
        return true;
    }
};

}  // namespace play_test
