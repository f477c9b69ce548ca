// The visitors as the window shows them: the delivery car parked with its super ants out and the
// flying saucer setting gold ants down under its beam, on the surface of branch 1, drawn by the
// map camera with the SDL renderer. Needs a display (CI runs it under Xvfb); skipped without
// one. With TW_VISITORS_SHOT set, the picture is kept at that path.
#include <cstdlib>
#include <filesystem>

#include "game/visitors/VisitorsSupport.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/world/Camera.h"
#include "support/RenderWindow.h"

namespace visitors_test {
namespace {

using namespace TesselEngine;

class VisitorsRender : public VisitorsTest {
protected:
    void SetUp() override {
        VisitorsTest::SetUp();
        if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
    }
    void TearDown() override {
        window.Close();
        VisitorsTest::TearDown();
    }
    // The surface left of the colony's mouth, where both vehicles stop.
    SdlRenderer::Capture Draw() {
        Camera* cam = Cam()->MapCamera();
        cam->transform()->SetPosition(Vector3(-17.3f, 46.5f, cam->transform()->position().z));
        cam->SetOrthographicSize(9.0f);
        RenderFrame frame;
        WorldFrameGatherer::Gather(frame);
        window.renderer().Draw(frame);
        return window.renderer().ReadPixels();
    }
    static int Diff(const SdlRenderer::Capture& a, const SdlRenderer::Capture& b, const Vector3& world) {
        const Vector3 s = Cam()->MapCamera()->WorldToScreenPoint(world);
        const int x = static_cast<int>(s.x), y = a.height - 1 - static_cast<int>(s.y);
        const auto p = a.At(x, y), q = b.At(x, y);
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }

    rendertest::RenderWindow window;
};

TEST_F(VisitorsRender, TheParkedCarWithItsSuperAntsAndTheSaucerLandingGoldAnts) {
    StartWithHost();
    Choose(1, 1);
    Frame();
    const SdlRenderer::Capture empty = Draw();

    CallGroup(1, AntType::SuperAnt, 2, 1000, 1);
    CallGroup(1, AntType::AntTeam, 3, 120, 1);
    auto team = GroupList()[1];
    // The super ants are out; the saucer has come and set the first two gold ants down.
    ASSERT_TRUE(StepUntil([&] { return host.spawnedPaths.size() == 4; }, 40.0f));
    Run(0.5f);
    ASSERT_TRUE(Car()->CarGo()->activeSelf());
    ASSERT_TRUE(Ufo()->UFOGo()->activeSelf());
    ASSERT_TRUE(Ufo()->BeamGo()->activeSelf());
    const SdlRenderer::Capture shot = Draw();
    ASSERT_EQ(shot.width, empty.width);

    EXPECT_GT(Diff(shot, empty, Car()->CarGo()->transform()->position() + Vector3(0.0f, 0.5f, 0.0f)), 60)
        << "the car";
    EXPECT_GT(Diff(shot, empty, Ufo()->UFOGo()->transform()->position()), 60) << "the saucer";
    EXPECT_GT(Diff(shot, empty, Mm()->GetSuperAntStartPos(1)->position() + Vector3(0.0f, 0.4f, 0.0f)), 60)
        << "a super ant";

    const char* keep = std::getenv("TW_VISITORS_SHOT");
    const auto path = keep && *keep ? std::filesystem::path(keep)
                                    : std::filesystem::temp_directory_path() / "tw_visitors_render_test.png";
    ASSERT_TRUE(window.renderer().SavePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 20000u);
    if (!(keep && *keep)) std::filesystem::remove(path);
    EXPECT_FALSE(team->IsLoadEnd);
}

}  // namespace
}  // namespace visitors_test
