#pragma once
// Marks the road model of a room in a branch model. The game places and finds rooms through
// MapInfo alone; the marker only tells its id and where it is.
#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"

namespace Nq::Game::Data {

class RoadModelInfo : public TesselEngine::Behaviour {
public:
    int RoadId = 0;

    TesselEngine::Vector3 RoadPos() const;
    float RoadPosX() const { return RoadPos().x; }
    float RoadPosY() const { return RoadPos().y; }
    float RoadPosZ() const { return RoadPos().z; }

    // {"RoadId": n}
    void ReadProperties(const nlohmann::json& props) override;
};

}  // namespace Nq::Game::Data
