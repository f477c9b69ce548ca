#pragma once
// A stand-in for the engine's frame loop: steps the clocks by hand and calls the
// scheduler's hooks in frame order, logging each phase so tests can check ordering.
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/RoutineScheduler.h"

struct SteppedFrameLoop {
    TesselEngine::RoutineScheduler scheduler;
    float gameTime = 0.f;
    float realTime = 0.f;
    bool frozen = false;  // game time stands still (suspended), real time goes on
    int frame = 0;
    std::string phase = "idle";  // which hook of the frame is running
    std::vector<std::string> log;
    std::function<void()> onUpdate;

    void Note(const std::string& s) { log.push_back(std::to_string(frame) + ":" + s); }
    std::string Where() const { return std::to_string(frame) + ":" + phase; }

    void Frame(float dt = 0.25f, int fixedSteps = 1) {
        ++frame;
        if (!frozen) gameTime += dt;
        realTime += dt;
        scheduler.BeginFrame(gameTime, realTime);
        phase = "fixed";
        for (int i = 0; i < fixedSteps; ++i) scheduler.OnFixedStep();
        phase = "update";
        if (onUpdate) onUpdate();
        phase = "routines";
        scheduler.OnFrame(gameTime, realTime);
        phase = "end";
        scheduler.OnEndOfFrame();
        phase = "idle";
    }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
};
