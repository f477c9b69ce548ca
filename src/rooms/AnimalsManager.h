#pragma once
// Stand-in until the customer manager lands: takes part in the game scene's life-cycle and does nothing
// else. The real AnimalsManager replaces this file.
#include "core/app/SingletonOfMono.h"
#include "world/IManager.h"

namespace Nq::Game {

class AnimalsManager : public SingletonOfMono<AnimalsManager>, public Nq::Game::IManager {
public:
    void Init(int mapId, int branchId) override {
        m_CurMapId = mapId;
        m_CurBranchId = branchId;
    }
};
}  // namespace Nq::Game
