#pragma once
// Where a scripted move of the map camera looks. Hiring, the first room's confirm, visitors, the
// tutorial's close-ups and the introductions of a stand, a waiter or a wealthy guest each show a
// point of the world; the camera goes over that point, lowered where needed so that at most
// kMaxSkyShare of the view lies above the shown branch's ground line (the line the ants walk on),
// and the colony fills the rest. The point stays inside the view as long as it is not higher
// above the ground than the view leaves room for.
#include <optional>

#include "engine/base/Math3D.h"

namespace Nq::Game {

class MapCameraControl;

namespace CameraFraming {

inline constexpr float kMaxSkyShare = 0.3f;

// The ground line (world y) of a branch of the shown map, or nullopt when it has no ant start point.
std::optional<float> GroundY(int branchId);
// The camera point for showing `target` at the zoom `size` on the camera's branch.
TesselEngine::Vector3 UndergroundView(const MapCameraControl& cam, TesselEngine::Vector3 target, float size);

}  // namespace CameraFraming
}  // namespace Nq::Game
