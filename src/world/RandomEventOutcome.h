#pragma once
// What a random event pays or costs, the rules of its window: a good event pays the map's
// total rent times its value plus 20 (five times that after a watched ad); a bad one takes its
// share of the player's gold, capped at the rent times its limit, and never more gold than the
// player has when the window closes (an ad lets the player off). The window shows the amount
// and calls these; they change the player's gold and post -3001.
#include "core/num/IdleNum.h"
#include "engine/base/Math3D.h"

namespace Nq::Game::Data {
struct RandomEventBaseInfo;
}

class RandomEventOutcome {
public:
    using IdleNum = NQ::Core::Num::IdleNum;

    // The amount the window shows: for a good event what it pays, for a bad one what it takes.
    static IdleNum Value(const Nq::Game::Data::RandomEventBaseInfo& row);
    // Closing or cancelling the window: pays the amount or takes it (at most the gold there is
    // now); -3001 with the window's position, coins flying only for a payment. The gold moved.
    static IdleNum ApplyClose(const Nq::Game::Data::RandomEventBaseInfo& row, const IdleNum& value,
                              const TesselEngine::Vector3& windowPos);
    // After a watched ad: a good event pays five times the amount, a bad one takes nothing.
    static IdleNum ApplyAdReward(const Nq::Game::Data::RandomEventBaseInfo& row, const IdleNum& value,
                                 const TesselEngine::Vector3& windowPos);

    static constexpr int kBuffExtra = 20;
    static constexpr int kAdMultiple = 5;
};
