#pragma once
// One timed buffer of a branch: shown in the boost bar from its begin time, removed at its end
// time. The buffer id names it within its branch and is also the name of its icon.
#include <any>
#include <cstdint>

#include "world/buffer/BufferType.h"

class GameBufferInfo {
public:
    int MapId = 0;
    int BranchId = 0;
    int BufferId = 0;
    ::BufferType BufferType = ::BufferType::BT_WaiterEffect;
    // Detail of the kind (for a waiter buffer: the waiter ant type).
    std::any Subtype;
    std::int64_t BeginTime = 0;
    std::int64_t EndTime = 0;
    // The icon has been shown; set once, never cleared.
    bool IsShow = false;

    GameBufferInfo() = default;
    GameBufferInfo(int mapId, int branchId, int bufferId, ::BufferType bufferType, std::int64_t beginTime,
                   std::int64_t endTime, std::any subtype)
        : MapId(mapId),
          BranchId(branchId),
          BufferId(bufferId),
          BufferType(bufferType),
          Subtype(std::move(subtype)),
          BeginTime(beginTime),
          EndTime(endTime) {}
};
