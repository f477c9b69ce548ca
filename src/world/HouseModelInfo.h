#pragma once
// Marks the house model of a room in a branch model. The game places and finds rooms through
// MapInfo alone; the marker only tells its id and where it is.
#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"

namespace Nq::Game::Data {

class HouseModelInfo : public TesselEngine::Behaviour {
public:
    int HouseId = 0;

    TesselEngine::Vector3 HousePos() const;
    float HousePosX() const { return HousePos().x; }
    float HousePosY() const { return HousePos().y; }
    float HousePosZ() const { return HousePos().z; }

    // {"HouseId": n}
    void ReadProperties(const nlohmann::json& props) override;
};

}  // namespace Nq::Game::Data
