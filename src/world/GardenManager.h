#pragma once
// Stand-in until the garden lands: takes part in the game scene's life-cycle and does nothing
// else. The real GardenManager replaces this file.
#include "core/app/SingletonOfMono.h"
#include "world/IManager.h"

namespace Nq::Game {

class GardenManager : public SingletonOfMono<GardenManager>, public Nq::Game::IManager {
public:
    void Init(int mapId, int branchId) override {
        m_CurMapId = mapId;
        m_CurBranchId = branchId;
    }
};
}  // namespace Nq::Game
