// The UI framework within a frame: showing and closing a large window (400 widgets: a grid of
// item cells with an icon, a label and a button each) through the UI manager, a frame in which
// every effect of the game plays at once, and an idle frame of the same UI for the ratio.
// "budget" is the share of a 60 Hz frame (16.7 ms) one iteration takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/res/GameObjectPool.h"
#include "data/persist/DataManager.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiFrameGatherer.h"
#include "engine/render/WorldFrameGatherer.h"
#include "uikit/effect/AnimPlayManager.h"
#include "uikit/load/UIStartup.h"
#include "uikit/view/UIManager.h"

using namespace TesselEngine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetSeconds = 1.0 / 60.0;

nlohmann::json LargeView(bool animated) {
    using nlohmann::json;
    json cells = json::array();
    for (int i = 0; i < 100; ++i) {
        const float x = -400.0f + 90.0f * static_cast<float>(i % 10);
        const float y = 500.0f - 110.0f * static_cast<float>(i / 10);
        cells.push_back(
            {{"name", "Cell_" + std::to_string(i)},
             {"transform", {{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {84, 104}}}},
             {"components",
              json::array({{{"type", "Image"}, {"sprite", "Textures/UI/ui_panel"}, {"imageType", "Sliced"}}})},
             {"children",
              json::array({
                  {{"name", "Icon"},
                   {"transform", {{"type", "RectTransform"}, {"sizeDelta", {60, 60}}}},
                   {"components", json::array({{{"type", "Image"}, {"sprite", "Textures/UI/icon_gold"}}})}},
                  {{"name", "Label"},
                   {"transform", {{"type", "RectTransform"}, {"anchoredPosition", {0, -40}}, {"sizeDelta", {80, 24}}}},
                   {"components", json::array({{{"type", "Text"}, {"text", "12.5K"}, {"fontSize", 20}}})}},
                  {{"name", "Buy"},
                   {"transform", {{"type", "RectTransform"}, {"anchoredPosition", {0, 40}}, {"sizeDelta", {70, 20}}}},
                   {"components", json::array({{{"type", "Image"}, {"sprite", "Textures/UI/ui_btn_green"}},
                                               {{"type", "NQButton"}}})}},
              })}});
    }
    return {{"name", "LargeView"},
            {"active", false},
            {"transform", {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}}},
            {"components", json::array({{{"type", "ViewClass"},
                                         {"UILayer", "UILT_DialogView"},
                                         {"UIAnim", animated ? "UIAT_Center" : "UIAT_None"},
                                         {"UIAnimGo", "Panel"}}})},
            {"children",
             json::array(
                 {{{"name", "Panel"},
                   {"transform", {{"type", "RectTransform"}, {"sizeDelta", {1000, 1300}}}},
                   {"components",
                    json::array({{{"type", "Image"}, {"sprite", "Textures/UI/ui_panel"}, {"imageType", "Sliced"}}})},
                   {"children", cells}}})}};
}

// An engine with the UI root of the packaged assets; save stores in a scratch folder.
struct Scene {
    Scene() {
        Debug::SetConsoleEnabled(false);
        Screen::SetResolution(1080, 1920);
        scratch = std::filesystem::temp_directory_path() / ("tw-bench-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch);
        Nq::Game::Data::DataManager::Instance().SetPersistentDataPath(scratch.string());
        UIStartup::RegisterComponents();
        engine = std::make_unique<Engine>();
        if (GameObject* root = Object::Instantiate("UI/UIRoot")) root->SetName("UIRoot");
        engine->Step(kFrame);
    }
    ~Scene() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }
    // The frame as the window would draw it: the UI laid out and gathered.
    void Frame() {
        engine->Step(kFrame);
        RenderFrame frame;
        WorldFrameGatherer::Gather(frame);
        UiFrameGatherer::Gather(frame);
        benchmark::DoNotOptimize(frame.layers.size());
    }
    std::filesystem::path scratch;
    std::unique_ptr<Engine> engine;
};

