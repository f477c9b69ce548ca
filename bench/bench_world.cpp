#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/world/BezierPath.h"
#include "engine/world/BoxCollider.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Physics.h"
#include "engine/world/SphereCollider.h"

namespace {

using namespace TesselEngine;

// 2 000 colliders (boxes and spheres, some turned, on four layers) spread over a 100 x 50 area,
// like the chunks of several dig models.
void Populate(int count) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-50, 50), y(-25, 25), a(0, 90), s(0.3f, 1.2f);
    for (int i = 0; i < count; ++i) {
        GameObject* g = GameObject::Create("C" + std::to_string(i));
        g->SetLayer(8 + i % 4);
        g->transform()->SetPosition(Vector3(x(rng), y(rng), 0));
        g->transform()->SetEulerAngles(Vector3(0, 0, a(rng)));
        if (i % 5 == 0)
            g->AddComponent<SphereCollider>()->SetRadius(s(rng) * 0.5f);
        else
            g->AddComponent<BoxCollider>()->SetSize(Vector3(s(rng), s(rng), 1));
    }
}

std::vector<Ray> Rays(int n, bool shortRays) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-50, 50), y(-25, 25), d(-1, 1);
    std::vector<Ray> rays;
    for (int i = 0; i < n; ++i) {
        if (shortRays)
            rays.emplace_back(Vector3(x(rng), y(rng), 0), Vector3(d(rng), d(rng), 0));
        else
            rays.emplace_back(Vector3(x(rng), y(rng), -10), Vector3(0, 0, 1));
    }
    return rays;
}

// 1 000 rays per iteration: screen taps (along z through the whole scene) or the ants'
// short world rays (length 1 in the x-y plane) against one layer.
void BM_Raycast1000Against2000(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    Populate(2000);
    const bool shortRays = state.range(0) != 0;
    const auto rays = Rays(1000, shortRays);
    const LayerMask mask = shortRays ? LayerMask::Layer(8) : Physics::DefaultRaycastLayers();
    const float maxDist = shortRays ? 1.0f : Physics::kInfinity;
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Ray& r : rays) {
            RaycastHit h;
            if (Physics::Raycast(r, h, maxDist, mask)) ++hits;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    state.counters["rays/s"] =
        benchmark::Counter(1000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Raycast1000Against2000)->Arg(0)->Arg(1)->ArgNames({"short"})->Unit(benchmark::kMicrosecond);

// The same with one collider moved before every ray (an ant walking and feeling ahead):
// each query first re-checks which cached shapes are stale.
void BM_Raycast1000MovingCollider(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    Populate(2000);
    GameObject* mover = GameObject::Create("Mover");
    mover->AddComponent<BoxCollider>();
    const auto rays = Rays(1000, true);
    float t = 0;
    for (auto _ : state) {
        for (const Ray& r : rays) {
            t += 0.01f;
            mover->transform()->SetPosition(Vector3(t, 0, 0));
            RaycastHit h;
            benchmark::DoNotOptimize(Physics::Raycast(r, h, 1.0f, LayerMask::Layer(8)));
        }
    }
}
BENCHMARK(BM_Raycast1000MovingCollider)->Unit(benchmark::kMicrosecond);

BezierPath* MakePath(int segments) {
    GameObject* g = GameObject::Create("Path");
    auto* p = g->AddComponent<BezierPath>();
    std::vector<Vector3> anchors;
    for (int i = 0; i <= segments; ++i) anchors.emplace_back(static_cast<float>(i) * 3.0f, (i % 2) ? 2.0f : -2.0f, 0);
    p->SetAnchors(anchors);
    return p;
}

// Position and rotation at 1 000 distances along a 20-segment path (about 70 units).
void BM_PathSample1000(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    BezierPath* p = MakePath(20);
    const float len = p->length();
    for (auto _ : state) {
        Vector3 acc(0);
        for (int i = 0; i < 1000; ++i) {
            const float d = len * static_cast<float>(i) / 1000.0f;
            acc += p->GetPointAtDistance(d);
            acc += p->GetRotationAtDistance(d) * Vector3(0, 0, 1);
        }
        benchmark::DoNotOptimize(acc);
    }
    state.counters["samples"] = static_cast<double>(p->sampleCount());
    state.counters["length"] = len;
}
BENCHMARK(BM_PathSample1000)->Unit(benchmark::kMicrosecond);

// The nearest distance along the same path for 100 points (a linear scan of the table).
void BM_PathClosest100(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Engine engine;
    BezierPath* p = MakePath(20);
    for (auto _ : state) {
        float acc = 0;
        for (int i = 0; i < 100; ++i)
            acc += p->GetClosestDistanceAlongPath(Vector3(static_cast<float>(i) * 0.6f, 1, 0));
        benchmark::DoNotOptimize(acc);
    }
}
BENCHMARK(BM_PathClosest100)->Unit(benchmark::kMicrosecond);

}  // namespace
