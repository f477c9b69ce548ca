#pragma once
// The scheduler's record of one started routine: who owns it, where it is suspended and
// on what. Awaitables reach the scheduler through it.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/LifeToken.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace TesselEngine {

class RoutineScheduler;

struct RoutineTask {
    std::uint64_t id = 0;
    const void* owner = nullptr;
    LifeWatch life;
    std::string name;
    RoutineScheduler* scheduler = nullptr;

    Routine root;                  // owns the outermost frame (and through it, sub-routines)
    std::coroutine_handle<> leaf;  // innermost suspended frame: the one to resume

    RoutineWait wait = RoutineWait::None;
    float until = 0.f;
    std::function<bool()> predicate;
    RoutineHandle awaited;
    std::uint64_t serial = 0;  // suspension order, so a pass serves only earlier waits
    std::uint64_t frame = 0;   // frame of the suspension

    bool running = false;
    bool finished = false;
};

}  // namespace TesselEngine
