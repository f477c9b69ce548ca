// A frame of the full map, built the way the game builds it: three branches side by side
// (x = 200 b - 200), each with 3 000 stone chunks of one world unit, soil strata behind them
// and ten rooms; 300 ants and customers walking; an orthographic map camera showing one
// branch at normal zoom; 200 gold figures over the rooms on a screen-space canvas (most of them
// over the branches off screen) and a main screen UI of about 300 widgets (top bar, side
// buttons, bottom tabs, a masked list) under a canvas scaler.
//
// The figures come as a share of a 60 fps frame: `of_frame` is the measured time divided by
// 16.7 ms (1.0 fills the frame). The drawn frame needs a display (run under xvfb-run); arg 1
// is SDL's software renderer, arg 0 the default one (GL on Mesa's software rasteriser under
// Xvfb). The logic frame and the UI frames need no display.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "BenchSupport.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/render/WorldFrameGatherer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"

using namespace TesselEngine;

namespace {

using benchsupport::FrameShare;
using benchsupport::kFrameSeconds;

RectTransform* RT(GameObject* g) {
    return RectTransform::From(g->transform());
}

GameObject* Box(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos,
                Vector2 size) {
    GameObject* g = RectTransform::Create(name, parent);
    RT(g)->SetAnchors(anchorMin, anchorMax);
    RT(g)->SetSizeDelta(size);
    RT(g)->SetAnchoredPosition(pos);
    return g;
}

Image* AddImage(GameObject* g, const char* sprite, bool sliced, Color c = Color(1, 1, 1, 1)) {
    auto* img = g->AddComponent<Image>();
    if (sprite) img->SetSprite(sprite);
    if (sliced) img->SetType(Image::Type::Sliced);
    img->SetColor(c);
    return img;
}

Text* AddText(GameObject* g, const std::string& s, int size, Color c = Color(1, 1, 1, 1)) {
    auto* t = g->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(c);
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

struct Scene {
    std::unique_ptr<Engine> engine;
    std::vector<Transform*> walkers;
    std::vector<Text*> figures;
    Text* gold = nullptr;
    GameObject* listRow = nullptr;
    int frame = 0;
    int chunks = 0, uiWidgets = 0;

    void BuildWorld() {
        GameObject* cam = GameObject::Create("MapCamera");
        cam->SetTag(Camera::kMainCameraTag);
        cam->transform()->SetPosition(Vector3(0, -24, -10));
        auto* c = cam->AddComponent<Camera>();
        c->SetOrthographic(true);
        c->SetOrthographicSize(9.6f);
        const char* walkerSprites[] = {"Textures/Demo/ant", "Textures/Demo/coin"};
        for (int b = 0; b < 3; ++b) {
            const float bx = 200.0f * static_cast<float>(b) - 200.0f;
            GameObject* branch = GameObject::Create("Branch" + std::to_string(b));
            branch->transform()->SetPosition(Vector3(bx, 0, 0));
            // Soil strata, darker with depth.
            for (int s = 0; s < 6; ++s) {
                GameObject* band = GameObject::Create("Stratum", branch->transform());
                band->transform()->SetLocalPosition(Vector3(0, -5.0f - 10.0f * static_cast<float>(s), 2));
                auto* m = band->AddComponent<MeshRenderer>();
                m->SetSize(Vector3(60, 10, 0));
                const float k = 1.0f - 0.1f * static_cast<float>(s);
                m->SetColor(Color(0.72f * k, 0.52f * k, 0.31f * k, 1));
            }
            // The stone: 50 x 60 chunks, one world unit each.
            GameObject* model = GameObject::Create("DigModel", branch->transform());
            for (int row = 0; row < 60; ++row)
                for (int col = 0; col < 50; ++col) {
                    GameObject* chunk = GameObject::Create("Chunk", model->transform());
                    chunk->transform()->SetLocalPosition(
                        Vector3(-25.0f + static_cast<float>(col) + 0.5f, -static_cast<float>(row) - 0.5f, -5));
                    auto* s = chunk->AddComponent<SpriteRenderer>();
                    s->SetSprite("Textures/Demo/stone");
                    s->SetSize(Vector2(1.05f, 1.05f));
                    ++chunks;
                    // Dug tunnels and rooms: some chunks are gone.
                    if ((row % 12 == 4 && col > 5 && col < 45) || (col == 25 && row < 40)) chunk->SetActive(false);
                }
            for (int r = 0; r < 10; ++r) {
                GameObject* room = GameObject::Create("Room", branch->transform());
                room->transform()->SetLocalPosition(
                    Vector3(-16.0f + 8.0f * static_cast<float>(r % 5), -6.0f - 12.0f * static_cast<float>(r / 5), -4));
                auto* s = room->AddComponent<SpriteRenderer>();
                s->SetSprite("Textures/Demo/room");
                s->SetSize(Vector2(6, 4));
            }
            for (int w = 0; w < 100; ++w) {
                GameObject* walker = GameObject::Create("Walker", branch->transform());
                walker->transform()->SetLocalPosition(Vector3(-20.0f + static_cast<float>(w % 40),
                                                              -4.0f - 12.0f * static_cast<float>(w % 5), -6));
                auto* s = walker->AddComponent<SpriteRenderer>();
                s->SetSprite(walkerSprites[w % 2]);
                s->SetSize(Vector2(0.9f, 0.9f));
                s->SetSortingOrder(1);
                walkers.push_back(walker->transform());
            }
        }
    }

    void BuildFigures() {
        GameObject* root = RectTransform::Create("Figures");
        root->AddComponent<Canvas>();
        // Over the rooms of all three branches as the map camera maps them: a third on screen.
        for (int i = 0; i < 200; ++i) {
            const int branch = i % 3;
            const float x = 90.0f + 90.0f * static_cast<float>(i / 3 % 5) + 2000.0f * static_cast<float>(branch - 1);
            const float y = 100.0f + 62.0f * static_cast<float>(i / 15 % 13);
            GameObject* g = Box(root->transform(), "Figure", {0, 0}, {0, 0}, {x, y}, {120, 30});
            figures.push_back(AddText(g, std::to_string(1000 + i * 37) + ".5K", 20, Color(1, 0.82f, 0.37f, 1)));
            ++uiWidgets;
        }
    }

    // A button: sliced face and a label.
    void Button(Transform* parent, const char* label, Vector2 size) {
        GameObject* b = Box(parent, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        AddImage(b, "Textures/UI/button", true);
        GameObject* l = Box(b->transform(), "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        AddText(l, label, 30);
        uiWidgets += 2;
    }

    void BuildMainUi() {
        GameObject* root = RectTransform::Create("MainUI");
        root->AddComponent<Canvas>()->SetSortingOrder(10);
        root->AddComponent<CanvasScaler>();
        Transform* rt = root->transform();
        // Top bar: three currency cells, each sized to its figure.
        GameObject* top = Box(rt, "TopBar", {0, 1}, {1, 1}, {0, -70}, {0, 140});
        AddImage(top, "Textures/UI/panel", true);
        auto* row = top->AddComponent<HorizontalLayoutGroup>();
        row->spacing = 20;
        row->padding = {20, 20, 20, 20};
        row->childForceExpandWidth = false;
        ++uiWidgets;
        for (int c = 0; c < 3; ++c) {
            GameObject* cell = Box(top->transform(), "Currency", {0, 1}, {0, 1}, {0, 0}, {200, 100});
            AddImage(cell, "Textures/UI/button", true, Color(0.9f, 0.8f, 0.6f, 1));
            auto* h = cell->AddComponent<HorizontalLayoutGroup>();
            h->padding = {10, 20, 10, 10};
            h->spacing = 8;
            h->childForceExpandWidth = false;
            cell->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
            GameObject* icon = Box(cell->transform(), "Icon", {0, 0}, {0, 0}, {0, 0}, {80, 80});
            AddImage(icon, "Textures/Demo/coin", false);
            GameObject* value = Box(cell->transform(), "Value", {0, 0}, {0, 0}, {0, 0}, {100, 80});
            Text* t = AddText(value, "12.3K", 40);
            if (c == 0) gold = t;
            uiWidgets += 3;
        }
        // Side buttons.
        GameObject* side = Box(rt, "Side", {1, 0.5f}, {1, 0.5f}, {-110, 0}, {200, 900});
        auto* col = side->AddComponent<VerticalLayoutGroup>();
        col->spacing = 12;
        for (int i = 0; i < 8; ++i) Button(side->transform(), "Shop", {180, 100});
        // Bottom tabs: face, icon and label.
        GameObject* bottom = Box(rt, "Tabs", {0, 0}, {1, 0}, {0, 90}, {0, 180});
        AddImage(bottom, "Textures/UI/panel", true);
        bottom->AddComponent<HorizontalLayoutGroup>()->padding = {10, 10, 10, 10};
        ++uiWidgets;
        for (int i = 0; i < 5; ++i) {
            GameObject* tab = Box(bottom->transform(), "Tab", {0, 0}, {0, 0}, {0, 0}, {200, 160});
            AddImage(tab, "Textures/UI/button", true);
            GameObject* icon = Box(tab->transform(), "Icon", {0.5f, 1}, {0.5f, 1}, {0, -50}, {80, 80});
            AddImage(icon, "Textures/Demo/ant", false);
            GameObject* label = Box(tab->transform(), "Label", {0, 0}, {1, 0}, {0, 30}, {0, 50});
            AddText(label, "Colony", 28);
            uiWidgets += 3;
        }
        // A list of 40 rows in a masked window; the rows below the window are clipped away.
        GameObject* window = Box(rt, "ListWindow", {0.5f, 0.5f}, {0.5f, 0.5f}, {-80, 0}, {760, 1000});
        AddImage(window, "Textures/UI/panel", true);
        window->AddComponent<Mask>();
        ++uiWidgets;
        GameObject* content = Box(window->transform(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
        RT(content)->SetPivot({0.5f, 1});
        auto* list = content->AddComponent<VerticalLayoutGroup>();
        list->spacing = 8;
        list->padding = {16, 16, 16, 16};
        list->childForceExpandHeight = false;
        list->childControlHeight = false;
        content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 40; ++i) {
            GameObject* r = Box(content->transform(), "Row", {0, 1}, {0, 1}, {0, 0}, {700, 110});
            AddImage(r, "Textures/UI/button", true, Color(1, 0.95f, 0.86f, 1));
            GameObject* icon = Box(r->transform(), "Icon", {0, 0.5f}, {0, 0.5f}, {60, 0}, {90, 90});
            AddImage(icon, "Textures/Demo/room", false);
            GameObject* name = Box(r->transform(), "Name", {0, 0.5f}, {0, 0.5f}, {250, 20}, {260, 40});
            AddText(name, "Mushroom room " + std::to_string(i + 1), 26, Color(0.23f, 0.11f, 0.05f, 1));
            GameObject* value = Box(r->transform(), "Income", {0, 0.5f}, {0, 0.5f}, {250, -22}, {260, 40});
            AddText(value, std::to_string(12 * i + 5) + ".0K/s", 24, Color(0.23f, 0.11f, 0.05f, 1));
            Button(r->transform(), "Up", {130, 80});
            RT(r->transform()->GetChild(3)->gameObject())->SetAnchoredPosition({260, 0});
            uiWidgets += 4;
            if (i == 3) listRow = r;
        }
    }

    explicit Scene(int width, int height) {
        Debug::SetConsoleEnabled(false);
        engine = std::make_unique<Engine>();
        Screen::SetResolution(width, height);
        BuildWorld();
        BuildFigures();
        BuildMainUi();
        engine->Step(static_cast<float>(kFrameSeconds));
    }

    // What changes between two frames: everyone walks, two figures count up, and every tenth
    // frame the gold counter in the top bar changes (its cell resizes to the new figure).
    void Animate() {
        ++frame;
        const float t = static_cast<float>(frame) * 0.016f;
        for (size_t i = 0; i < walkers.size(); ++i) {
            const float phase = t + static_cast<float>(i) * 0.37f;
            const Vector3 p = walkers[i]->localPosition();
            walkers[i]->SetLocalPosition(Vector3(-20.0f + std::fmod(phase * 2.0f + static_cast<float>(i % 40), 40.0f),
                                                 p.y, p.z));
            walkers[i]->SetLocalEulerAngles(Vector3(0, 0, 8.0f * std::sin(phase * 9.0f)));
        }
        for (int k = 0; k < 2; ++k) {
            Text* f = figures[static_cast<size_t>((frame * 2 + k) % static_cast<int>(figures.size()))];
            f->SetText(std::to_string(1000 + frame) + ".5K");
        }
        if (frame % 10 == 0) gold->SetText(std::to_string(10 + frame / 10 % 990) + "." + std::to_string(frame % 10) + "K");
    }

    static void Gather(RenderFrame& frame) {
        WorldFrameGatherer::Gather(frame);
        UiFrameGatherer::Gather(frame);
    }
};

void BM_FullMapFrameDrawn(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    SdlWindow window;
    if (!benchsupport::OpenBenchWindow(state, window, state.range(0) == 1)) return;
    SdlRenderer renderer(window);
    Scene scene(renderer.width(), renderer.height());
    RenderFrame frame;
    for (int i = 0; i < 3; ++i) {  // warm the texture and glyph caches
        scene.Animate();
        frame.Clear();
        Scene::Gather(frame);
        renderer.Render(frame);
    }
    size_t drawn = 0;
    for (auto _ : state) {
        scene.Animate();
        frame.Clear();
        Scene::Gather(frame);
        renderer.Render(frame);
        drawn = frame.views.empty() ? 0 : frame.views[0].items.size();
    }
    state.counters["of_frame"] = FrameShare(state);
    state.counters["world_items"] = static_cast<double>(drawn);
    state.counters["chunks"] = scene.chunks;
    state.counters["ui_widgets"] = scene.uiWidgets;
}
// Arg 1: SDL's software renderer; arg 0: the default one.
BENCHMARK(BM_FullMapFrameDrawn)->Arg(1)->Arg(0)->ArgNames({"software"})->UseRealTime()->Unit(benchmark::kMillisecond);

// The frame's logic without drawing: animation, gathering, culling and sorting of the world
// and the UI, into the headless renderer.
void BM_FullMapFrameLogic(benchmark::State& state) {
    Scene scene(540, 960);
    NullRenderer renderer(540, 960);
    RenderFrame frame;
    for (auto _ : state) {
        scene.Animate();
        frame.Clear();
        Scene::Gather(frame);
        renderer.Render(frame);
    }
    state.counters["of_frame"] = FrameShare(state);
    state.counters["world_items"] = static_cast<double>(renderer.lastWorldItems());
    state.counters["ui_items"] = static_cast<double>(renderer.lastUiItems());
}
BENCHMARK(BM_FullMapFrameLogic)->Unit(benchmark::kMillisecond);

// The UI part of a frame (layout and gathering) when nothing in the UI changed (arg 0) and
// when a frame changes the gold counter and shows or hides a list row (arg 1).
void BM_FullMapUiFrame(benchmark::State& state) {
    Scene scene(540, 960);
    const bool dirty = state.range(0) == 1;
    RenderFrame frame;
    int n = 0;
    for (auto _ : state) {
        if (dirty) {
            ++n;
            scene.gold->SetText(std::to_string(n % 1000) + ".5K");
            scene.listRow->SetActive(n % 2 == 0);
        }
        frame.Clear();
        UiFrameGatherer::Gather(frame);
        benchmark::DoNotOptimize(frame.layers.data());
    }
    state.counters["of_frame"] = FrameShare(state);
}
BENCHMARK(BM_FullMapUiFrame)->Arg(0)->Arg(1)->ArgNames({"dirty"})->Unit(benchmark::kMicrosecond);

}  // namespace
