// The room control's panels float over the room with world texts on them (the build timer, the
// skip prices, the title with the room's number, name and level). Drawn with the SDL renderer
// and the map camera at the game's zoom, each text shows on its plate, in its colour, and stays
// within its plate, in English and in Chinese. Needs a display (run under Xvfb). With
// TW_ROOM_TEXT_SHOT set, the picture is kept at that path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "../WorldAssetsFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/ui/TextMesh.h"
#include "engine/world/Camera.h"
#include "rooms/HouseCtrl.h"
#include "support/RenderWindow.h"

namespace world_assets {
namespace {

class RoomPanelTextRender : public WorldAssetsTest {
protected:
    void SetUp() override {
        WorldAssetsTest::SetUp();
        if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        std::string error;
        ASSERT_TRUE(window.Open(error)) << error;
        GameObject* camObj = GameObject::Create("MapCamera");
        camObj->transform()->SetPosition(Vector3(0, 1, -71.2f));
        cam = camObj->AddComponent<Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(8);  // a zoomed-in map: 60 pixels per unit
        ctrl = Make("Prefab/Map/HouseCtrl");
        ASSERT_NE(ctrl, nullptr);
        ctrl->FindChild("HouseInfo/BuildInfo")->SetActive(true);
        ctrl->FindChild("HouseInfo/TitleInfo")->SetActive(true);
    }
    void TearDown() override {
        window.Close();
        Screen::Reset();
        WorldAssetsTest::TearDown();
    }

    TextMesh* Label(const std::string& path) {
        GameObject* g = ctrl->FindChild(path);
        return g ? g->GetComponent<TextMesh>() : nullptr;
    }
    SdlRenderer::Capture Draw() {
        engine->Step(0.016f);
        for (int i = 0; i < 2; ++i) {
            frame.Clear();
            WorldFrameGatherer::Gather(frame);
            window.renderer().Draw(frame);
        }
        return window.renderer().ReadPixels();
    }
    // A box of the world (centre, size) in SDL pixels: x0, y0, x1, y1.
    glm::ivec4 Box(Vector3 centre, Vector2 size) const {
        const Vector3 a = cam->WorldToScreenPoint(centre - Vector3(size * 0.5f, 0));
        const Vector3 b = cam->WorldToScreenPoint(centre + Vector3(size * 0.5f, 0));
        const int h = window.renderer().height();
        return {static_cast<int>(a.x), h - 1 - static_cast<int>(b.y), static_cast<int>(b.x), h - 1 - static_cast<int>(a.y)};
    }

