#pragma once
// Where content sits in a box: three rows (upper, middle, lower) by three columns.
namespace TesselEngine {

enum class TextAnchor : int {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

} // namespace TesselEngine
