#pragma once
// Stand-in until the room control lands: the members the map manager calls, acting on the
// room's record only (no coins fly, no display). Collecting empties the room's coins at once;
// clearing takes one dust. The real HouseCtrl replaces this file.
#include <memory>

#include "core/num/IdleNum.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfos.h"
#include "data/stores/UserAllHouseData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"

namespace Nq::Game {

class HouseCtrl : public TesselEngine::Behaviour {
public:
    int HouseId() const { return m_HouseId; }

    void Init(int mapId, int branchId, int houseId) {
        m_MapId = mapId;
        m_BranchId = branchId;
        m_HouseId = houseId;
    }
    void ShowHouseInfo() {}
    void UpgradeHouseShowInfo(bool isPlayAnim) { (void)isPlayAnim; }
    void UpdUnlockTipInfo() {}
    void DropGold(const NQ::Core::Num::IdleNum* goldNum, bool isSpawnDiamond) {
        (void)goldNum;
        Data::UserHouseInfo* info = Record();
        if (!info) return;
        ++info->CurGoldNum;
        if (isSpawnDiamond) {
            ++info->CurDaimondNum;
            ++info->CurSpawneDaimondCount;
        }
        Save();
    }
    bool CollectRentGold() {
        Data::UserHouseInfo* info = Record();
        if (!info || info->CurGoldNum == 0) return false;
        info->CurGoldNum = 0;
        info->CurDaimondNum = 0;
        Save();
        return true;
    }
    void ClearOnceDust() {
        Data::UserHouseInfo* info = Record();
        if (!info || info->CurDustNum <= 0) return;
        --info->CurDustNum;
        Save();
    }
    void BegingRentHouse(int animId) { (void)animId; }
    void EndingRentHouse() {}
    TesselEngine::Transform* GetHousePos(int animId) {
        (void)animId;
        return transform();
    }

private:
    std::shared_ptr<Data::UserHouseInfos> Doc() const {
        return Data::UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(m_MapId);
    }
    Data::UserHouseInfo* Record() const { return Doc()->GetUserHouseInfo(m_BranchId, m_HouseId); }
    void Save() const { Data::UserDataRoot::Instance().GetData<Data::UserAllHouseData>().UpdateInfo(Doc(), m_MapId); }

    int m_MapId = 0;
    int m_BranchId = 0;
    int m_HouseId = 0;
};

}  // namespace Nq::Game
