/*
 * Fills the status in two stages: single values from the records fetched with key -1, then a walk
 * over the maps and their open branches. The walk looks up ants and snack stands by map id and
 * sums earnings in an IdleNum that becomes text only at the end.
 */
#include "services/SaveStoreEventStatus.h"

#include "core/num/IdleNum.h"
#include "data/persist/UserDataRoot.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserMapData.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserSnackStandData.h"

using namespace Nq::Game::Data;
using NQ::Core::Num::IdleNum;

void SaveStoreEventStatus::Fill(EventSub& status) {
    UserDataRoot& root = UserDataRoot::Instance();
    const auto res = root.GetData<UserResData>().GetInfo(-1);
    status.Stars = res->MedalNum;
    status.Coins = res->Gold ? res->Gold->ToString() : IdleNum::zero.ToString();
    status.Diamond = res->Diamond;
    status.Money = root.GetData<UserData>().GetInfo(-1)->Money;

    IdleNum snack = IdleNum::zero;
    const auto maps = root.GetData<UserMapData>().GetInfo(-1);
    for (const auto& map : maps->UserMapInfo_List) {
        if (!map) continue;
        const auto ants = root.GetData<UserAllAntData>().GetInfo(map->MapId);
        const auto stands = root.GetData<UserSnackStandData>().GetInfo(map->MapId);
        // Starts over for each map with one zero per branch, so a null branch keeps its slot as 0
        // and later indexes do not shift. After maps with 3 and 2 branches the list has 2 entries.
        status.BranchRooms.assign(map->CurOpenBranchs.size(), 0);
        status.HasBranchRooms = true;
        for (std::size_t i = 0; i < map->CurOpenBranchs.size(); ++i) {
            const auto& branch = map->CurOpenBranchs[i];
            if (!branch) continue;
            status.BranchRooms[i] = root.GetData<UserAllHouseData>().GetInfo(branch->MapId)->GetOpenHouseNum(branch->BranchId);
            const UserSnackStandInfo* stand = stands->GetUserSnackStandInfo(branch->BranchId);
            if (stand && stand->CurEarnings) snack = snack + *stand->CurEarnings;
        }
        status.Branch = static_cast<int>(map->CurOpenBranchs.size());
        // Adds to what the record already holds, so Fill expects a fresh one, as BuildStatus
        // passes.
        status.Ants += ants->CurTotalAntNum();
    }
    status.Snack = snack.ToString();
}
