// Draws the garden of map 1 the way the garden camera shows it, with the SDL renderer, and checks
// that the picture reads as a garden: sky over a lawn, a red mushroom cap where the first house
// stands, the bought pieces drawn and the others not. Needs a display (CI runs it under Xvfb);
// skipped without one. With TW_GARDEN_SHOT set, the picture is kept at that path; with
// TW_GARDEN_WIDE_SHOT, a picture of the whole garden with every piece is kept there too.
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
#include "support/RenderWindow.h"

namespace world_assets {
namespace {

struct Rgb {
    int r, g, b;
};

class GardenRender : public WorldAssetsTest {
protected:
    // The skip is taken here: a skip inside a helper would return from the helper only, and the
    // test would go on to draw without a window.
    void SetUp() override {
        WorldAssetsTest::SetUp();
        if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
    }
    void Open(int width, int height) {
        std::string error;
        ASSERT_TRUE(window.Open(error, width, height)) << error;
    }
    void TearDown() override {
        window.Close();
        Screen::Reset();
        WorldAssetsTest::TearDown();
    }
    Camera* MakeCamera(float x, float size) {
        GameObject* camObj = GameObject::Create("GardenCamera");
        camObj->transform()->SetPosition(Vector3(x, 6.5f, -60));
        auto* cam = camObj->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(size);
        return cam;
    }
    void Draw() {
        RenderFrame frame;
        WorldFrameGatherer::Gather(frame);
        ASSERT_EQ(frame.views.size(), 1u);
        window.renderer().Draw(frame);
        cap = window.renderer().ReadPixels();
    }
    Rgb At(const Camera& cam, const Vector3& world) {
        const Vector3 s = cam.WorldToScreenPoint(world);
        const auto p = cap.At(static_cast<int>(s.x), window.renderer().height() - 1 - static_cast<int>(s.y));
        return {p.r, p.g, p.b};
    }
    void Keep(const char* variable, const std::string& fallbackName, std::uintmax_t minBytes) {
        const char* keep = std::getenv(variable);
        const auto path =
            keep && *keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path() / fallbackName;
        ASSERT_TRUE(window.renderer().SavePng(path.string()));
        EXPECT_GT(std::filesystem::file_size(path), minBytes);
        if (!(keep && *keep)) std::filesystem::remove(path);
    }

    rendertest::RenderWindow window;
    SdlRenderer::Capture cap;
};

TEST_F(GardenRender, TheMushroomCornerReadsAsSkyLawnAndTheBoughtHouses) {
    Open(540, 960);
    GameObject* garden = Make("Prefab/Map/Garden_1");
    ASSERT_NE(garden, nullptr);
    // Two houses bought; the third and the hill not.
    garden->FindChild("Pieces/Garden/Item_1_3")->SetActive(false);
    garden->FindChild("Pieces/Garden/Item_2_1")->SetActive(false);
    Camera* cam = MakeCamera(-24.5f, 12);
    Draw();
    ASSERT_EQ(cap.width, 540);
    const Rgb sky = At(*cam, Vector3(-22, 18, 0));
    EXPECT_GT(sky.b, sky.r + 20) << "sky blue above the garden";
    const Rgb lawn = At(*cam, Vector3(-26.6f, -0.7f, 0));
    EXPECT_GT(lawn.g, lawn.r + 20) << "a green lawn " << lawn.r << "," << lawn.g << "," << lawn.b;
    const Rgb cap1 = At(*cam, Vector3(-29.5f, 2.5f, 0));
    EXPECT_GT(cap1.r, cap1.g + 60) << "the red cap of the first mushroom house " << cap1.r << "," << cap1.g;
    const Rgb cap2 = At(*cam, Vector3(-24.5f, 3.6f, 0));
    EXPECT_GT(cap2.r, cap2.b + 60) << "the orange cap of the second";
    // Where the third house would stand the scenery shows through.
    const Rgb gap = At(*cam, Vector3(-17.0f, 4.6f, 0));
    EXPECT_FALSE(gap.r > gap.g + 40 && gap.r > gap.b + 40) << "no brown cap of an unbought house";
    Keep("TW_GARDEN_SHOT", "tw_garden_render_test.png", 20000u);
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

TEST_F(GardenRender, TheWholeGardenWithEveryPiece) {
    Open(1600, 500);
    GameObject* garden = Make("Prefab/Map/Garden_1");
    ASSERT_NE(garden, nullptr);
    Camera* cam = MakeCamera(0, 12.5f);
    Draw();
    // Every piece stands on the lawn inside the view.
    for (const char* name : {"Item_1_1", "Item_2_2", "Item_3_3", "Item_4_3"}) {
        const Vector3 p = garden->FindChild(std::string("Pieces/Garden/") + name)->transform()->position();
        const Vector3 s = cam->WorldToScreenPoint(p);
        EXPECT_GT(s.x, 0) << name;
        EXPECT_LT(s.x, 1600) << name;
    }
    Keep("TW_GARDEN_WIDE_SHOT", "tw_garden_wide_test.png", 40000u);
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace world_assets
