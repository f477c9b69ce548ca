// Draws a line-up of ants - every level of hired ant with its outfit and tools, the team, super
// and waiter ants - with the SDL renderer and checks the picture. Needs a display (CI runs it
// under Xvfb); skipped without one. TW_ANT_SHOT=<file.png> keeps the picture for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "AntStandIns.h"
#include "AntTestSupport.h"
#include "ants/AntComponents.h"
#include "ants/outfit/AntOutfit.h"
#include "ants/view/AntPoseDriver.h"
#include "core/res/ResManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Input.h"
#include "engine/platform/Orientation.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "support/RenderWindow.h"

namespace {

using namespace TesselEngine;
using Nq::Game::AntOutfit;
using Skill = Nq::Game::Data::AntSkillType;
using Kind = Nq::Game::Data::AntType;

// Builds a whole line-up of dressed ants, runs the engine briefly so their animators and poses
// take effect, draws one frame into a real window and judges the pixels read back. The fixture
// owns the window and the shared engine state, while its helpers place an ant, dress it and map a
// world point to a pixel of the capture. The test checks the picture by its variety of colours, by
// the mirroring of two ants and by the colour found at their abdomens.
class AntRender : public AntTests::AntTest {
protected:
    void SetUp() override {
        // The skip returns before the base SetUp, so neither the engine nor the window is set up
        // on a machine without a display.
        if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        AntTest::SetUp();
        Nq::Game::AntComponents::RegisterAll();
        AntTests::RegisterMachineStandIns();
        ResManager::Instance()->ClearCache();
        std::string error;
        // A fatal failure here keeps the test body from drawing into a window that never opened;
        // the reason is printed with it.
        ASSERT_TRUE(window.Open(error, 960, 600)) << error;
    }
    void TearDown() override {
        window.Close();
        Screen::Reset();
        Input::Reset();
        ResManager::Instance()->ClearCache();
        // GoogleTest calls TearDown even after a skip in SetUp, when the base SetUp has not run,
        // so the base teardown depends on the engine being there.
        if (engine) AntTest::TearDown();
    }
    GameObject* Spawn(const char* tpl, Vector3 at, bool faceLeft) {
        GameObject* g = Object::Instantiate(tpl);
        EXPECT_NE(g, nullptr) << tpl;
        if (!g) return nullptr;
        g->transform()->SetPosition(at);
        // The machines turn ants to face their way in 3-D, as paths and lines do.
        g->transform()->SetRotation(Orientation::LookRotation(Vector3(faceLeft ? -1.0f : 1.0f, 0, 0)));
        return g;
    }
    GameObject* Worker(const char* tpl, Kind kind, int level, Skill skill, int statu, Vector3 at, bool faceLeft,
                       bool carrying) {
        GameObject* g = Spawn(tpl, at, faceLeft);
        auto* outfit = g->GetComponent<AntOutfit>();
        outfit->InitOutfit(kind, level);
        outfit->LoadSuit();
        outfit->LoadBeiLou(true, Skill::AntSkillType_PT);
        outfit->LoadWorkTools(skill, Skill::AntSkillType_PT);
        if (carrying) outfit->SetStoneVisiable(true, skill);
        auto* anim = g->GetComponentInChildren<Animator>();
        anim->SetInteger("StatuId", statu);
        anim->SetInteger("SkillType", static_cast<int>(skill));
        return g;
    }
    // World-to-screen y grows upward from the bottom, while rows of the capture count down from
    // the top, so y is flipped. With a height of 600, y 0 becomes row 599 and y 599 becomes row 0.
    Vector2 ScreenOf(const Vector3& world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, static_cast<float>(window.renderer().height()) - 1.0f - s.y};
    }

    rendertest::RenderWindow window;
};

