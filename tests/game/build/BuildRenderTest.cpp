// The dig and build manager as the window shows it: the game scene on the packaged world, the
// first room chosen and half dug, drawn by the map camera with the SDL renderer; then dug out,
// built and opened. Dug chunks are gone (the dark tunnel shows through), the rest is grey stone,
// and the opened room shows its furnished model. Needs a display (CI runs it under Xvfb);
// skipped without one. With TW_DIG_SHOT set, the two pictures are kept beside that path
// ("<path>" in the middle of the dig, "<path>.built.png" once opened).
#include <cstdlib>
#include <filesystem>

#include "BuildTestSupport.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/world/Camera.h"
#include "engine/world/FracturedChunk.h"
#include "rooms/HouseCtrl.h"
#include "support/RenderWindow.h"

namespace build_test {
namespace {

using namespace TesselEngine;

struct Rgb {
    int r, g, b;
};

class BuildRender : public BuildSceneTest {
protected:
    void SetUp() override {
        BuildSceneTest::SetUp();
        if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
    }
    void TearDown() override {
        window.Close();
        BuildSceneTest::TearDown();
    }
    void Draw() {
        RenderFrame frame;
        WorldFrameGatherer::Gather(frame);
        window.renderer().Draw(frame);
        cap = window.renderer().ReadPixels();
    }
    Rgb At(const Vector3& world) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        const auto p = cap.At(static_cast<int>(s.x), window.renderer().height() - 1 - static_cast<int>(s.y));
        return {p.r, p.g, p.b};
    }
    static bool Grey(const Rgb& c) { return std::abs(c.r - c.b) < 30 && c.r > 100; }
    void Keep(const std::string& suffix) {
        const char* keep = std::getenv("TW_DIG_SHOT");
        const auto path = keep && *keep ? std::filesystem::path(std::string(keep) + suffix)
                                        : std::filesystem::temp_directory_path() / ("tw_dig_render_test" + suffix);
        ASSERT_TRUE(window.renderer().SavePng(path.string()));
        EXPECT_GT(std::filesystem::file_size(path), 20000u);
        if (!(keep && *keep)) std::filesystem::remove(path);
    }

    rendertest::RenderWindow window;
    SdlRenderer::Capture cap;
    Camera* cam = nullptr;
};

TEST_F(BuildRender, DugChunksVanishAndTheOpenedRoomShowsItsFurnishedModel) {
    StartScene();
    Choose(1, 1, HouseType::HouseType_KS);
    CompObject* road = Bm()->GetRoadComp(1);
    CompObject* house = Bm()->GetHouseComp(1);
    ASSERT_TRUE(road && house);
    // The whole road and half the room dug.
    DigStones(1, road->CompCount() + house->CompCount() / 2);
    Frame();
    // The map camera framed on the room and its road.
    cam = Cam()->MapCamera();
    ASSERT_NE(cam, nullptr);
    const Vector3 room = house->transform()->position();
    cam->transform()->SetPosition(Vector3(room.x + 2.0f, room.y + 2.0f, cam->transform()->position().z));
    cam->SetOrthographicSize(10.0f);
    Draw();
    ASSERT_EQ(cap.width, 540);

    const Vector3 dugRoad = road->GetCompTF(road->CompCount() - 1)->position();
    const Vector3 dugRoom = house->GetCompTF(0)->position();
    const Vector3 stone = house->GetCompTF(house->CompCount() - 1)->position();
    const Rgb a = At(dugRoad), b = At(dugRoom), c = At(stone);
    EXPECT_FALSE(Grey(a)) << "dug road chunk " << a.r << "," << a.g << "," << a.b;
    EXPECT_FALSE(Grey(b)) << "dug room chunk " << b.r << "," << b.g << "," << b.b;
    EXPECT_TRUE(Grey(c)) << "stone still standing " << c.r << "," << c.g << "," << c.b;
    Keep(".png");

    // Dug out, built, opened: the room's furnished model stands where the stone was.
    DigAll(1);
    Tick();
    Send(MessageFactory::CreateMessage(GameMessageDefine::Skip_Build_House_Time, 1, 1));
    ASSERT_EQ(Room(1, 1)->HouseStatus, UserHouseStatus::UHS_Opened);
    // The tutorial's chests of this room have flown out and gone back to the pool meanwhile.
    Frames(4 * 60);
    EXPECT_FALSE(Bm()->IsHaveBaoxiang());
    Frame();
    cam->transform()->SetPosition(Vector3(room.x + 2.0f, room.y + 2.0f, cam->transform()->position().z));
    cam->SetOrthographicSize(10.0f);
    Draw();
    const Rgb after = At(stone);
    EXPECT_FALSE(Grey(after)) << "opened room " << after.r << "," << after.g << "," << after.b;
    EXPECT_NE(Mm()->GetHouseCtrl(1, 1)->gameObject()->FindChild("HouseType/HouseType_4_0(Clone)"), nullptr);
    Keep(".built.png");
}

}  // namespace
}  // namespace build_test
