// Turned and mirrored drawings: UI images and texts whose rectangles are rotated, and world
// sprites under mirrored parents. Each picture case runs on SDL's software renderer and on the
// accelerated one (GL under Xvfb).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/mat2x2.hpp>

#include "RenderTestWindow.h"
#include "UiRenderSupport.h"
#include "WorldTestSupport.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using namespace TesselEngine;
using EngineTests::Ink;
using EngineTests::RenderTestWindow;

std::string PathName(bool software) {
    return software ? "Software" : "Accelerated";
}

constexpr float kDeg = 0.017453292519943295f;

}  // namespace

namespace UiTests {

using TurnedUiRender = UiRenderTest;

// A 300 x 60 image at the screen's centre, turned: points of its own rectangle land turned.
TEST_P(TurnedUiRender, RotatedImagesAreDrawnTurnedAboutTheirPivot) {
    enum class Kind { Plain, Simple, Sliced, Filled };
    struct Case {
        const char* what;
        Kind kind;
    } kinds[] = {{"plain", Kind::Plain}, {"simple", Kind::Simple}, {"sliced", Kind::Sliced}, {"filled", Kind::Filled}};
    Canvas* c = MakeCanvas("C");
    GameObject* box = MakeBox(c->transform(), "Box", {0, 0}, {300, 60});
    auto* img = box->GetComponent<Image>();
    for (const Case& k : kinds) {
        img->SetSprite(k.kind == Kind::Plain ? "" : "UI/button");
        img->SetType(k.kind == Kind::Sliced   ? Image::Type::Sliced
                     : k.kind == Kind::Filled ? Image::Type::Filled
                                              : Image::Type::Simple);
        img->SetFillMethod(Image::FillMethod::Horizontal);
        img->SetFillOrigin(0);
        img->SetFillAmount(0.5f);  // the left half
        img->SetColor(Color(1, 1, 1, 1));
        for (float degrees : {90.0f, 45.0f, -30.0f}) {
            SCOPED_TRACE(std::string(k.what) + " " + std::to_string(degrees));
            box->transform()->SetLocalEulerAngles(Vector3(0, 0, degrees));
            const auto cap = Draw();
            // A point of the box's own frame (x right, y up) in SDL pixels.
            auto at = [&](float bx, float by) {
                const float cs = std::cos(degrees * kDeg), sn = std::sin(degrees * kDeg);
                return cap.At(static_cast<int>(std::lround(270 + bx * cs - by * sn)),
                              static_cast<int>(std::lround(480 - (bx * sn + by * cs))));
            };
            EXPECT_TRUE(EngineTests::NotBlack(at(-100, 0))) << "inside, left";
            EXPECT_TRUE(EngineTests::NotBlack(at(-125, -12))) << "inside, near a corner";
            EXPECT_EQ(EngineTests::NotBlack(at(100, 0)), k.kind != Kind::Filled) << "inside, right";
            EXPECT_FALSE(EngineTests::NotBlack(at(0, 50))) << "above";
            EXPECT_FALSE(EngineTests::NotBlack(at(0, -50))) << "below";
            EXPECT_FALSE(EngineTests::NotBlack(at(160, 0))) << "past the right end";
            if (degrees == 90.0f && k.kind != Kind::Filled) {
                const Ink ink = Ink::Of(cap, EngineTests::NotBlack);
                EXPECT_NEAR(ink.width(), 60, 8);
                EXPECT_NEAR(ink.height(), 300, 8);
            }
        }
    }
}

TEST_P(TurnedUiRender, RotatedTextsAreDrawnTurned) {
    Canvas* c = MakeCanvas("C");
    GameObject* label = MakeBox(c->transform(), "Label", {0, 0}, {400, 60}, false);
    auto* t = label->AddComponent<Text>();
    t->SetText("HHH<color=#00ff00>HHH</color>");
    t->SetFontSize(40);
    t->SetColor(Color(1, 0, 0, 1));
    t->alignment = TextAnchor::MiddleCenter;
    label->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    const auto cap = Draw();
    const Ink red = Ink::Of(cap, EngineTests::Reddish), green = Ink::Of(cap, EngineTests::Greenish);
    ASSERT_GT(red.count, 100);
    ASSERT_GT(green.count, 100);
    // Reading upwards: the second run above the first, both on the centre line.
    EXPECT_GT(red.cy() - green.cy(), 60);
    EXPECT_NEAR(red.cx(), 270, 4);
    EXPECT_NEAR(green.cx(), 270, 4);
    EXPECT_GT(red.height(), red.width());
}

INSTANTIATE_TEST_SUITE_P(Paths, TurnedUiRender, ::testing::Values(true, false),
                         [](const auto& info) { return PathName(info.param); });

}  // namespace UiTests

