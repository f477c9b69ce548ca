#pragma once
// Stand-in until the dig and build manager lands: takes part in the game scene's life-cycle and does nothing
// else. The real BuildManager replaces this file.
#include "core/app/SingletonOfMono.h"
#include "world/IManager.h"

namespace Nq::Game {

class BuildManager : public SingletonOfMono<BuildManager>, public Nq::Game::IManager {
public:
    void Init(int mapId, int branchId) override {
        m_CurMapId = mapId;
        m_CurBranchId = branchId;
    }
};
}  // namespace Nq::Game
