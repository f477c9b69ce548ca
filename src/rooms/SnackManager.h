#pragma once
// Stand-in until the snack-stand manager lands: takes part in the game scene's life-cycle and does nothing
// else. The real SnackManager replaces this file.
#include "core/app/SingletonOfMono.h"
#include "world/IManager.h"

namespace Nq::Game {

class SnackManager : public SingletonOfMono<SnackManager>, public Nq::Game::IManager {
public:
    void Init(int mapId, int branchId) override {
        m_CurMapId = mapId;
        m_CurBranchId = branchId;
    }
    // Takes the new branch without the map-is-new flag.
    void UnlockNewBranch(int mapId, int branchId) {
        (void)mapId;
        (void)branchId;
    }
    void UnlockNewBranch(int mapId, int branchId, bool isNewMap) override {
        (void)isNewMap;
        UnlockNewBranch(mapId, branchId);
    }
};
}  // namespace Nq::Game
