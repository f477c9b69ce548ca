// One full frame through the SDL renderer: 500 world sprites and a 300-widget UI (panels,
// sliced buttons, fill rings and text labels), in a hidden 540 x 960 window with the software
// renderer and with the default one. Needs a display (run under xvfb-run); without one it reports a skip.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "BenchWindow.h"
#include "engine/base/Debug.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"

using namespace TesselEngine;

namespace {

RenderFrame BuildFrame(int w, int h) {
    RenderFrame f;
    RenderFrame::View v;
    v.orthographicSize = 9.6f;
    v.clear = true;
    v.background = {0.35f, 0.23f, 0.14f, 1};
    const char* sprites[] = {"Demo/ant", "Demo/stone", "Demo/coin", "Demo/room"};
    for (int i = 0; i < 500; ++i) {
        RenderFrame::WorldItem it;
        it.shape = RenderFrame::Shape::Sprite;
        it.sprite = sprites[i % 4];
        it.position = {-5.0f + static_cast<float>(i % 25) * 0.42f, -9.0f + static_cast<float>(i / 25) * 0.9f,
                       static_cast<float>(i % 7)};
        it.size = {0.8f, 0.8f};
        it.rotation = static_cast<float>(i * 13 % 360);
        it.sortingOrder = i % 3;
        v.items.push_back(it);
    }
    f.views.push_back(v);
    RenderFrame::Layer ui;
    for (int i = 0; i < 300; ++i) {
        RenderFrame::UiItem it;
        const float x = static_cast<float>((i % 10) * (w / 10)), y = static_cast<float>((i / 10) * (h / 30));
        it.rect = {x, y, static_cast<float>(w / 10 - 4), static_cast<float>(h / 30 - 4)};
        switch (i % 4) {
            case 0:
                it.sprite = "UI/panel";
                it.sliceBorder = glm::vec4(30);
                it.sliceScale = 0.3f;
                break;
            case 1:
                it.sprite = "UI/button";
                it.sliceBorder = glm::vec4(32);
                it.sliceScale = 0.3f;
                break;
            case 2: {
                it.usePolygon = true;
                const glm::vec2 c{x + it.rect.z / 2, y + it.rect.w / 2};
                it.polygon.push_back(c);
                for (int k = 0; k <= 24; ++k) {
                    const float a = 6.2831853f * 0.7f * static_cast<float>(k) / 24.0f;
                    it.polygon.push_back({c.x + 12 * std::cos(a), c.y + 12 * std::sin(a)});
                }
                it.color = {0.94f, 0.7f, 0.16f, 1};
                break;
            }
            default:
                it.kind = RenderFrame::UiItem::Kind::Text;
                it.spans = {{"Gold " + std::to_string(i * 37), {1, 1, 1, 1}, 14, true},
                            {" 金币", {1, 0.8f, 0.3f, 1}, 14, false}};
                it.align = RenderFrame::Align::MiddleCenter;
                break;
        }
        ui.items.push_back(it);
    }
    f.layers.push_back(ui);
    return f;
}

void BM_RenderFullFrame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    SdlWindow window;
    if (!benchsupport::OpenBenchWindow(state, window, state.range(0) == 1)) return;
    SdlRenderer renderer(window);
    const RenderFrame frame = BuildFrame(renderer.width(), renderer.height());
    renderer.Render(frame);  // warm the texture and glyph caches
    for (auto _ : state) renderer.Render(frame);
    state.counters["world_sprites"] = 500;
    state.counters["ui_widgets"] = 300;
}
// Arg 1: SDL's software renderer; arg 0: the default (accelerated if any, e.g. GL under Xvfb).
BENCHMARK(BM_RenderFullFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