namespace EngineTests {

// Poses as drawn: a mirror up the chain flips the sprite and turns its own rotation the
// other way (the mirror taken after the turn is the turn the other way after the mirror).
TEST_F(WorldTest, MirroredParentsFlipChildrenAndTurnTheirRotationTheOtherWay) {
    struct Case {
        const char* what;
        Vector3 parentScale;
        float parentTurn;  // about z; the two last cases turn the parent about y instead
        Vector3 childScale;
        float childTurn;
        float rotation;  // drawn, degrees
        bool flipX;
    } cases[] = {
        {"plain", {1, 1, 1}, 0, {1, 1, 1}, 30, 30, false},
        {"own mirror", {1, 1, 1}, 0, {-1, 1, 1}, 30, 30, true},
        {"mirrored parent", {-1, 1, 1}, 0, {1, 1, 1}, 30, -30, true},
        {"turned mirrored parent", {-1, 1, 1}, 10, {1, 1, 1}, 30, -20, true},
        {"turned parent, own mirror", {1, 1, 1}, 30, {-1, 1, 1}, 0, 30, true},
        {"mirrored twice", {-1, 1, 1}, 0, {-1, 1, 1}, 30, -30, false},
        {"upside down parent", {-1, -1, 1}, 0, {1, 1, 1}, 30, -150, false},
        // Turns out of the picture plane are not drawn: an actor turned in 3-D to face its way
        // still shows its pictures facing the camera.
        {"parent turned to face right in 3-D", {1, 1, 1}, 0, {1, 1, 1}, 0, 0, false},
        {"mirrored child of a parent turned in 3-D", {1, 1, 1}, 0, {-1, 1, 1}, 0, 0, true},
    };
    MakeCamera("Cam", true, Vector3(0, 0, -10));
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    auto* s = child->AddComponent<SpriteRenderer>();
    s->SetSprite("Demo/ant");
    s->SetSize(Vector2(2, 1));
    RenderFrame f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parent->transform()->SetLocalScale(c.parentScale);
        const bool turned3d = std::string(c.what).find("3-D") != std::string::npos;
        parent->transform()->SetLocalEulerAngles(turned3d ? Vector3(0, 90, 0) : Vector3(0, 0, c.parentTurn));
        child->transform()->SetLocalScale(c.childScale);
        child->transform()->SetLocalEulerAngles(Vector3(0, 0, c.childTurn));
        child->transform()->SetLocalPosition(Vector3(1, 0, 0));
        engine->Step(0.016f);
        f.Clear();
        WorldFrameGatherer::Gather(f);
        ASSERT_EQ(f.views.size(), 1u);
        ASSERT_EQ(f.views[0].items.size(), 1u);
        const auto& w = f.views[0].items[0];
        // The drawn picture: turned after its flips; both flips are a half turn.
        auto drawn = [](float degrees, float fx, float fy) {
            const float cs = std::cos(degrees * kDeg), sn = std::sin(degrees * kDeg);
            return glm::mat2(cs * fx, sn * fx, -sn * fy, cs * fy);
        };
        const glm::mat2 got = drawn(w.rotation, w.flipX ? -1.0f : 1.0f, w.flipY ? -1.0f : 1.0f);
        const glm::mat2 want = drawn(c.rotation, c.flipX ? -1.0f : 1.0f, 1.0f);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) EXPECT_NEAR(got[i][j], want[i][j], 1e-4f) << w.rotation << " " << w.flipX;
        EXPECT_NEAR(w.size.x, 2.0f, 1e-4f);
        EXPECT_NEAR(w.size.y, 1.0f, 1e-4f);
        ExpectNear(w.position, child->transform()->position());
    }
}

class MirrorRender : public WorldTest, public ::testing::WithParamInterface<bool> {
protected:
    RenderTestWindow win;
    RenderFrame frame;

    void SetUp() override {
        WorldTest::SetUp();
        Assets::SetRoot(std::string(TW_SOURCE_DIR) + "/assets");  // the game's own sprites
        if (const std::string why = win.Open(GetParam()); !why.empty()) GTEST_SKIP() << why;
        MakeCamera("Cam", true, Vector3(0, 0, -10))->SetOrthographicSize(5);
    }
    void TearDown() override {
        win.Close();
        WorldTest::TearDown();
    }
    SdlRenderer::Capture Draw() {
        engine->Step(0.016f);
        frame.Clear();
        WorldFrameGatherer::Gather(frame);
        win.renderer->Draw(frame);
        return win.renderer->ReadPixels();
    }
};

// An ant turned 30 degrees under a mirrored parent shows what an ant mirrored and turned -30
// degrees on its own shows, and not what it showed before mirrors were composed.
TEST_P(MirrorRender, AChildUnderAMirroredParentShowsAsTheSameMirrorOnItsOwn) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale(Vector3(-1, 1, 1));
    GameObject* ant = GameObject::Create("Ant", parent->transform());
    ant->transform()->SetLocalEulerAngles(Vector3(0, 0, 30));
    auto* s = ant->AddComponent<SpriteRenderer>();
    s->SetSprite("Demo/ant");
    s->SetSize(Vector2(4, 4));
    const auto underParent = Draw();
    EXPECT_GT(Ink::Of(underParent, NotBlack).count, 20000);

    parent->transform()->SetLocalScale(Vector3(1, 1, 1));
    ant->transform()->SetLocalScale(Vector3(-1, 1, 1));
    ant->transform()->SetLocalEulerAngles(Vector3(0, 0, -30));
    const auto onItsOwn = Draw();
    EXPECT_LE(MaxChannelDifference(underParent, onItsOwn), 8);

    ant->transform()->SetLocalEulerAngles(Vector3(0, 0, 30));
    const auto turnedTheWrongWay = Draw();
    EXPECT_GT(MaxChannelDifference(underParent, turnedTheWrongWay), 100);
}

INSTANTIATE_TEST_SUITE_P(Paths, MirrorRender, ::testing::Values(true, false),
                         [](const auto& info) { return PathName(info.param); });

}  // namespace EngineTests
