// Draws branch 1 of map 1 the way the game shows it a few minutes in (two rooms built, the third
// being dug) with the SDL renderer and an orthographic map camera, and checks that the picture
// reads as the world: sky over grass, soil that darkens with depth, grey stone where nothing is dug,
// warm tunnels where it is, lit rooms. Needs a display (CI runs it under Xvfb); skipped without one.
// With TW_WORLD_SHOT set, the picture is kept at that path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "WorldAssetsFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/world/Camera.h"
#include "engine/world/DigModel.h"
#include "support/RenderWindow.h"

namespace world_assets {
namespace {

struct Rgb {
    int r, g, b;
};

class WorldRender : public WorldAssetsTest {
protected:
    void SetUp() override {
        WorldAssetsTest::SetUp();
        if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
    }
    void TearDown() override {
        window.Close();
        Screen::Reset();
        WorldAssetsTest::TearDown();
    }

    // A room as the game leaves it once built: its stone covers gone, its stairway shown, the
    // room control with the furnished room of its type on the room's place.
    void Built(GameObject* map, int room, int type, int grade) {
        const std::string id = std::to_string(room);
        map->FindChild("Houses/House_" + id)->SetActive(false);
        map->FindChild("Roads/Road_" + id)->SetActive(false);
        map->FindChild("Stairways/Stair_" + id)->SetActive(true);
        GameObject* ctrl = Make("Prefab/Map/HouseCtrl");
        ASSERT_NE(ctrl, nullptr);
        ctrl->transform()->SetPosition(map->FindChild("Houses/House_" + id)->transform()->position());
        GameObject* model = Make("Prefab/HouseType/HouseType_" + std::to_string(type) + "_" + std::to_string(grade));
        ASSERT_NE(model, nullptr);
        model->transform()->SetParent(ctrl->FindChild("HouseType")->transform(), false);
        ctrl->FindChild("HouseInfo/TitleInfo")->SetActive(true);
    }
    // A room that may be dug next shows its lock plate over the stone.
    void Locked(GameObject* map, int room) {
        GameObject* ctrl = Make("Prefab/Map/HouseCtrl");
        ASSERT_NE(ctrl, nullptr);
        ctrl->transform()->SetPosition(map->FindChild("Houses/House_" + std::to_string(room))->transform()->position());
        ctrl->FindChild("HouseInfo/LockInfo")->SetActive(true);
    }
    Rgb At(const Camera& cam, const Vector3& world) {
        const Vector3 s = cam.WorldToScreenPoint(world);
        const auto p = cap.At(static_cast<int>(s.x), window.renderer().height() - 1 - static_cast<int>(s.y));
        return {p.r, p.g, p.b};
    }

    rendertest::RenderWindow window;
    SdlRenderer::Capture cap;
};

TEST_F(WorldRender, FirstBranchReadsAsSkyGrassStrataStoneTunnelsAndRooms) {
    GameObject* map = Make("Prefab/Map/Map_1_1");
    ASSERT_NE(map, nullptr);
    for (int i = 0; map->FindChild("Stairways") && i < map->FindChild("Stairways")->transform()->childCount(); ++i)
        map->FindChild("Stairways")->transform()->GetChild(i)->gameObject()->SetActive(false);
    map->FindChild("MapModel/CaodiStone")->SetActive(false);
    map->FindChild("MapModel/CaodiFull")->SetActive(true);
    Built(map, 1, 0, 1);
    Built(map, 2, 1, 0);
    Locked(map, 21);
    // Room 3 is being dug: its covers are swapped for the dig models, half of whose road is gone.
    map->FindChild("Houses/House_3")->SetActive(false);
    map->FindChild("Roads/Road_3")->SetActive(false);
    map->FindChild("Stairways/Stair_3")->SetActive(true);
    GameObject* road = Make("Prefab/RoadComp/Road_3");
    GameObject* house = Make("Prefab/HouseComp/House_3");
    ASSERT_TRUE(road && house);
    road->transform()->SetPosition(map->FindChild("Roads/Road_3")->transform()->position());
    house->transform()->SetPosition(map->FindChild("Houses/House_3")->transform()->position());
    auto* dig = road->GetComponent<DigModel>();
    for (int i = 0; i < dig->chunkCount() * 2 / 3; ++i) dig->HideChunk(i);

    GameObject* camObj = GameObject::Create("MapCamera");
    camObj->transform()->SetPosition(Vector3(0, 31, -71.2f));
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(17);

    RenderFrame frame;
    WorldFrameGatherer::Gather(frame);
    ASSERT_EQ(frame.views.size(), 1u);
    EXPECT_GT(frame.views[0].items.size(), 200u);
    window.renderer().Draw(frame);
    cap = window.renderer().ReadPixels();
    ASSERT_EQ(cap.width, 540);

    const Rgb sky = At(*cam, Vector3(-6, 46, 0));
    EXPECT_GT(sky.b, sky.r + 20) << "sky blue above the surface";
    EXPECT_GT(sky.b, 200);
    const Rgb grass = At(*cam, Vector3(6, 39.7f, 0));
    EXPECT_GT(grass.g, grass.r + 30) << "grass along the surface";
    const Rgb soilHigh = At(*cam, Vector3(5, 35, 0));
    const Rgb soilLow = At(*cam, Vector3(2.5f, 22.5f, 0));
    EXPECT_GT(soilHigh.r, soilHigh.b + 30) << "warm soil";
    EXPECT_GT(soilHigh.r + soilHigh.g, soilLow.r + soilLow.g + 20) << "soil darkens with depth";
    // Room 4's road (not yet dug) is cool grey stone; room 1's corridor is a dug, dark warm tunnel.
    const Rgb stone = At(*cam, Vector3(0.1f, 15.2f, 0));
    EXPECT_LT(std::abs(stone.r - stone.b), 30) << "grey stone " << stone.r << "," << stone.g << "," << stone.b;
    EXPECT_GT(stone.r, 100);
    const Rgb tunnel = At(*cam, Vector3(-2, 34.5f, 0));
    EXPECT_LT(tunnel.r, 110);
    EXPECT_GT(tunnel.r, tunnel.b) << "warm dark brown tunnel";
    // The built karaoke room is lit in its own purple.
    const Rgb room = At(*cam, Vector3(-8.8f, 37.2f, 0));
    EXPECT_GT(room.b, room.g + 30) << "karaoke room " << room.r << "," << room.g << "," << room.b;

    const char* keep = std::getenv("TW_WORLD_SHOT");
    const auto path = keep && *keep ? std::filesystem::path(keep)
                                    : std::filesystem::temp_directory_path() / "tw_world_render_test.png";
    ASSERT_TRUE(window.renderer().SavePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 20000u);
    if (!(keep && *keep)) std::filesystem::remove(path);
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace world_assets
