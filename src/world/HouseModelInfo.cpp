/*
 * Reads a room's id from the component's properties and reports where its transform stands, or the
 * world origin while there is no transform.
 */
#include "world/HouseModelInfo.h"

#include "engine/object/JsonProps.h"
#include "engine/object/Transform.h"

namespace Nq::Game::Data {

TesselEngine::Vector3 HouseModelInfo::HousePos() const {
    return transform() ? transform()->position() : TesselEngine::Vector3(0.0f);
}

void HouseModelInfo::ReadProperties(const nlohmann::json& props) {
    TesselEngine::Behaviour::ReadProperties(props);
    TesselEngine::JsonProps::Read(props, "HouseId", HouseId);
}

}  // namespace Nq::Game::Data
