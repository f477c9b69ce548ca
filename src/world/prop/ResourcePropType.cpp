/*
 * Changes the player's resources by prop id. UseProp rejects ids outside its range, then one
 * switch case edits a record and stores it, and the gold and diamond changes also post a message.
 * Gold is counted in IdleNum, while diamonds and books are ints held at INT_MAX. Rent is read
 * afresh both for the shown number and for the grant, so the two can differ if it changes in
 * between.
 */
#include "world/prop/ResourcePropType.h"

#include <climits>

#include "core/bus/GameMessageDefine.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserAntInfos.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAntData.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserResData.h"

namespace Nq::Game::Prop {

using NQ::Core::Num::IdleNum;

namespace {
// UseProp's range test relies on kGold being the lowest id and kRent the highest.
constexpr int kGold = 11, kDiamond = 12, kNothing = 13, kBooks = 14, kRent = 15;

IdleNum MapRent(int mapId) {
    return Data::UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(mapId)->GetAllHouseRentGold();
}

int AddClamped(int a, int b) {
    // Holds only for b of 0 or more, since a negative b would overflow the subtraction; UseProp
    // lets only positive counts through.
    return a > INT_MAX - b ? INT_MAX : a + b;
}
}  // namespace

std::string ResourcePropType::PropNum(int propId, int propNum) {
    switch (propId) {
        case kGold:
        case kDiamond:
            return std::to_string(propNum);
        case kRent:
            // A total rent of 200 with a count of 3 is shown as the amount 600, not as a count.
            return (MapRent(MapId()) * propNum).ToString();
        default:
            return PropTypeBase::PropNum(propId, propNum);
    }
}

bool ResourcePropType::UseProp(int propId, int propNum) {
    if (propNum <= 0 || propId < kGold || propId > kRent) return false;
    Data::UserDataRoot& root = Data::UserDataRoot::Instance();
    auto& resStore = root.GetData<Data::UserResData>();
    const auto res = resStore.GetInfo(-1);
    switch (propId) {
        case kGold:
            *res->Gold = *res->Gold + IdleNum(propNum);
            resStore.UpdateInfo(res, -1);
            Post(GameMessageDefine::Update_User_Res_Gold, false);
            break;
        case kDiamond:
            res->Diamond = AddClamped(res->Diamond, propNum);
            resStore.UpdateInfo(res, -1);
            Post(GameMessageDefine::Update_User_Res_Diamond, false);
            break;
        // Counts as a successful use although no record is touched.
        case kNothing:
            break;
        case kBooks: {
            auto& antStore = root.GetData<Data::UserAllAntData>();
            const auto ants = antStore.GetInfo(MapId());
            // Each branch gets the full count, not a share of it: with propNum 5 and 4 branches,
            // every one gains 5 books.
            for (const auto& branch : ants->UserAntInfo_List)
                if (branch) branch->CurBookNum = AddClamped(branch->CurBookNum, propNum);
            antStore.UpdateInfo(ants, MapId());
            break;
        }
        case kRent:
            *res->Gold = *res->Gold + MapRent(MapId()) * propNum;
            resStore.UpdateInfo(res, -1);
            Post(GameMessageDefine::Update_User_Res_Gold, false);
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace Nq::Game::Prop
