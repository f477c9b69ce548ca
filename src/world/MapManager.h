#pragma once
// The visible world of the shown map: every opened branch's model side by side (branch b at
// x = 200 b - 200), a room control on every room that has a record, the rooms' looks kept in
// step with the bus, the one way to the room controls and to a branch model's anchors, the
// rules that add rooms once they can be unlocked, the can-dig tip, and the garden entrance tap.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/SingletonOfMono.h"
#include "core/bus/IBindable.h"
#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "world/IManager.h"

class GameMain;

namespace TesselEngine {
class BezierPath;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {
namespace Data {
struct HouseBaseInfo;
class UserGardenInfo;
class UserHouseInfo;
class UserHouseInfos;
class UserMapInfo;
}  // namespace Data
class CarManager;
class HouseCtrl;
class MapInfo;
class UFOManager;

class MapManager : public SingletonOfMono<MapManager>, public IManager {
public:
    using Vector3 = TesselEngine::Vector3;
    using Transform = TesselEngine::Transform;
    using Path = TesselEngine::BezierPath;

    static constexpr const char* mapPfbPath = "Prefab/Map/Map_{0}_{1}";

    // --- life-cycle ---
    void Init(int mapId, int branchId) override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void UnlockNewBranch(int mapId, int branchId, bool isNewMap) override;
    void SwitchMapBranch(int mapId, int branchId) override;

    // --- loading ---
    void LoadMapBranch(int branchId);
    void LoadAllHouse();
    void LoadHouse(const std::shared_ptr<Data::UserHouseInfo>& record);
    void LoadHouseCtrl(const std::shared_ptr<Data::UserHouseInfo>& record);
    void LoadStairway(int branchId, int houseId);

    // --- branch-model switches ---
    void SetCaodiStone(int branchId, bool isVisiable);
    void SetGardenEnter(int branchId, bool isVisiable);
    void SetHouseFull(int branchId, bool isFull);

    // --- room controls ---
    void UpdateHouseShow();
    void UpdateHouseShow(int branchId);
    void UpdateHouseShow(int branchId, int houseId);
    void HouseStatusChange(int branchId, int houseId);
    void EndBuildHouse(int branchId, int houseId);
    void HouseUpgreadShow(int branchId, int houseId, Data::HouseUpgradeType type);
    void UpdateHouseUnlockTipShow();
    void UpdateHouseUnlockTipShow(int branchId);
    void GoldUpdateShow();
    void DropGold(int branchId, int houseId, const NQ::Core::Num::IdleNum* goldNum, bool isSpawnDiamond);
    void BegingRentHouse(int branchId, int houseId, int animId);
    void EndingRentHouse(int branchId, int houseId);
    void ClearHouseDust(int branchId);
    void ClearHouseDust(int branchId, int houseId);
    // Starts the collection of up to collectMaxNum rooms of the branch, in list order, and
    // answers how many started. Posts nothing: the caller that spends a count reports it.
    int CollectHouseRentGold(int branchId, int collectMaxNum);
    void CollectHouseRentGole(int branchId, int houseId);
    void IntoFrowardHandler();

    // --- positions and paths (zero vector or none when the model lacks them) ---
    Path* GetPathCreator(int branchId, int houseId) const;
    Path* GetAnimalPathCreator(int branchId, int houseId) const;
    Vector3 GetHousePos(int branchId, int houseId) const;
    Vector3 GetHouseModlePos(int branchId, int houseId) const;
    Vector3 GetRoadPos(int branchId, int houseId) const;
    Transform* GetHouseAnimPos(int branchId, int houseId, int animId) const;
    Vector3 GetStoneHeapPos(int branchId) const;
    Vector3 GetAnimStartPos(int branchId) const;
    Vector3 GetAnimWaitPos(int branchId) const;
    Vector3 GetAnimLeavePos(int branchId) const;
    Transform* GetNormalAntStartPos(int branchId) const;
    Transform* GetZhaodaiAntStartPos(int branchId) const;
    Transform* GetWaiterAntBirthPos(int branchId) const;
    Transform* GetAntTeamStartPos(int branchId) const;
    Transform* GetAntTeamEndPos(int branchId) const;
    Transform* GetSuperAntStartPos(int branchId) const;
    Transform* GetSnackPos(int branchId) const;
    std::array<Path*, 3> GetSnackPaths(int branchId) const;
    UFOManager* GetUFOMgr(int branchId) const;
    CarManager* GetCarMgr(int branchId) const;
    Transform* GetMapTopPos(int branchId) const;
    Transform* GetMapBottomPos(int branchId) const;
    Transform* GetMapLeftPos(int branchId) const;
    Transform* GetMapRightPos(int branchId) const;

