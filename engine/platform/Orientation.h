#pragma once
// Rotations built from directions, in the engine's frame (forward +z, up +y, right +x).
#include "engine/base/Math3D.h"

namespace TesselEngine {

class Orientation {
public:
    // The rotation whose forward is `forward` and whose up is as close to `up` as possible.
    // A zero forward gives identity; an up parallel to forward is replaced by world up (or,
    // when forward is vertical, by world -z).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
    // The shortest rotation turning direction `from` into `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
};

}  // namespace TesselEngine
