// The colony in the window: three hired ants in the middle of digging the first room, drawn by
// the map camera with the SDL renderer. Each ant is drawn where it stands (the picture differs
// around it from the same picture without the ants), some road chunks are gone already and the
// heap's carriers are on their way. Needs a display (CI runs it under Xvfb); skipped without
// one. With TW_ANT_SHOT set, the picture is kept at that path.
#include <cstdlib>
#include <filesystem>

#include "ants/AntManager.h"
#include "ants/worker/AntFsm.h"
#include "data/records/NormalAntInfo.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/world/Camera.h"
#include "game/build/BuildTestSupport.h"
#include "support/RenderWindow.h"

namespace build_test {
namespace {

using namespace TesselEngine;
using Nq::Game::AI::AntFsm;

class AntColonyRender : public BuildSceneTest {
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
    SdlRenderer::Capture Draw() {
        RenderFrame frame;
        WorldFrameGatherer::Gather(frame);
        window.renderer().Draw(frame);
        return window.renderer().ReadPixels();
    }
    // Pixels that differ between the two pictures within `r` pixels of the world point.
    int DiffAround(const SdlRenderer::Capture& a, const SdlRenderer::Capture& b, const Vector3& world, int r) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        const int cx = static_cast<int>(s.x), cy = window.renderer().height() - 1 - static_cast<int>(s.y);
        int n = 0;
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x) {
                if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
                const auto p = a.At(x, y), q = b.At(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++n;
            }
        return n;
    }

    rendertest::RenderWindow window;
    Camera* cam = nullptr;
};

TEST_F(AntColonyRender, AntsAreSeenDiggingTheRoad) {
    StartScene();
    auto ants = StoreOf<UserAllAntData>().GetInfo(1);
    for (int i = 0; i < 3; ++i) {
        auto record = std::make_shared<NormalAntInfo>(1, 1 + 2 * i, AntType::Normal);  // levels 1, 3, 5
        ants->CurTotalAntInfoList.push_back(record);
        Send(MessageFactory::CreateMessage(GameMessageDefine::Add_One_Ant, 1, std::any(record)));
    }
    Choose(1, 1);
    AntManager* am = TesselEngine::Object::FindObjectOfType<AntManager>();
    ASSERT_NE(am, nullptr);
    // The middle of the dig: a few road chunks out, an ant at work at its chunk.
    auto working = [&] {
        for (AntFsm* a : am->Workers(1))
            if (a->CurStateId == static_cast<int>(Nq::Game::AI::AntStateId::Wrok)) return true;
        return false;
    };
    ASSERT_TRUE(StepUntil([&] { return Job(1)->DigRoadIndex.size() >= 4 && working(); }, 600.0f, 1.0f / 30.0f));
    cam = Cam()->MapCamera();
    ASSERT_NE(cam, nullptr);
    Vector3 mid(0.0f);
    const auto workers = am->Workers(1);
    ASSERT_EQ(workers.size(), 3u);
    for (AntFsm* a : workers) mid += a->transform()->position() / 3.0f;
    cam->transform()->SetPosition(Vector3(mid.x, mid.y, cam->transform()->position().z));
    cam->SetOrthographicSize(6.0f);
    const auto with = Draw();
    const char* keep = std::getenv("TW_ANT_SHOT");
    const auto path = keep && *keep ? std::filesystem::path(keep)
                                    : std::filesystem::temp_directory_path() / "tw_ant_dig_render_test.png";
    ASSERT_TRUE(window.renderer().SavePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 20000u);
    if (!(keep && *keep)) std::filesystem::remove(path);

    for (AntFsm* a : workers) a->gameObject()->SetActive(false);
    const auto without = Draw();
    for (AntFsm* a : workers) {
        SCOPED_TRACE(a->gameObject()->name());
        const Vector3 body = a->transform()->position() + Vector3(0.0f, 0.3f, 0.0f);
        EXPECT_GT(DiffAround(with, without, body, 12), 20);
    }
}

}  // namespace
}  // namespace build_test