    // --- unlock rules ---
    void JudgeHaveUnlockHouse();
    void JudgeHaveUnlockHouse(int branchId);
    void JudgeHaveUnlockHouse(int mapId, int branchId);
    // Judged with the unlocked skills of the row's own map.
    bool IsHouseCanUnLock(const Data::HouseBaseInfo& houseBase, const std::vector<int>& curOpenHouses) const;
    void JudgeNextHouseUnlockByUpgradeLevel();
    void JudgeNextHouseUnlockByHouseType(Data::HouseType yanfaHouseType);

    // --- state for the other managers and tests ---
    int curMapId() const { return m_CurMapId; }
    int curBranchId() const { return m_CurBranchId; }
    MapInfo* GetMapInfo(int branchId) const;
    std::vector<HouseCtrl*> GetHouseCtrls(int branchId) const;
    HouseCtrl* GetHouseCtrl(int branchId, int houseId) const;
    // Loaded branch ids, ascending.
    std::vector<int> LoadedBranchIds() const;

    // The bus receiver.
    class BindProcesse_MM : public IBindable {
    public:
        explicit BindProcesse_MM(MapManager* owner);
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;

        void Receive_Start_Build_House_Message(Message& msg);
        void Receive_End_Build_House_Message(Message& msg);
        void Receive_House_Status_Change_Message(Message& msg);
        void Receive_Upgrade_One_House_Success_Message(Message& msg);
        void Receive_Animal_Rent_House_Begin_Message(Message& msg);
        void Receive_Animal_Rent_Over_Drop_Gold_Message(Message& msg);
        void Receive_Update_User_Res_Gold_Message(Message& msg);
        void Receive_Unlock_One_Ant_Skill_Message(Message& msg);
        void Receive_House_Research_Message(Message& msg);

    private:
        // Held weakly: a receiver that outlives its manager handles nothing.
        TesselEngine::ObjectRef<MapManager> m_MapManager;
    };

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void FindHolders();
    // Creates the records of a branch's rooms that can be unlocked now, in table order, and
    // saves the document when it changed; returns the new records.
    std::vector<std::shared_ptr<Data::UserHouseInfo>> CreateUnlockableHouses(
        const std::shared_ptr<Data::UserHouseInfos>& document, int mapId, int branchId) const;
    void HideStoneCovers(int branchId, int houseId);
    void ShowCanDigTip(int houseNumId);
    void GardenEntranceTap();

    TesselEngine::ObjectRef<Transform> m_MapsTf;
    TesselEngine::ObjectRef<Transform> m_HoustCtrlsTf;
    std::map<int, TesselEngine::ObjectRef<MapInfo>> m_AllMapInfo_Dic;
    std::map<int, std::vector<TesselEngine::ObjectRef<HouseCtrl>>> m_AllHouseCtrl_Dic;
    std::shared_ptr<Data::UserHouseInfos> m_UserHouseInfos;
    std::shared_ptr<Data::UserMapInfo> m_UserMapInfo;
    std::shared_ptr<Data::UserGardenInfo> m_UserGardenInfo;
    std::shared_ptr<BindProcesse_MM> m_BindProcesser;
    int m_BindId = 0;
    // The application object whose bus gave m_BindId.
    TesselEngine::ObjectRef<::GameMain> m_BindMain;
    bool isClick = false;
    Vector3 mouseDownPos{0.0f};
};

}  // namespace Nq::Game
