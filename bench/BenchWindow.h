#pragma once
// A hidden window for the drawn-frame benchmarks, with the hardware or the software renderer.
#include <benchmark/benchmark.h>

#include "engine/render/SdlWindow.h"

namespace benchsupport {

// Opens the window; false, and the benchmark skipped with the reason, when there is no display
// or the window cannot be opened.
inline bool OpenBenchWindow(benchmark::State& state, TesselEngine::SdlWindow& window, bool software) {
    const char* reason = nullptr;
    if (!TesselEngine::SdlWindow::DisplayNamed()) {
        reason = "no display; run under xvfb-run";
    } else {
        TesselEngine::SdlWindow::Options o;
        o.hidden = true;
        o.vsync = false;
        o.software = software;
        if (!window.Open(o)) reason = "window could not be opened";
    }
    if (!reason) return true;
    state.SkipWithError(reason);
    for (auto _ : state) {
    }
    return false;
}

}  // namespace benchsupport
