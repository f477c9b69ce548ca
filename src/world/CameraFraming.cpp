#include "world/CameraFraming.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"

namespace Nq::Game::CameraFraming {

std::optional<float> GroundY(int branchId) {
    MapManager* map = MapManager::Instance();
    TesselEngine::Transform* start = map ? map->GetNormalAntStartPos(branchId) : nullptr;
    if (!start) return std::nullopt;
    return start->position().y;
}

TesselEngine::Vector3 UndergroundView(const MapCameraControl& cam, TesselEngine::Vector3 target, float size) {
    TesselEngine::Vector3 at = target;
    // The view spans `size` above and below its centre: its top may reach kMaxSkyShare of the
    // full height (2 x size) above the ground.
    if (const auto ground = GroundY(cam.curBranchId()))
        at.y = std::min(at.y, *ground + (2.0f * kMaxSkyShare - 1.0f) * size);
    return at;
}

}  // namespace Nq::Game::CameraFraming