void Budget(benchmark::State& state, double seconds) {
    state.counters["budget"] = benchmark::Counter(seconds / kBudgetSeconds / static_cast<double>(state.iterations()));
}

void BM_UiIdleFrame(benchmark::State& state) {
    Scene s;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.Frame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    Budget(state, total);
}
BENCHMARK(BM_UiIdleFrame)->Unit(benchmark::kMicrosecond);

// Show, one frame, close, one frame (no animation: the view is hidden in the second frame).
void BM_ShowAndCloseLargeView(benchmark::State& state) {
    Scene s;
    GameObject* view = Object::Instantiate(Template::FromJson("UI/Bench/LargeView", LargeView(false)));
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        UIManager::Instance()->ShowView(view);
        s.Frame();
        UIManager::Instance()->CloseView(view);
        s.Frame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // Two frames per iteration.
    Budget(state, total / 2.0);
    state.counters["widgets"] = 401;
}
BENCHMARK(BM_ShowAndCloseLargeView)->Unit(benchmark::kMicrosecond);

// A frame in the middle of the large window's enter animation (it scales every widget).
void BM_LargeViewEnteringFrame(benchmark::State& state) {
    Scene s;
    GameObject* view = Object::Instantiate(Template::FromJson("UI/Bench/LargeView", LargeView(true)));
    UIManager::Instance()->ShowView(view);
    int frames = 0;
    double total = 0;
    for (auto _ : state) {
        if (++frames % 40 == 0) UIManager::Instance()->ShowView(view);  // enter again before it settles
        const auto t0 = std::chrono::steady_clock::now();
        s.Frame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    Budget(state, total);
}
BENCHMARK(BM_LargeViewEnteringFrame)->Unit(benchmark::kMicrosecond);

// Every effect at once: the four flights, confetti, the gold text and all twelve fixed effects,
// started again as they end.
void BM_FrameWithEveryEffect(benchmark::State& state) {
    Scene s;
    AnimPlayManager* fx = AnimPlayManager::Instance();
    const char* fixed[] = {"LihuaEffect",     "ClearDustEffect", "DigGoldEffect",        "AppearDiamondEffect",
                           "GoldUpEffect",    "AntBirstGlowEff", "ShowGardenItemEffect", "WaiterAntAppearEff",
                           "DigTuKuaiEffect", "DigStoneEffect",  "DigOnceMuKuaiEffect",  "DigMuKuaiEffect"};
    const std::vector<Vector3> diamonds{{100, 100, 0}, {300, 200, 0}, {500, 150, 0}, {700, 120, 0}};
    auto startAll = [&] {
        fx->DoGoldFlyAnim({200, 300, 0}, {900, 1800, 0}, 1.0f, nullptr);
        fx->DoDiamondFlyAnim(diamonds, {600, 1800, 0}, 1.0f, nullptr);
        fx->DoOpenTreasureAnim({540, 900, 0}, {900, 1800, 0}, 3.0f, nullptr);
        fx->DoPaperAnim(900.0f, 3.0f, nullptr);
        fx->DoBookFlyAnim({300, 500, 0}, {800, 100, 0}, 3, 1.0f, nullptr);
        fx->ShowGoldTxtUpEffAnim(NQ::Core::Num::IdleNum(1500000), {1, 2, 0}, 1.5f, nullptr);
        for (const char* name : fixed) fx->DoFixedPosEffAnim("Prefab/Effect", name, Vector3(0.0f), 1.5f, nullptr);
    };
    startAll();
    int frames = 0;
    double total = 0;
    for (auto _ : state) {
        if (++frames % 90 == 0) startAll();
        const auto t0 = std::chrono::steady_clock::now();
        s.Frame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    Budget(state, total);
    state.counters["playing"] = fx->PlayingCount();
}
BENCHMARK(BM_FrameWithEveryEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
