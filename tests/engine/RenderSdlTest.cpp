// Draws the demo picture with the SDL renderer into a hidden window and checks the pixels.
// Needs a display (CI runs it under Xvfb); skipped without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/loop/AppEvents.h"
#include "engine/base/Debug.h"
#include "engine/loop/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderDemo.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextureCache.h"

using namespace TesselEngine;

namespace {

// Opens a fresh hidden window and renderer for each test. The renderer is built on the window, so
// it has to go first, both in TearDown and by the order of the members.
struct SdlRender : ::testing::Test {
    SdlWindow window;
    std::unique_ptr<SdlRenderer> renderer;

    // A skip or a failed assertion here keeps the test body from running, but TearDown still runs,
    // with renderer still null.
    void SetUp() override {
        if (!SdlWindow::DisplayNamed()) GTEST_SKIP() << "no display; run under xvfb-run";
        SdlWindow::Options o;
        o.hidden = true;
        o.vsync = false;
        o.software = true;  // the same pixels on every machine
        ASSERT_TRUE(window.Open(o)) << window.lastError();
        renderer = std::make_unique<SdlRenderer>(window);
    }
    void TearDown() override {
        renderer.reset();
        window.Close();
        // This state is static and outlives the fixture: a quit request or a mouse press from one
        // test would otherwise be there in the next.
        Screen::Reset();
        Input::Reset();
        AppEvents::Reset();
    }
    // Top-left-origin row for a bottom-left-origin screen y.
    int Row(float y) const { return renderer->height() - 1 - static_cast<int>(y); }
};

// Sums the differences of red, green and blue on the 0 to 255 scale, so it runs from 0 to 765;
// alpha is ignored. The cast cuts off fractions (0.5 becomes 127), so even a good match can be off
// by one per channel.
int Distance(glm::u8vec4 a, glm::vec4 b) {
    return std::abs(a.r - static_cast<int>(b.r * 255)) + std::abs(a.g - static_cast<int>(b.g * 255)) +
           std::abs(a.b - static_cast<int>(b.b * 255));
}

}  // namespace