// Sums the absolute differences of red, green and blue, from 0 to 765, ignoring alpha. The text
// must be one leading character and six hex digits. Against "#a8481f" (168, 72, 31), a pixel of
// (150, 80, 40) gives 18 + 8 + 9 = 35.
int Distance(glm::u8vec4 a, const char* hex) {
    unsigned v = static_cast<unsigned>(std::strtoul(hex + 1, nullptr, 16));
    return std::abs(a.r - static_cast<int>((v >> 16) & 255)) + std::abs(a.g - static_cast<int>((v >> 8) & 255)) +
           std::abs(a.b - static_cast<int>(v & 255));
}

TEST_F(AntRender, EveryAntLevelAndKindIsDrawnInItsOwnLook) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition(Vector3(0, 0.75f, -10));
    Camera* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(2.3f);
    GameObject* soil = GameObject::Create("Soil");
    soil->transform()->SetPosition(Vector3(0, 1.0f, 5));
    auto* bg = soil->AddComponent<MeshRenderer>();
    bg->SetSize(Vector3(20, 6, 1));
    bg->SetColor(Color(0x5e / 255.0f, 0x3b / 255.0f, 0x22 / 255.0f, 1));
    GameObject* floor = GameObject::Create("Floor");
    // Centred at -0.2 and 0.4 high, the floor has its top edge at y 0, where the bottom row is
    // placed. Its z of 4 puts it nearer the camera than the soil at 5 but behind the ants at 0.
    floor->transform()->SetPosition(Vector3(0, -0.2f, 4));
    auto* fl = floor->AddComponent<MeshRenderer>();
    fl->SetSize(Vector3(20, 0.4f, 1));
    fl->SetColor(Color(0x8a / 255.0f, 0x8f / 255.0f, 0x98 / 255.0f, 1));

    // Top row: hired ants of levels 1 to 7. Bottom row: team, super and the three waiters.
    const float top = 1.25f, x0 = -3.0f, dx = 1.04f;
    struct Row {
        int level;
        Skill skill;
        int statu;
        bool left;
        bool carrying;
    };
    // The first two rows must keep opposite facings, since the mirroring checks below compare
    // exactly these two ants.
    const Row rows[] = {{1, Skill::AntSkillType_WT, 2, false, false}, {2, Skill::AntSkillType_WT, 1, true, true},
                        {3, Skill::AntSkillType_JMT, 2, false, false}, {4, Skill::AntSkillType_WST, 2, false, false},
                        {5, Skill::AntSkillType_WT, 1, false, true},   {6, Skill::AntSkillType_JMT, 0, true, false},
                        {7, Skill::AntSkillType_WT, 2, false, false}};
    GameObject* first = nullptr;
    GameObject* leftOne = nullptr;
    for (int i = 0; i < 7; ++i) {
        const Row& r = rows[i];
        // Level 7 has a template of its own. Columns run from x -3 to -3 + 6 * 1.04 = 3.24.
        GameObject* g = Worker(r.level == 7 ? "Ant/Ant_7" : "Ant/Ant", Kind::Normal, r.level, r.skill, r.statu,
                               Vector3(x0 + dx * i, top, 0), r.left, r.carrying);
        if (i == 0) first = g;
        if (i == 1) leftOne = g;
    }
    Worker("Ant/Ant_Gold", Kind::AntTeam, 0, Skill::AntSkillType_WST, 2, Vector3(-3.0f, 0.0f, 0), false, false);
    Worker("Ant/Ant_Big", Kind::SuperAnt, 0, Skill::AntSkillType_WT, 2, Vector3(-1.6f, 0.0f, 0), false, false);
    for (int k = 1; k <= 3; ++k) {
        // The waiters stand at x -0.2, 1.0 and 2.2, and only the second faces left.
        GameObject* w = Spawn("Ant/WaiterAnt", Vector3(-0.2f + 1.2f * static_cast<float>(k - 1), 0.0f, 0), k == 2);
        auto* anim = w->GetComponentInChildren<Animator>();
        anim->SetInteger("WaiterAntType", k);
        anim->SetInteger("CurStatus", 2);
        anim->SetBool("HaveTool", true);
        // Entry 0 is never read, because k starts at 1 and indexes the array directly.
        const char* tool[] = {"", "waiterAnt_anim/dr_bagofmoney02", "waiterAnt_anim/dr_broom", "waiterAnt_anim/dr_speaker"};
        w->transform()->Find(tool[k])->gameObject()->SetActive(true);
        if (k == 1) w->transform()->Find("waiterAnt_anim/joint4_C_Grp1")->gameObject()->SetActive(true);
        // Parented to the head bone, the hat moves with the pose; waiters 1 and 2 share one model.
        auto* hat = Object::Instantiate(k == 3 ? "Ant/WaiterAnt_Head_3" : "Ant/WaiterAnt_Head_1",
                                        w->transform()->Find("waiterAnt_anim/Group/Main/DeformationSystem/Root_M/"
                                                             "Spine1_M/Chest_M/Neck_M/Head_M"));
        ASSERT_NE(hat, nullptr);
    }
    GameObject* resting = Spawn("Ant/WaiterAnt", Vector3(3.2f, 0.0f, 0), true);
    resting->GetComponentInChildren<Animator>()->SetInteger("WaiterAntType", 2);
    resting->GetComponentInChildren<Animator>()->SetInteger("CurStatus", 3);
    resting->transform()->Find("RestAnim")->gameObject()->SetActive(true);
    resting->transform()->Find("RestTime")->gameObject()->SetActive(true);

    // About 33 steps of a sixtieth of a second, so the animator parameters set above reach the
    // poses before the picture is taken.
    engine->RunFor(0.55f, 1.0f / 60.0f);
    // Checked before drawing, so a logged error is reported itself rather than as a puzzling
    // colour mismatch later.
    ASSERT_TRUE(errors.empty()) << errors.front();

    RenderFrame frame;
    frame.background = glm::vec4(0.1f, 0.06f, 0.03f, 1);
    WorldFrameGatherer::Gather(frame);
    window.renderer().Draw(frame);
    const auto cap = window.renderer().ReadPixels();

    // Every fifth pixel both ways is packed into one RGB number and the set drops repeats. The
    // background, soil and floor are flat colours, so more than 150 distinct values must come
    // largely from the ants.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < cap.height; y += 5)
        for (int x = 0; x < cap.width; x += 5) {
            const auto p = cap.At(x, y);
            colours.insert((p.r << 16) | (p.g << 8) | p.b);
        }
    EXPECT_GT(colours.size(), 150u);

    // The abdomen sits behind the ant: on its left when it faces right, on its right when mirrored.
    auto abdomenOf = [](GameObject* g) {
        return g->transform()->Find("antAll_anim/Group/Main/DeformationSystem/Root_M/Abdomen")->position();
    };
    const Vector3 a1 = abdomenOf(first), a2 = abdomenOf(leftOne);
    EXPECT_LT(a1.x, first->transform()->position().x);
    EXPECT_GT(a2.x, leftOne->transform()->position().x);
    for (const Vector3& a : {a1, a2}) {
        const Vector2 px = ScreenOf(a);
        const auto c = cap.At(static_cast<int>(px.x), static_cast<int>(px.y));
        // The tolerance of 70 leaves room for shading around the abdomen's base colour. The
        // channels are cast to int because bytes would print as characters.
        EXPECT_LT(Distance(c, "#a8481f"), 70) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }

    if (const char* keep = std::getenv("TW_ANT_SHOT")) {
        EXPECT_TRUE(window.renderer().SavePng(keep));
    } else {
        const auto path = std::filesystem::temp_directory_path() / "tw_ant_lineup.png";
        // Fatal on failure, because file_size throws when the file does not exist.
        ASSERT_TRUE(window.renderer().SavePng(path.string()));
        EXPECT_GT(std::filesystem::file_size(path), 20000u);
        std::filesystem::remove(path);
    }
}

}  // namespace