    rendertest::RenderWindow window;
    Camera* cam = nullptr;
    GameObject* ctrl = nullptr;
    RenderFrame frame;
};

struct Panel {
    const char* label;  // path under the room control
    const char* plate;  // the sprite it sits on
    Vector2 plateSize;
    glm::u8vec4 colour;
};

int Changed(const SdlRenderer::Capture& a, const SdlRenderer::Capture& b, glm::ivec4 box, bool inside) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const bool in = x >= box.x && x <= box.z && y >= box.y && y <= box.w;
            if (in != inside) continue;
            const auto p = a.At(x, y), q = b.At(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++n;
        }
    return n;
}

TEST_F(RoomPanelTextRender, EveryPanelTextShowsOnItsPlateInBothLanguages) {
    const Panel panels[] = {
        {"HouseInfo/BuildInfo/BuildRemainTime", "HouseInfo/BuildInfo/BuildPlate", {3.2f, 0.9f}, {255, 255, 255, 255}},
        {"HouseInfo/BuildInfo/BuildSkip/AdSkip/CanAd/Txt_AdNum", "HouseInfo/BuildInfo/BuildSkip/AdSkip/CanAd",
         {2.0f, 0.9f}, {255, 255, 255, 255}},
        {"HouseInfo/BuildInfo/BuildSkip/DiamondSkip/CanDiamond/Txt_DiamondNum",
         "HouseInfo/BuildInfo/BuildSkip/DiamondSkip/CanDiamond", {2.0f, 0.9f}, {255, 255, 255, 255}},
        {"HouseInfo/TitleInfo/HouseNoBg/Txt_HouseNo", "HouseInfo/TitleInfo/HouseNoBg", {0.9f, 0.9f},
         {255, 255, 255, 255}},
        {"HouseInfo/TitleInfo/Txt_HouseName", "HouseInfo/TitleInfo", {4.6f, 1.2f}, {0x3a, 0x1c, 0x0c, 255}},
    };
    struct Language {
        const char* name;
        const char* texts[5];
    } languages[] = {
        {"English", {"12:34:56", "Free", "15", "3", "Karaoke Room"}},
        {"Chinese", {"12:34:56", "免费", "15", "3", "卡拉OK房间"}},
    };
    const auto empty = Draw();
    for (const Language& lang : languages) {
        SCOPED_TRACE(lang.name);
        for (size_t i = 0; i < std::size(panels); ++i) {
            const Panel& p = panels[i];
            SCOPED_TRACE(p.label);
            TextMesh* t = Label(p.label);
            ASSERT_NE(t, nullptr);
            t->text = lang.texts[i];
            const auto shown = Draw();
            const glm::ivec4 plate = Box(ctrl->FindChild(p.plate)->transform()->position(), p.plateSize);
            EXPECT_GT(Changed(empty, shown, plate, true), 30) << "the text shows on its plate";
            EXPECT_EQ(Changed(empty, shown, plate, false), 0) << "and stays within it";
            // Some of its pixels are in the text's own colour.
            int own = 0;
            for (int y = plate.y; y <= plate.w; ++y)
                for (int x = plate.x; x <= plate.z; ++x) {
                    const auto c = shown.At(x, y);
                    own += std::abs(c.r - p.colour.r) + std::abs(c.g - p.colour.g) + std::abs(c.b - p.colour.b) < 40 &&
                           std::abs(empty.At(x, y).r - c.r) + std::abs(empty.At(x, y).b - c.b) > 40;
                }
            EXPECT_GT(own, 10);
            t->text.clear();
        }
    }
    // All of them at once, for the picture.
    for (size_t i = 0; i < std::size(panels); ++i) Label(panels[i].label)->text = languages[0].texts[i];
    Label("HouseInfo/TitleInfo/Txt_HouseLevel")->text = "Lv.3";
    Label("HouseInfo/TitleInfo/DownInfo/Txt_HouseRentGold")->text = "120";
    Draw();
    if (const char* keep = std::getenv("TW_ROOM_TEXT_SHOT")) {
        EXPECT_TRUE(window.renderer().SavePng(keep));
    }
}

// The pixels that differ from `base` by much: their box (x0, y0, x1, y1), or x0 > x1 for none.
glm::ivec4 ChangedBox(const SdlRenderer::Capture& base, const SdlRenderer::Capture& shown) {
    glm::ivec4 b{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < base.height; ++y)
        for (int x = 0; x < base.width; ++x) {
            const auto p = base.At(x, y), q = shown.At(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 60) continue;
            b = {std::min(b.x, x), std::min(b.y, y), std::max(b.z, x), std::max(b.w, y)};
        }
    return b;
}

// The title line as the room control lays it out, drawn with the real glyphs near and far: the
// room's name stands whole between the number badge and its level, the level before the
// upgrade button, for the longest names of both languages.
TEST_F(RoomPanelTextRender, TheTitleKeepsTheNameWholeAndBesideItsLevelNearAndFar) {
    TextMesh* name = Label("HouseInfo/TitleInfo/Txt_HouseName");
    TextMesh* level = Label("HouseInfo/TitleInfo/Txt_HouseLevel");
    ASSERT_TRUE(name && level);
    const float size = name->characterSize;
    const Vector3 badge = ctrl->FindChild("HouseInfo/TitleInfo/HouseNoBg")->transform()->position();
    const Vector3 button = ctrl->FindChild("HouseInfo/TitleInfo/UpgradeBtn")->transform()->position();
    struct Case {
        const char* name;
        const char* level;
    } cases[] = {{"Massage Parlour", "12"}, {"Karaoke Room", "3"}, {"按摩房", "12"}, {"卡拉OK房间", "12"}};
    for (float zoom : {8.0f, 20.0f}) {
        cam->SetOrthographicSize(zoom);
        const auto empty = Draw();
        // The badge's right edge and the button's left edge, in pixels.
        const int badgeRight = Box(badge, {0.9f, 0.9f}).z, buttonLeft = Box(button, {0.9f, 0.9f}).x;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at zoom " + std::to_string(zoom));
            name->text = c.name;
            level->text = c.level;
            Nq::Game::HouseCtrl::FitTitleLine(*name, *level, size);
            level->text.clear();
            const glm::ivec4 n = ChangedBox(empty, Draw());
            level->text = c.level;
            name->text.clear();
            const glm::ivec4 l = ChangedBox(empty, Draw());
            ASSERT_LE(n.x, n.z) << "the name shows";
            ASSERT_LE(l.x, l.z) << "the level shows";
            // (The badge's and the button's edges are drawn soft: one pixel of give.)
            EXPECT_GE(n.x, badgeRight - 1) << "the name starts after the badge";
            EXPECT_LT(n.z, l.x) << "and ends before the level";
            EXPECT_LE(l.z, buttonLeft + 1) << "the level ends before the button";
        }
        name->text.clear();
        level->text.clear();
    }
}

}  // namespace
}  // namespace world_assets
