#pragma once
// Padding on the four sides of a box.
namespace TesselEngine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

} // namespace TesselEngine
