#pragma once
// Ends the timed boosts of every opened branch: once a second it walks all maps' opened
// branches, ends each boost whose time is up (auto collect: whose count is used up), posts
// one message per ended boost and marks the time store when anything changed. On the branch
// on show it also does the work of the working boosts (and of the permanent ones bought in
// the shop): collecting rent and clearing dust. It also runs delayed actions that wait until
// the screen is quiet.
#include <functional>
#include <memory>

#include "core/app/SingletonOfMono.h"
#include "engine/routine/Routine.h"
#include "world/IManager.h"

namespace Nq::Game::Data {
class UserBranchTimeInfo;
class UserInfo;
}  // namespace Nq::Game::Data

class TimeManager : public SingletonOfMono<TimeManager>, public Nq::Game::IManager {
public:
    // Stores the ids, reads the player record, stops every routine running here (delayed
    // actions of others too) and starts the one-second routine, whose first pass runs at once.
    void Init(int mapId, int branchId) override;

    // A routine to run on this manager: waits `time` seconds of game time, then until the
    // pop-up queue is idle, no view above the function layer is open in the centre, and the
    // main screen's mask is down; then runs `action`.
    TesselEngine::Routine Invoke_IE(float time, std::function<void()> action);

    // One pass over every branch (what the routine does each second).
    void BranchTimeInfoPass();

protected:
    void OnDisable() override;

private:
    TesselEngine::Routine BranchTimeInfo_IE();
    // The shown branch's collection: rooms collected, the count lowered, -566 posted.
    void AutoCollect(Nq::Game::Data::UserBranchTimeInfo& branch, bool& ended);
    static bool ScreenQuiet();

    std::shared_ptr<Nq::Game::Data::UserInfo> m_UserInfo;
    int mapId = 0;
    int branchId = 0;
};
