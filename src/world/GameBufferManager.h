#pragma once
// Stand-in until the timed-boost bar lands: takes part in the game scene's life-cycle and does nothing
// else. The real GameBufferManager replaces this file.
#include "core/app/SingletonOfMono.h"
#include "world/IManager.h"

class GameBufferManager : public SingletonOfMono<GameBufferManager>, public Nq::Game::IManager {
public:
    void Init(int mapId, int branchId) override {
        m_CurMapId = mapId;
        m_CurBranchId = branchId;
    }
};
