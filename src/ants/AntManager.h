#pragma once
// Stand-in until the ant manager lands: takes part in the game scene's life-cycle and does nothing
// else. The real AntManager replaces this file.
#include "core/app/SingletonOfMono.h"
#include "world/IManager.h"

namespace Nq::Game {

class AntManager : public SingletonOfMono<AntManager>, public Nq::Game::IManager {
public:
    // Set by a tap on the map: the shown branch's ants run fast at the next check.
    bool isAddSpeed = false;

    void Init(int mapId, int branchId) override {
        m_CurMapId = mapId;
        m_CurBranchId = branchId;
    }
};
}  // namespace Nq::Game
