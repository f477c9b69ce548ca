// Layout and pointer hit testing of a 2 000-widget UI: 40 panels with grid layouts of 49
// images each, on one screen-space canvas.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace TesselEngine;

namespace {

// Owns the engine the widgets were built under, so a benchmark must keep this alive while it runs.
// The count is reported as a counter beside the timing.
struct Ui {
    std::unique_ptr<Engine> engine;
    int widgets = 0;
};

// Builds 40 panels of 1 + 49 images, which gives the 2 000 counted widgets; the canvas root is not
// counted. The engine is created before the first object.
Ui Build() {
    Debug::SetConsoleEnabled(false);
    Ui ui;
    ui.engine = std::make_unique<Engine>();
    GameObject* root = RectTransform::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    for (int p = 0; p < 40; ++p) {
        GameObject* panel = RectTransform::Create("Panel", root->transform());
        auto* rt = static_cast<RectTransform*>(panel->transform());
        rt->SetSizeDelta({260, 260});
        // Five panels to a row: p = 7 is column 2, row 1, at (0, -600). Panels are 260 wide but
        // 200 apart, so neighbours overlap and a point can lie in more than one.
        rt->SetAnchoredPosition({-400.0f + 200.0f * static_cast<float>(p % 5), -800.0f + 200.0f * static_cast<float>(p / 5)});
        panel->AddComponent<Image>();
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->cellSize = {34, 34};
        grid->spacing = {2, 2};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        // Seven columns need 7 * 34 + 6 * 2 = 250 units, which fits the 260 panel, and 49 cells
        // fill seven rows.
        grid->constraintCount = 7;
        ++ui.widgets;
        for (int i = 0; i < 49; ++i) {
            GameObject* cell = RectTransform::Create("Cell", panel->transform());
            cell->AddComponent<Image>();
            ++ui.widgets;
        }
    }
    return ui;
}

void BM_UiLayout(benchmark::State& state) {
    Ui ui = Build();
    for (auto _ : state) Canvas::ForceUpdateCanvases();
    state.counters["widgets"] = ui.widgets;
}
BENCHMARK(BM_UiLayout)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
    Ui ui = Build();
    // Lays the grids out once before timing, so the loop measures hit testing alone.
    Canvas::ForceUpdateCanvases();
    std::vector<RaycastResult> hits;
    float x = 0;
    for (auto _ : state) {
        // Sweeps 37, 74, ... 1110 and then back to 0, so successive queries meet different
        // widgets.
        x = x > 1080 ? 0 : x + 37;
        GraphicRaycaster::RaycastAll({x, 960}, hits, false);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["widgets"] = ui.widgets;
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutAndHitTest(benchmark::State& state) {
    Ui ui = Build();
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        GraphicRaycaster::RaycastAll({540, 960}, hits, false);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["widgets"] = ui.widgets;
}
BENCHMARK(BM_UiLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

} // namespace
