#pragma once
// How a looping tween begins each further loop: from its start again, back and forth, or
// carrying on from where the previous loop ended.
namespace TesselEngine {

enum class LoopType : unsigned char { Restart, Yoyo, Incremental };

}  // namespace TesselEngine
