#pragma once
// A vehicle's turn along its path as the side view shows it: a path's own rotation looks along
// the path in 3-D, which would stand a flat vehicle sprite on its edge or on its head. The
// vehicle instead keeps upright, faces the way it goes (left or right) and tilts with the slope.
#include <cmath>

#include "engine/base/Math3D.h"

namespace Nq::Game {

inline TesselEngine::Quaternion VehicleFacing(const TesselEngine::Vector3& direction) {
    using TesselEngine::Math3D;
    using TesselEngine::Vector3;
    const float dx = direction.x, dy = direction.y;
    if (std::abs(dx) < 1e-6f && std::abs(dy) < 1e-6f) return Math3D::Identity();
    const float tilt = std::atan2(dy, std::abs(dx)) * 57.29578f;
    const TesselEngine::Quaternion roll = Math3D::AngleAxis(tilt, Vector3(0.0f, 0.0f, 1.0f));
    return dx < 0.0f ? Math3D::AngleAxis(180.0f, Vector3(0.0f, 1.0f, 0.0f)) * roll : roll;
}

}  // namespace Nq::Game
