#pragma once
// Lets a routine wait for a tween: `co_await WaitForCompletion(tween);` continues in the
// routine phase of the first frame after the tween finished or was killed.
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace TesselEngine {

inline WaitUntil WaitForCompletion(const Tween& tween) {
    return WaitUntil{[tween] { return !tween.IsActive(); }};
}

}  // namespace TesselEngine
