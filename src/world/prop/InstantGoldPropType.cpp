/*
 * Pays out at once the gold that the current map's houses would earn in rent over a span of
 * seconds. GetGold does the sum for the texts as well as for the payout, so both follow the rent
 * at the moment of the call.
 */
#include "world/prop/InstantGoldPropType.h"

#include "core/bus/GameMessageDefine.h"
#include "data/formulas/EquationTools.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserResData.h"

namespace Nq::Game::Prop {

using NQ::Core::Num::IdleNum;

IdleNum InstantGoldPropType::GetGold(int timeSec) {
    const IdleNum rent =
        Data::UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(MapId())->GetAllHouseRentGold();
    // The formula may give no value; that counts as zero gold.
    const auto gold = EquationTools::CalInstantMoney(timeSec, rent);
    return gold ? *gold : IdleNum::zero;
}

std::string InstantGoldPropType::PropDesc(int propId) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    if (row && IsBaseId(propId)) return Text(row->PropNameId);
    return TimedPropType::PropDesc(propId);
}

std::string InstantGoldPropType::PropUseDesc(int propId) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    if (!row) return {};
    if (IsBaseId(propId)) return Text(row->PropUseDescId);
    // No count goes in here, so the text quotes the gold of a single prop.
    return Fill(Text(row->PropUseDescId), GetGold(Scaled(row->PropParam, 3600)).ToString());
}

std::string InstantGoldPropType::PropNum(int propId, int propNum) {
    // For a base id propNum is itself the seconds: 7200 shows the gold of two hours.
    if (IsBaseId(propId)) return GetGold(propNum).ToString();
    return PropTypeBase::PropNum(propId, propNum);
}

bool InstantGoldPropType::UseProp(int propId, int propNum) {
    const Data::PropBaseInfo* row = GetPropInfo(propId);
    if (!row || propNum <= 0) return false;
    // The gold is added first, then the record is handed back to the store under the same key -1,
    // and the message comes last so that listeners read the new amount.
    auto& store = Data::UserDataRoot::Instance().GetData<Data::UserResData>();
    const auto res = store.GetInfo(-1);
    *res->Gold = *res->Gold + GetGold(Amount(*row, propNum, 3600));
    store.UpdateInfo(res, -1);
    Post(GameMessageDefine::Update_User_Res_Gold, false);
    return true;
}

}  // namespace Nq::Game::Prop
