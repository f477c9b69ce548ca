/*
 * Forwards the static clock queries to whichever engine is current, looking it up afresh on each
 * call and keeping no state here. The setters do nothing without an engine, so a scale or step set
 * that early is dropped, not applied later.
 */
#include "engine/loop/Time.h"

#include "engine/loop/Engine.h"

namespace TesselEngine {

float Time::time() {
    // Narrowing comes last. A float has 24 significant bits, so from 16384 seconds (about 4.5
    // hours) neighbouring values lie about 2 ms apart; long-running measurements need
    // timeAsDouble().
    return static_cast<float>(timeAsDouble());
}

double Time::timeAsDouble() {
    Engine* e = Engine::Current();
    if (!e) return 0.0;
    return e->inFixedStep() ? e->fixedTime() : e->time();
}

float Time::deltaTime() {
    Engine* e = Engine::Current();
    if (!e) return 0.0f;
    // Same test as in timeAsDouble(), so the time and the step always come from the same clock.
    return e->inFixedStep() ? e->fixedDeltaTime() : e->deltaTime();
}

float Time::unscaledTime() {
    Engine* e = Engine::Current();
    return e ? static_cast<float>(e->unscaledTime()) : 0.0f;
}

float Time::unscaledDeltaTime() {
    Engine* e = Engine::Current();
    return e ? e->unscaledDeltaTime() : 0.0f;
}

float Time::fixedTime() {
    Engine* e = Engine::Current();
    return e ? static_cast<float>(e->fixedTime()) : 0.0f;
}

float Time::fixedDeltaTime() {
    Engine* e = Engine::Current();
    return e ? e->fixedDeltaTime() : 0.0f;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (Engine* e = Engine::Current()) e->SetFixedDeltaTime(seconds);
}

float Time::timeScale() {
    Engine* e = Engine::Current();
    return e ? e->timeScale() : 0.0f;
}

void Time::SetTimeScale(float scale) {
    if (Engine* e = Engine::Current()) e->SetTimeScale(scale);
}

std::int64_t Time::frameCount() {
    Engine* e = Engine::Current();
    return e ? e->frameCount() : 0;
}

float Time::realtimeSinceStartup() {
    Engine* e = Engine::Current();
    return e ? static_cast<float>(e->realtimeSinceStartup()) : 0.0f;
}

bool Time::inFixedTimeStep() {
    Engine* e = Engine::Current();
    return e && e->inFixedStep();
}

}  // namespace TesselEngine
