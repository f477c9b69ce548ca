// World texts (TextMesh) in the window: where their anchor puts them, how big characterSize
// makes them, how their lines align, and that they take their place among the sprites by the
// one drawing rule of the world (sorting layer, sorting order, far to near, enable order).
// Each case runs on SDL's software renderer and on the accelerated one (GL under Xvfb).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RenderTestWindow.h"
#include "WorldTestSupport.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/scene/Assets.h"
#include "engine/ui/TextMesh.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace EngineTests {

namespace {

const char* PathName(bool software) {
    return software ? "Software" : "Accelerated";
}

}  // namespace

class WorldTextRender : public WorldTest, public ::testing::WithParamInterface<bool> {
protected:
    RenderTestWindow win;
    RenderFrame frame;

    void SetUp() override {
        WorldTest::SetUp();
        Assets::SetRoot(std::string(TW_SOURCE_DIR) + "/assets");  // the game's own sprites
        if (const std::string why = win.Open(GetParam()); !why.empty()) GTEST_SKIP() << why;
        // 540 x 960 pixels over 10 units of height: 96 pixels per unit, (0, 0) at (270, 480).
        Camera* cam = MakeCamera("Cam", true, Vector3(0, 0, -10));
        cam->SetOrthographicSize(5);
    }
    void TearDown() override {
        win.Close();
        WorldTest::TearDown();
    }

    TextMesh* Label(const std::string& name, Vector3 pos, const std::string& text, TextAnchor anchor,
                    Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetLocalPosition(pos);
        auto* t = g->AddComponent<TextMesh>();
        t->text = text;
        t->fontSize = 40;
        t->characterSize = 0.01f;  // 0.4 units: 38.4 pixels
        t->color = Color(1, 0, 0, 1);
        t->anchor = anchor;
        return t;
    }
    // Gathers and draws the scene twice (the second time texts come from their pictures).
    SdlRenderer::Capture Draw() {
        engine->Step(0.016f);
        for (int i = 0; i < 2; ++i) {
            frame.Clear();
            WorldFrameGatherer::Gather(frame);
            win.renderer->Draw(frame);
        }
        return win.renderer->ReadPixels();
    }
};

struct AnchorCase {
    TextAnchor anchor;
    int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
};

TEST_P(WorldTextRender, TheAnchorPointSitsAtThePositionAndCharacterSizeScales) {
    const AnchorCase cases[] = {
        {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 1, 0}, {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1},  {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},   {TextAnchor::LowerCenter, 1, 2}, {TextAnchor::LowerRight, 2, 2},
    };
    TextMesh* t = Label("Label", Vector3(0.5f, -1.0f, 0), "HHHH", TextAnchor::UpperLeft);
    const float ax = 270 + 48, ay = 480 + 96;  // the position in SDL pixels
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        t->anchor = c.anchor;
        const Ink ink = Ink::Of(Draw(), Reddish);
        ASSERT_GT(ink.count, 200);
        // Capitals of a 38-pixel font: some 28 pixels tall, four of them some 100 wide.
        EXPECT_NEAR(ink.height(), 28, 5);
        EXPECT_NEAR(ink.width(), 100, 15);
        if (c.column == 0) {
            EXPECT_NEAR(ink.minX, ax, 6);
        }
        if (c.column == 1) {
            EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, ax, 3);
        }
        if (c.column == 2) {
            EXPECT_NEAR(ink.maxX, ax, 6);
        }
        // The line box runs from above the capitals to below the baseline.
        if (c.row == 0) {
            EXPECT_TRUE(ink.minY >= ay && ink.minY <= ay + 12) << ink.minY;
        }
        if (c.row == 1) {
            EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, ay, 6);
        }
        if (c.row == 2) {
            EXPECT_TRUE(ink.maxY <= ay && ink.maxY >= ay - 14) << ink.maxY;
        }
    }
    // Twice the character size, twice the text; the object's scale counts the same way.
    t->anchor = TextAnchor::MiddleCenter;
    const Ink one = Ink::Of(Draw(), Reddish);
    t->characterSize = 0.02f;
    const Ink two = Ink::Of(Draw(), Reddish);
    t->characterSize = 0.01f;
    t->transform()->SetLocalScale(Vector3(2, 2, 1));
    const Ink scaled = Ink::Of(Draw(), Reddish);
    for (const Ink* big : {&two, &scaled}) {
        EXPECT_NEAR(static_cast<double>(big->width()) / one.width(), 2.0, 0.12);
        EXPECT_NEAR(static_cast<double>(big->height()) / one.height(), 2.0, 0.12);
        EXPECT_NEAR(big->cx(), one.cx(), 4);
    }
}

