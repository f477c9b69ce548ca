#pragma once
// A fixed showcase picture built from plain draw data: a slice of the colony seen by a world
// camera, and a canvas with a resource bar, the title in Chinese and English, a progress
// ring and a button. The program shows it in the window until the game's own scenes draw,
// and the render test and benchmark use it as a known picture.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"

namespace TesselEngine {

class RenderDemo {
public:
    // Places, in screen pixels (origin bottom-left), for checks against a screenshot.
    struct Marks {
        glm::vec4 titleRect;    // the Chinese title's text rectangle
        glm::vec4 titleColor;
        glm::vec2 antCenter;    // centre of the ant sprite
        glm::vec4 buttonRect;
    };

    // The picture for a screen of w x h pixels; `time` (seconds) animates the ring and the ant.
    static RenderFrame Build(int width, int height, float time, Marks* marks = nullptr);
    // The scale from the 1080 x 1920 reference layout (match height, as the canvas scaler).
    static float Scale(int width, int height);
};

} // namespace TesselEngine
