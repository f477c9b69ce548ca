/*
 * Works out the gold of a random event and later moves it in the player's record. Value only
 * reads; its result is handed back to ApplyClose or ApplyAdReward, which don't work it out again,
 * so rent that changes while the window is open doesn't alter the amount. Nothing here remembers
 * that an event was settled, so each window needs exactly one of the two calls.
 */
#include "world/RandomEventOutcome.h"

#include <any>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserResData.h"
#include "data/tables/RandomEventBaseInfos.h"

using NQ::Core::Num::IdleNum;
using Nq::Game::Data::UserDataRoot;

namespace {

// A factor from the table, never negative: a broken row must not turn a loss into a gain or
// ask the big numbers for a negative value.
float Factor(float f) {
    // NaN fails the comparison too and gives 0.
    return f > 0.0f ? f : 0.0f;
}

IdleNum MapRent(int mapId) {
    return UserDataRoot::Instance().GetData<Nq::Game::Data::UserAllHouseData>().GetInfo(mapId)->GetAllHouseRentGold();
}

void PostGold(const TesselEngine::Vector3& windowPos, bool fly) {
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(
            MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, std::any(windowPos), fly));
}

}  // namespace

IdleNum RandomEventOutcome::Value(const Nq::Game::Data::RandomEventBaseInfo& row) {
    const IdleNum rent = MapRent(row.MapId);
    // With rent 100 and RewardValue 2 this pays 100 * 2 + 20 = 220.
    if (row.IsReward) return rent * Factor(row.RewardValue) + IdleNum(kBuffExtra);
    const IdleNum gold = *UserDataRoot::Instance().GetData<Nq::Game::Data::UserResData>().GetInfo(-1)->Gold;
    const IdleNum share = gold * Factor(row.RewardValue);
    const IdleNum cap = rent * Factor(row.TopLimited);
    // With gold 1000, rent 50, RewardValue 0.1 and TopLimited 1 the share is 100 and the cap 50,
    // so 50 is taken.
    return cap < share ? cap : share;
}

IdleNum RandomEventOutcome::ApplyClose(const Nq::Game::Data::RandomEventBaseInfo& row, const IdleNum& value,
                                       const TesselEngine::Vector3& windowPos) {
    auto& store = UserDataRoot::Instance().GetData<Nq::Game::Data::UserResData>();
    const auto res = store.GetInfo(-1);
    // A copy, because the loss branch may lower it: value 50 against 30 gold moves 30 and leaves
    // 0.
    IdleNum moved = value;
    if (row.IsReward) {
        *res->Gold = *res->Gold + moved;
    } else {
        // The gold may have been spent while the window was open.
        if (*res->Gold < moved) moved = *res->Gold;
        *res->Gold = *res->Gold - moved;
    }
    store.UpdateInfo(res, -1);
    PostGold(windowPos, row.IsReward);
    return moved;
}

IdleNum RandomEventOutcome::ApplyAdReward(const Nq::Game::Data::RandomEventBaseInfo& row, const IdleNum& value,
                                          const TesselEngine::Vector3& windowPos) {
    // Leaves before the store is touched, so a bad event changes nothing and posts nothing.
    if (!row.IsReward) return IdleNum::zero;
    auto& store = UserDataRoot::Instance().GetData<Nq::Game::Data::UserResData>();
    const auto res = store.GetInfo(-1);
    const IdleNum paid = value * kAdMultiple;
    *res->Gold = *res->Gold + paid;
    store.UpdateInfo(res, -1);
    PostGold(windowPos, true);
    return paid;
}
