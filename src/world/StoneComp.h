#pragma once
// One stone chunk handed to a worker ant: which chunk of which dig model, where the ant digs,
// the skill it needs and how many digs it takes. The dig manager sets the path afterwards.
#include <memory>

#include "data/tables/AntSkillType.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "world/StoneType.h"

namespace TesselEngine {
class BezierPath;
}

namespace Nq::Game {

class StoneComp {
public:
    int StoneId = 0;
    int CompIndex = 0;
    TesselEngine::Vector3 StonePos{0.0f};
    Nq::Game::StoneType StoneType = Nq::Game::StoneType::RoadStone;
    Nq::Game::Data::AntSkillType NeedSkillType = Nq::Game::Data::AntSkillType::AntSkillType_PT;
    int MaxDigCount = 0;
    int CurDigCount = 0;
    bool IsDigOver = false;
    // The path the ant walks to the stone, held weakly: it belongs to a branch or dig model,
    // which may go before the stone does. Null until the dig manager sets it.
    TesselEngine::ObjectRef<TesselEngine::BezierPath> DigPath;

    StoneComp(int stoneId, int compIndex, TesselEngine::Vector3 stonePos, Nq::Game::StoneType stoneType,
              Nq::Game::Data::AntSkillType needSkillType, int maxDigCoun);
};

// Stones are shared between the dig manager's list and the ants that dig them; a stone is
// known by its identity.
using StoneCompPtr = std::shared_ptr<StoneComp>;

}  // namespace Nq::Game