TEST_P(WorldTextRender, LinesAlignWithinTheBlockTheAnchorPlaces) {
    TextMesh* t = Label("Label", Vector3(0, 0, 0), "H\nHHHHHH", TextAnchor::MiddleCenter);
    struct Case {
        TextMesh::Alignment alignment;
        int column;
    } cases[] = {{TextMesh::Alignment::Left, 0}, {TextMesh::Alignment::Center, 1}, {TextMesh::Alignment::Right, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        t->alignment = c.alignment;
        engine->Step(0.016f);
        frame.Clear();
        WorldFrameGatherer::Gather(frame);
        win.renderer->Draw(frame);
        const auto glyphs = win.renderer->ReadPixels();  // first sight: glyph by glyph
        const auto cap = Draw();                         // then the picture
        EXPECT_LE(MaxChannelDifference(glyphs, cap), 2) << "a picture shows what its glyphs showed";
        const Ink all = Ink::Of(cap, Reddish);
        const Ink first = Ink::Of(cap, Reddish, 0, 0, 540, 480);  // the upper line
        const Ink second = Ink::Of(cap, Reddish, 0, 481, 540, 960);
        ASSERT_GT(first.count, 20);
        // The block is centred on the position whatever the lines do.
        EXPECT_NEAR((all.minX + all.maxX) / 2.0, 270, 3);
        EXPECT_NEAR(second.minX, all.minX, 1);
        if (c.column == 0) {
            EXPECT_NEAR(first.minX, all.minX, 3);
        }
        if (c.column == 1) {
            EXPECT_NEAR((first.minX + first.maxX) / 2.0, 270, 3);
        }
        if (c.column == 2) {
            EXPECT_NEAR(first.maxX, all.maxX, 3);
        }
    }
}

TEST_P(WorldTextRender, ColourMarkupAndTheColourOfTheLabelShow) {
    TextMesh* t = Label("Label", Vector3(0, 0, 0), "HHH<color=#00ff00>HHH</color>", TextAnchor::MiddleCenter);
    const auto cap = Draw();
    const Ink red = Ink::Of(cap, Reddish), green = Ink::Of(cap, Greenish);
    ASSERT_GT(red.count, 100);
    ASSERT_GT(green.count, 100);
    EXPECT_LT(red.maxX, green.minX);
    t->color = Color(0, 1, 0, 1);
    t->text = "HHH";
    const auto recoloured = Draw();
    EXPECT_EQ(Ink::Of(recoloured, Reddish).count, 0);
    EXPECT_GT(Ink::Of(recoloured, Greenish).count, 100);
}

// A grey stone sprite and a red label over it: which one is on top follows the world's one
// rule, whatever kind of renderer each is.
TEST_P(WorldTextRender, TextsAndSpritesFollowOneDrawingOrder) {
    struct Case {
        const char* what;
        int textLayer, textOrder;
        float textZ;
        int spriteLayer, spriteOrder;
        float spriteZ;
        bool textFirst;  // enabled first
        bool textShows;
    } cases[] = {
        {"nearer on equal orders", 0, 0, -1, 0, 0, 0, false, true},
        {"farther on equal orders", 0, 0, 1, 0, 0, 0, false, false},
        {"higher order though farther", 0, 1, 1, 0, 0, 0, false, true},
        {"lower order though nearer", 0, -1, -1, 0, 0, 0, false, false},
        {"higher layer though lower order and farther", 1, -5, 1, 0, 5, 0, false, true},
        {"lower layer though higher order and nearer", 0, 9, -1, 1, 0, 0, false, false},
        {"all equal, enabled after", 0, 0, 0, 0, 0, 0, false, true},
        {"all equal, enabled before", 0, 0, 0, 0, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* stone = nullptr;
        TextMesh* label = nullptr;
        auto makeStone = [&] {
            stone = GameObject::Create("Stone");
            stone->transform()->SetPosition(Vector3(0, 0, c.spriteZ));
            auto* s = stone->AddComponent<SpriteRenderer>();
            s->SetSprite("Demo/stone");
            s->SetSize(Vector2(4, 4));
            s->SetSortingLayer(c.spriteLayer);
            s->SetSortingOrder(c.spriteOrder);
        };
        auto makeLabel = [&] {
            label = Label("Label", Vector3(0, 0, c.textZ), "HH", TextAnchor::MiddleCenter);
            label->SetSortingLayer(c.textLayer);
            label->SetSortingOrder(c.textOrder);
        };
        if (c.textFirst) {
            makeLabel();
            makeStone();
        } else {
            makeStone();
            makeLabel();
        }
        const auto cap = Draw();
        EXPECT_GT(Ink::Of(cap, NotBlack).count, 40000) << "the stone is drawn";
        EXPECT_EQ(Ink::Of(cap, Reddish).count > 100, c.textShows);
        GameObject::DestroyImmediate(stone);
        GameObject::DestroyImmediate(label->gameObject());
    }
}

// A label under a mirrored parent shows mirrored, and its own turn turns the other way: the
// text reads up and to the left, its first run to the right of its second.
TEST_P(WorldTextRender, MirroredParentsMirrorTextAndTurnItTheOtherWay) {
    struct Case {
        const char* what;
        float parentScaleX, rotation;
        int dx, dy;  // the sign of the step from the red run to the green one (y up)
    } cases[] = {
        {"upright", 1, 0, +1, 0},
        {"turned", 1, 30, +1, +1},
        {"mirrored", -1, 0, -1, 0},
        {"mirrored and turned", -1, 30, -1, +1},
        {"mirrored and turned back", -1, -30, -1, -1},
    };
    GameObject* parent = GameObject::Create("Parent");
    TextMesh* t = Label("Label", Vector3(0, 0, 0), "HHH<color=#00ff00>HHH</color>", TextAnchor::MiddleCenter,
                        parent->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parent->transform()->SetLocalScale(Vector3(c.parentScaleX, 1, 1));
        t->transform()->SetLocalEulerAngles(Vector3(0, 0, c.rotation));
        const auto cap = Draw();
        const Ink red = Ink::Of(cap, Reddish), green = Ink::Of(cap, Greenish);
        ASSERT_GT(red.count, 100);
        ASSERT_GT(green.count, 100);
        const double dx = green.cx() - red.cx(), dy = red.cy() - green.cy();  // dy: up is positive
        EXPECT_GT(dx * c.dx, c.dx ? 60 : -1e9) << dx;
        if (c.dy == 0) {
            EXPECT_NEAR(dy, 0, 3);
        } else {
            EXPECT_GT(dy * c.dy, 30) << dy;
        }
        // Still centred on the position.
        EXPECT_NEAR((red.cx() + green.cx()) / 2, 270, 4);
        EXPECT_NEAR((red.cy() + green.cy()) / 2, 480, 6);
    }
}

// Far away a label is a few pixels tall, close up hundreds: drawn past the fonts' smallest
// and largest sizes by scaling, never smaller or larger than its place in the world.
TEST_P(WorldTextRender, TinyAndHugeLabelsKeepTheirWorldSize) {
    TextMesh* t = Label("Label", Vector3(0, 0, 0), "", TextAnchor::MiddleCenter);
    struct Case {
        const char* text;
        float factor;  // of the 38.4-pixel font
    } cases[] = {{"HHHH", 0.08f}, {"H", 12.0f}};
    auto lit = [](glm::u8vec4 p) { return p.r > 60; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        t->text = c.text;
        t->characterSize = 0.01f;
        const Ink reference = Ink::Of(Draw(), lit);
        t->characterSize = 0.01f * c.factor;
        const Ink ink = Ink::Of(Draw(), lit);
        ASSERT_GT(ink.count, 0);
        const double expected = reference.width() * c.factor;
        EXPECT_NEAR(ink.width(), expected, expected * 0.3 + 2);
        EXPECT_NEAR(ink.height(), reference.height() * c.factor, reference.height() * c.factor * 0.3 + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, WorldTextRender, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(PathName(info.param)); });

}  // namespace EngineTests
