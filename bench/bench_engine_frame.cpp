/*
 * Measures the engine's per-frame cost of updating many objects, using a behaviour whose update is
 * a single addition so that little of the time is its own work.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"

namespace {

class Spinner : public TesselEngine::Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
};

// One headless frame with 10 000 active objects, each with one updating behaviour.
void BM_EngineFrame10kObjects(benchmark::State& state) {
    TesselEngine::Debug::SetConsoleEnabled(false);
    TesselEngine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        TesselEngine::GameObject::Create("Obj" + std::to_string(i))->AddComponent<Spinner>();
    // Stepping once before the timed loop keeps this first-frame work out of the measurement; the
    // loop then repeats frames with the same 1/60 s step.
    engine.Step(1.0f / 60);  // runs the Start calls
    for (auto _ : state) engine.Step(1.0f / 60);
    state.counters["objects"] = static_cast<double>(engine.CountGameObjects());
}
BENCHMARK(BM_EngineFrame10kObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
