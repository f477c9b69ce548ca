#pragma once
// Stand-in until the room control lands: the members the map manager calls, acting on the
// room's record only (no coins fly, no panels). Collecting empties the room's coins at once;
// clearing takes one dust. A built room shows its furnished room-type model. The real HouseCtrl
// replaces this file.
#include <memory>
#include <string>

#include "core/num/IdleNum.h"
#include "core/res/GameObjectPool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfos.h"
#include "data/stores/UserAllHouseData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"

namespace Nq::Game {

class HouseCtrl : public TesselEngine::Behaviour {
public:
    int HouseId() const { return m_HouseId; }

    void Init(int mapId, int branchId, int houseId) {
        m_MapId = mapId;
        m_BranchId = branchId;
        m_HouseId = houseId;
        ShowHouseInfo();
    }
    // A room with a level shows the model of its type and grade.
    void ShowHouseInfo() {
        if (const Data::UserHouseInfo* info = Record())
            LoadHouseType(static_cast<int>(info->CurHouseType), static_cast<int>(info->CurHouseLevel));
    }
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
    static std::string HouseTypeName(int type, int level) {
        return "HouseType_" + std::to_string(type) + "_" + std::to_string(level);
    }
    void LoadHouseType(int type, int level) {
        if (level < 0) return;
        if (m_HouseTypeGo && type == m_CurHouseType && level == m_CurHouseLevel) return;
        GameObjectPool* pool = GameObjectPool::Instance();
        if (!pool) return;
        if (TesselEngine::GameObject* old = m_HouseTypeGo.get())
            pool->ReleaseGo(PoolObjectType::POT_Prefab, "Prefab/HouseType", HouseTypeName(m_CurHouseType, m_CurHouseLevel),
                            old);
        m_HouseTypeGo = nullptr;
        m_CurHouseType = type;
        m_CurHouseLevel = level;
        TesselEngine::GameObject* model = pool->GetGo("Prefab/HouseType", HouseTypeName(type, level));
        if (!model) return;
        TesselEngine::GameObject* holder = gameObject()->FindChild("HouseType");
        model->transform()->SetParent(holder ? holder->transform() : transform(), false);
        model->transform()->SetLocalPosition(TesselEngine::Vector3(0.0f));
        m_HouseTypeGo = model;
    }

    std::shared_ptr<Data::UserHouseInfos> Doc() const {
        return Data::UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(m_MapId);
    }
    Data::UserHouseInfo* Record() const { return Doc()->GetUserHouseInfo(m_BranchId, m_HouseId); }
    void Save() const { Data::UserDataRoot::Instance().GetData<Data::UserAllHouseData>().UpdateInfo(Doc(), m_MapId); }

    int m_MapId = 0;
    int m_BranchId = 0;
    int m_HouseId = 0;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_HouseTypeGo;
    int m_CurHouseType = -1;
    int m_CurHouseLevel = -1;
};

}  // namespace Nq::Game
