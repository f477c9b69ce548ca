#pragma once
// The points of a frame where other systems (input, routines, tweens, renderer) hook in.
// A frame runs: Input -> fixed steps (FixedUpdate, then AfterFixedStep, per step) -> pending
// Start calls and Update -> Routines -> Tweens -> LateUpdate -> Render -> EndOfFrame ->
// deferred destroys -> scene loads.
namespace TesselEngine {

enum class FramePhase : int { Input = 0, AfterFixedStep, Routines, Tweens, Render, EndOfFrame, Count };

}  // namespace TesselEngine
