#pragma once
// Stand-in until the random events lands: takes part in the game scene's life-cycle and does nothing
// else. The real RandomEventManager replaces this file.
#include "core/app/SingletonOfMono.h"
#include "world/IManager.h"

class RandomEventManager : public SingletonOfMono<RandomEventManager>, public Nq::Game::IManager {
public:
    void Init(int mapId, int branchId) override {
        m_CurMapId = mapId;
        m_CurBranchId = branchId;
    }
};
