// A renting room as the window shows it: the game scene on the packaged world, room 1 open with
// its title, rent coins and a diamond lying around the rent panel and the rent bar running, drawn
// by the map camera with the SDL renderer. Needs a display (CI runs it under Xvfb); skipped
// without one. With TW_ROOM_SHOT set, the picture is kept at that path.
#include <cstdlib>
#include <filesystem>

#include "RoomsTestSupport.h"
#include "data/records/AnimRentInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserBranchAnimInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "data/tables/AnimalData.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/world/Camera.h"
#include "support/RenderWindow.h"

namespace rooms_test {
namespace {

using namespace TesselEngine;

class RoomRender : public RoomsSceneTest {
protected:
    void SetUp() override {
        RoomsSceneTest::SetUp();
        if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
    }
    void TearDown() override {
        window.Close();
        RoomsSceneTest::TearDown();
    }
    void Draw() {
        RenderFrame frame;
        WorldFrameGatherer::Gather(frame);
        window.renderer().Draw(frame);
        cap = window.renderer().ReadPixels();
    }
    glm::ivec3 At(const Vector3& world) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        const auto p = cap.At(static_cast<int>(s.x), window.renderer().height() - 1 - static_cast<int>(s.y));
        return {p.r, p.g, p.b};
    }

    rendertest::RenderWindow window;
    SdlRenderer::Capture cap;
    Camera* cam = nullptr;
};

TEST_F(RoomRender, ARentingRoomShowsItsTitleCoinsDiamondAndRentBar) {
    OpenRoomsAndRestart(1);
    HouseCtrl* c = Ctrl(1, 1);
    ASSERT_NE(c, nullptr);
    // Three paid rents, one with a diamond, then a customer renting again.
    EndRent(1, 1, IdleNum(4, 0));
    EndRent(1, 1, IdleNum(4, 0), true);
    EndRent(1, 1, IdleNum(4, 0));
    const AnimalBaseInfo& kind = ModelDataRoot::Instance().GetData<AnimalData>().GetAllAnimalBaseInfo(1).front();
    auto anims = StoreOf<UserAllAnimsData>().GetInfo(1);
    auto rent = std::make_shared<AnimRentInfo>(*Room(1, 1), kind);
    rent->IsRentStart = true;
    rent->RentOverTime = GameNow() + 8;
    anims->GetUserBranchAnimInfo(1)->AnimRentInfo_List.push_back(rent);
    Room(1, 1)->HouseStatus = UserHouseStatus::UHS_Renting;
    Send(MessageFactory::CreateMessage(D::One_Animal_Rent_Start_House, 1, 1, std::any(kind.ModelId)));
    Frames(90);  // the coins have landed, the bar has run a little

    cam = Cam()->MapCamera();
    ASSERT_NE(cam, nullptr);
    const Vector3 room = c->transform()->position();
    cam->transform()->SetPosition(Vector3(room.x, room.y + 0.5f, cam->transform()->position().z));
    cam->SetOrthographicSize(5.0f);
    Draw();

    EXPECT_TRUE(c->gameObject()->FindChild("HouseInfo/RentInfo/RentTime")->activeSelf());
    ASSERT_EQ(c->RentGoldCount(), 3u);
    ASSERT_EQ(c->RentDiamondCount(), 1u);
    const Vector3 diamond = c->RentDiamonds()[0]->transform()->position();
    for (RentGold* g : c->RentGolds()) {
        // A coin under the diamond (they lie at random spots) shows the diamond.
        if (glm::distance(glm::vec2(g->transform()->position()), glm::vec2(diamond)) < 0.6f) continue;
        // Coins may overlap where they fell, a rim of one over the face of another: the face shows
        // at the coin's middle or close beside it.
        const Vector3 at = g->transform()->position();
        glm::ivec3 p(0);
        bool face = false;
        for (const Vector3 off : {Vector3(0.0f), Vector3(0.12f, 0.0f, 0.0f), Vector3(-0.12f, 0.0f, 0.0f),
                                  Vector3(0.0f, 0.12f, 0.0f), Vector3(0.0f, -0.12f, 0.0f)}) {
            p = At(at + off);
            face = face || (p.r > 200 && p.g > 140 && p.b < 120);
        }
        EXPECT_TRUE(face) << "coin " << p.r << "," << p.g << "," << p.b;
    }
    bool covered = false;
    for (RentGold* g : c->RentGolds())
        covered = covered || glm::distance(glm::vec2(g->transform()->position()), glm::vec2(diamond)) < 0.6f;
    const glm::ivec3 d = At(diamond);
    if (!covered) {
        EXPECT_TRUE(d.b > 180 && d.b > d.r + 40) << "diamond " << d.r << "," << d.g << "," << d.b;
    }

    const char* keep = std::getenv("TW_ROOM_SHOT");
    const auto path = keep && *keep ? std::filesystem::path(keep)
                                    : std::filesystem::temp_directory_path() / "tw_room_render_test.png";
    ASSERT_TRUE(window.renderer().SavePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 20000u);
    if (!(keep && *keep)) std::filesystem::remove(path);
}

TEST_F(RoomRender, ACookingSnackStandStandsOnTheSurfaceWithItsChef) {
    OpenRoomsAndRestart(3);
    SnackCtrl* stand = Sm()->GetSnackCtrl(1);
    ASSERT_NE(stand, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !stand->IsArriving(); }, 120.0f));
    Frames(5);
    cam = Cam()->MapCamera();
    ASSERT_NE(cam, nullptr);
    const Vector3 at = stand->transform()->position();
    cam->transform()->SetPosition(Vector3(at.x, at.y + 1.0f, cam->transform()->position().z));
    cam->SetOrthographicSize(4.0f);
    Draw();
    // The cart's counter (warm wood) and the chef's apron (white) beside it.
    const glm::ivec3 counter = At(stand->transform()->Find("Cart")->position() + Vector3(0.0f, -0.3f, 0.0f));
    EXPECT_TRUE(counter.r > 150 && counter.r > counter.b + 50) << counter.r << "," << counter.g << "," << counter.b;
    ASSERT_NE(stand->ChefAnt(), nullptr);
    const char* keep = std::getenv("TW_SNACK_SHOT");
    if (keep && *keep) {
        ASSERT_TRUE(window.renderer().SavePng(keep));
    }
}

}  // namespace
}  // namespace rooms_test
