#pragma once
// Names one routine started on a RoutineScheduler. A plain value: it stays valid to
// ask about (IsRunning, Stop) after the routine ended, and it can be awaited by another
// routine until that one ends.
#include <cstdint>

namespace TesselEngine {

struct RoutineHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace TesselEngine
