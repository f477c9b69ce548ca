#pragma once
// One finger on the screen as the game reads it for the current frame.
#include <glm/vec2.hpp>

namespace TesselEngine {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = -1;
    // Screen pixels with the origin at the BOTTOM-LEFT corner and y growing upwards, the
    // same frame the cameras' screen points use. Window backends flip their top-left y.
    glm::vec2 position{0.0f, 0.0f};
    // Movement since the previous frame (zero in the Began frame).
    glm::vec2 deltaPosition{0.0f, 0.0f};
    TouchPhase phase = TouchPhase::Canceled;
    // 1 for a single tap, 2 when this touch began soon after and near a previous short tap, ...
    int tapCount = 0;
};

} // namespace TesselEngine
