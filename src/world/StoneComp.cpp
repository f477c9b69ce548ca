/*
 * Builds a stone from the values given; dig count, finished flag and path keep their defaults
 * until they are set later.
 */
#include "world/StoneComp.h"

namespace Nq::Game {

StoneComp::StoneComp(int stoneId, int compIndex, TesselEngine::Vector3 stonePos, Nq::Game::StoneType stoneType,
                     Nq::Game::Data::AntSkillType needSkillType, int maxDigCoun)
    : StoneId(stoneId),
      CompIndex(compIndex),
      StonePos(stonePos),
      StoneType(stoneType),
      NeedSkillType(needSkillType),
      MaxDigCount(maxDigCoun) {}

}  // namespace Nq::Game