TEST_F(SdlRender, DemoPictureHasTextSpritesAndIsSavedAsPng) {
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    RenderDemo::Marks marks{};
    const RenderFrame frame = RenderDemo::Build(renderer->width(), renderer->height(), 0.0f, &marks);
    renderer->Draw(frame);
    const auto cap = renderer->ReadPixels();
    ASSERT_EQ(cap.width, 540);
    ASSERT_EQ(cap.height, 960);

    // Not blank: many distinct colours.
    std::set<std::uint32_t> colours;
    // Every seventh pixel both ways gives 138 x 78 = 10764 samples, enough to count colours
    // without visiting the whole picture.
    for (int y = 0; y < cap.height; y += 7)
        for (int x = 0; x < cap.width; x += 7) {
            const auto p = cap.At(x, y);
            colours.insert((p.r << 16) | (p.g << 8) | p.b);
        }
    EXPECT_GT(colours.size(), 40u);

    // The title area has glyph pixels in the title colour, and panel pixels around them.
    int glyph = 0, total = 0;
    const glm::vec4 t = marks.titleRect;
    // Rects hold x, y, width, height with y up, while rows run down, so the top edge gives the
    // smaller row: y 900 is row 960 - 1 - 900 = 59.
    for (int y = Row(t.y + t.w); y <= Row(t.y); ++y)
        for (int x = static_cast<int>(t.x); x < static_cast<int>(t.x + t.z); ++x, ++total)
            if (Distance(cap.At(x, y), marks.titleColor) < 40) ++glyph;
    EXPECT_GT(glyph, total / 20) << "glyph pixels " << glyph << " of " << total;
    // Text leaves gaps, so more than half the area in the title colour would mean a filled block
    // instead of glyphs.
    EXPECT_LT(glyph, total / 2);

    // The ant's body colour at the ant's place.
    const auto ant = cap.At(static_cast<int>(marks.antCenter.x), Row(marks.antCenter.y));
    EXPECT_LT(Distance(ant, glm::vec4(0xc4 / 255.0f, 0x62 / 255.0f, 0x2f / 255.0f, 1)), 60)
        << int(ant.r) << "," << int(ant.g) << "," << int(ant.b);
    // The button's green in its lower part (below the label).
    const glm::vec4 b = marks.buttonRect;
    const auto btn = cap.At(static_cast<int>(b.x + b.z * 0.15f), Row(b.y + b.w * 0.3f));
    EXPECT_GT(btn.g, btn.r + 60);

    const auto path = std::filesystem::temp_directory_path() / "tw_render_test.png";
    ASSERT_TRUE(renderer->SavePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    std::filesystem::remove(path);
    // Comes last because SDL does not promise what the back buffer holds after a present; reading
    // and saving must be done by then.
    renderer->Present();
}

TEST_F(SdlRender, GlyphsAreRasterisedOncePerFaceAndSize) {
    RenderFrame f;
    RenderFrame::UiItem item;
    item.kind = RenderFrame::UiItem::Kind::Text;
    item.rect = {10, 10, 500, 100};
    item.spans = {{"Gold 123 金币", glm::vec4(1), 30, false}};
    f.layers.push_back({0, {item}});
    renderer->Draw(f);
    // A running total, so the five redraws below must leave it unchanged. A rise would mean glyphs
    // are made again for each frame.
    const long long first = renderer->text().rasterised();
    EXPECT_GT(first, 5);
    for (int i = 0; i < 5; ++i) renderer->Draw(f);
    EXPECT_EQ(renderer->text().rasterised(), first);
    EXPECT_GT(renderer->text().Measure(item.spans).x, 100.0f);
}

TEST_F(SdlRender, MissingSpritesAndBadGeometryDrawPlaceholdersWithoutCrashing) {
    Debug::SetConsoleEnabled(false);
    int errors = 0;
    // The listener holds a reference to the local errors, so it must be removed before this test
    // returns.
    const int h = Debug::AddLogListener([&](const std::string&, const std::string&, LogKind k) {
        if (k == LogKind::Error) ++errors;
    });
    RenderFrame f;
    RenderFrame::View v;
    RenderFrame::WorldItem w;
    w.shape = RenderFrame::Shape::Sprite;
    w.sprite = "Nowhere/none";
    // Stores a copy, so w can be changed for the next item. Fields not set again carry over, such
    // as the sprite name on the rectangle and the polygon.
    v.items.push_back(w);
    w.sprite = "../../etc/passwd";
    v.items.push_back(w);
    w.shape = RenderFrame::Shape::Rect;
    // Neither value fits an int, and in C++ converting such a float to int is undefined.
    w.position = {NAN, 1e30f, 0};
    v.items.push_back(w);
    w.shape = RenderFrame::Shape::Polygon;
    w.position = {0, 0, 0};
    w.points = {{0, 0}, {1, 1}};  // too few
    v.items.push_back(w);
    f.views.push_back(v);
    RenderFrame::UiItem i;
    i.rect = {0, 0, 100, 100};
    i.sprite = "Nowhere/none";
    i.sliceBorder = glm::vec4(1e9f);
    RenderFrame::UiItem t;
    t.kind = RenderFrame::UiItem::Kind::Text;
    t.rect = {0, 0, 5, 5};
    // The length of 8 counts the raw bytes. The last one starts a three-byte sequence that never
    // continues, and the size is far beyond the 5 x 5 rect.
    t.spans = {{std::string("\xff\xfe bad \xe8", 8), glm::vec4(1), 100000, true}};
    t.clipped = true;
    t.clip = {0, 0, -1, -1};
    f.layers.push_back({0, {i, t}});
    renderer->Draw(f);
    renderer->Draw(f);
    Debug::RemoveLogListener(h);
    Debug::SetConsoleEnabled(true);
    // Two distinct names, not uses: "Nowhere/none" is on a world item and a UI item, and both
    // frames are drawn twice, yet it counts once. The bad geometry must add no error.
    EXPECT_EQ(errors, 2);  // each missing sprite once
    const auto cap = renderer->ReadPixels();
    EXPECT_EQ(cap.width, 540);
}

TEST_F(SdlRender, ClosingChinesePunctuationHangsAtTheLineEndInsteadOfStartingALine) {
    TextPainter& text = renderer->text();
    RenderFrame::UiItem item;
    item.kind = RenderFrame::UiItem::Kind::Text;
    item.wrap = true;
    RenderFrame::TextSpan span;
    span.size = 24;
    span.text = "蚂蚁蚂蚁";
    const float four = text.Measure({span}).x;
    ASSERT_GT(four, 0.0f);
    // Room for four characters and one spare pixel against rounding. A fifth ordinary character
    // wraps, while a closing mark may hang past the edge: eight characters and a full stop stay on
    // two lines, not three.
    item.rect = {0.0f, 0.0f, four + 1.0f, 200.0f};
    const std::pair<const char*, int> cases[] = {
        {"蚂蚁蚂蚁", 1}, {"蚂蚁蚂蚁蚁", 2}, {"蚂蚁蚂蚁。", 1}, {"蚂蚁蚂蚁，蚁", 2}, {"蚂蚁蚂蚁蚂蚁蚂蚁。", 2}};
    for (const auto& [words, lines] : cases) {
        span.text = words;
        item.spans = {span};
        EXPECT_EQ(text.LineCount(item), lines) << words;
    }
}

// Hands events straight to the window instead of through SDL's queue, so the desktop cannot change
// their order or add others between the checks.
TEST_F(SdlRender, WindowEventsBecomeAppEventsInputAndScreenSize) {
    bool paused = false, focused = true;
    AppEvents::AddPauseListener([&](bool p) { paused = p; });
    AppEvents::AddFocusListener([&](bool f) { focused = f; });
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    window.HandleEvent(e);
    EXPECT_TRUE(paused);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    window.HandleEvent(e);
    EXPECT_FALSE(paused);
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window.HandleEvent(e);
    EXPECT_FALSE(focused);

    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = 100;
    m.button.y = 60;  // from the top
    window.HandleEvent(m);
    // Input is read after BeginFrame, which makes the press handled above part of the current
    // frame.
    Input::BeginFrame(0.0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.0f);
    // SDL counts y from the top, so 60 in a window 960 high becomes 960 - 60 = 900.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 900.0f);  // bottom-left origin
    ASSERT_EQ(Input::touchCount(), 1);

    SDL_Event fi{};
    fi.type = SDL_FINGERDOWN;
    // A large device id on purpose: the touch is expected back under the small id 0.
    fi.tfinger.fingerId = 123456789;
    // SDL gives finger positions as fractions of the window: 0.5 * 540 = 270 across, and (1 -
    // 0.25) * 960 = 720 up from the bottom.
    fi.tfinger.x = 0.5f;
    fi.tfinger.y = 0.25f;
    window.HandleEvent(fi);
    Input::BeginFrame(0.1);
    bool found = false;
    for (const auto& t : Input::touches())
        if (t.fingerId == 0 && t.phase == TouchPhase::Began) {
            found = true;
            EXPECT_FLOAT_EQ(t.position.x, 270.0f);
            EXPECT_FLOAT_EQ(t.position.y, 720.0f);
        }
    // Without this flag the loop would pass even if no touch had arrived.
    EXPECT_TRUE(found);

    SDL_Event q{};
    q.type = SDL_WINDOWEVENT;
    q.window.event = SDL_WINDOWEVENT_CLOSE;
    window.HandleEvent(q);
    EXPECT_TRUE(AppEvents::QuitRequested());
}
