#pragma once
// What the special-ant groups need of the ant manager's worker ants: a special ant is a worker
// of its branch (the manager's worker list) while it lives. The ant manager implements this over
// its worker-ant machines; an ant is named by its object, which the groups hold weakly, so an ant
// the manager destroys for another reason (a resync, the move of the normal ants) is simply gone.
#include <string>

#include "data/tables/DataEnums.h"

namespace TesselEngine {
class GameObject;
}

namespace Nq::Game {

class ISpecialAntHost {
public:
    // How a special ant arrives (the worker machine's birth types).
    static constexpr int kBirthUFO = 2;
    static constexpr int kBirthCAR = 3;

    virtual ~ISpecialAntHost() = default;

    // A copy of the template under the manager's object, set up as a worker of the branch of
    // that kind and birth type and appended to the branch's worker list; none when it cannot be
    // made.
    virtual TesselEngine::GameObject* SpawnSpecialAnt(int branchId, const std::string& templatePath,
                                                      Data::AntType antType, int antBirthType) = 0;
    // When the branch has a dig job: gives the ant a stone and starts its work on it. False
    // when there is no job or no stone (the ant stays idle).
    virtual bool StartSpecialAntBuild(int branchId, TesselEngine::GameObject& ant) = 0;
    // A super ant makes digNum digs of digStoneNum chunks, then heads back by itself.
    virtual void SetSuperAntDigNum(TesselEngine::GameObject& ant, int digNum, int digStoneNum) = 0;
    // Stop work and head back to the birth point, after delivering a carried chunk.
    virtual void LeaveBegin(TesselEngine::GameObject& ant) = 0;
    // The ant stands idle at its birth point after leaving began.
    virtual bool IsArrivedBirthPos(TesselEngine::GameObject& ant) = 0;
    // Board the vehicle.
    virtual void CanLeave(TesselEngine::GameObject& ant) = 0;
    // Off the branch's worker list and destroyed at once.
    virtual void RemoveSpecialAnt(int branchId, TesselEngine::GameObject& ant) = 0;
};

}  // namespace Nq::Game
