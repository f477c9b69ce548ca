#pragma once
// The kinds of timed buffers a branch shows in the boost bar.
#include <cstdint>

enum class BufferType : std::int32_t { BT_WaiterEffect = 0 };
