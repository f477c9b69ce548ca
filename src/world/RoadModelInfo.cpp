/*
 * Reads the marker's id from its properties and takes its position from the transform, or the zero
 * vector when it has none.
 */
#include "world/RoadModelInfo.h"

#include "engine/object/JsonProps.h"
#include "engine/object/Transform.h"

namespace Nq::Game::Data {

TesselEngine::Vector3 RoadModelInfo::RoadPos() const {
    return transform() ? transform()->position() : TesselEngine::Vector3(0.0f);
}

void RoadModelInfo::ReadProperties(const nlohmann::json& props) {
    TesselEngine::Behaviour::ReadProperties(props);
    TesselEngine::JsonProps::Read(props, "RoadId", RoadId);
}

}  // namespace Nq::Game::Data
