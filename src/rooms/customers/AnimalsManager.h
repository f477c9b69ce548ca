#pragma once
// The animal customers of the loaded map. For every open branch it keeps the kinds that may
// come, the customers owed to the line, the waiting line itself, the customers walking to or
// renting a room and those walking out. It spawns customers (publicity, built rooms and one
// spawn routine per open, clean room), lines them up at the branch's waiting point, gives the
// head of the line the opened, clean room whose last rent ended longest ago, starts the rent
// when the customer arrives, settles ended rents into the room's takings, reloads the line and
// the rents after a restart, unlocks customer kinds as rooms are built and upgraded, and brings
// wealthy customers on their own timers with a banner. Every open branch runs at once.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/SingletonOfMono.h"
#include "core/bus/IBindable.h"
#include "core/num/IdleNum.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "rooms/customers/AnimalFsm.h"
#include "world/IManager.h"

class GameMain;

namespace Nq::Game {
namespace Data {
struct AnimalBaseInfo;
class AnimRentInfo;
class UserAnimInfo;
class UserAnimInfos;
class UserBranchAnimInfo;
class UserHouseInfo;
class UserHouseInfos;
class UserInfo;
class UserMapInfo;
}  // namespace Data

class AnimalsManager : public SingletonOfMono<AnimalsManager>, public IManager {
public:
    using AnimalFsm = AI::AnimalFsm;
    using Vector3 = TesselEngine::Vector3;

    static constexpr const char* kAnimalPath = "Prefab/Animal";

    // --- life-cycle ---
    void Init(int mapId, int branchId) override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void AfterHandler() override;
    void UnlockNewBranch(int mapId, int branchId, bool isNewMap) override;
    void SwitchMapBranch(int mapId, int branchId) override;

    // --- line and spawning ---
    void NormalAddWaitAnim(int branchId, int animCount);
    void AddHouseSpawnAnimal(const Data::UserHouseInfo& userHouseInfo);
    void AddHouseSpawnAnimal(int branchId, int houseId);
    void RemoveHouseSpawnAnimal(int branchId, int houseId);
    void AllHouseSpawnAnimCor();
    void SpawnWaitAnim();
    int GetRandomAnimId(int branchId) const;
    void LoadWaitAnimal(int branchId, int animId);
    AnimalFsm* LoadAnimGameObj(int branchId, int animId, int modelAnimId, const Vector3& startPos,
                               const Vector3& leaveAnimPos, float moveSpeed, AI::AnimalStateId startid);
    void AllAnimQueueHandler(float updateTime);
    void AnimQueueHandler(Data::UserBranchAnimInfo& userAnimInfo);
    Data::UserHouseInfo* GetAnimFitHouse(int branchId) const;
    void AnimQueueGoStep(int branchId);
    void RemoveRentAnim(int branchId, int animModelId, const std::string& uuid);

    // --- renting and payment ---
    void RentHouseHandler(const Data::AnimalBaseInfo* animalBaseInfo, Data::UserHouseInfo& userHouse,
                          AnimalFsm* animCtrl);
    void AnimalRentStartHouse(int branchId, int houseId);
    void JudgeAnimRentEnd();
    bool IsDropDiamond(Data::UserHouseInfo& userHouseInfo);
    void LoadAllRentAnim();
    void LoadRentAnimal(const Data::AnimRentInfo& rentInfo);

    // --- customer kinds ---
    void CheckUnlockAnim(int branchId, int houseId);
    // True when the kind was unlocked now (false: already owned, no branch record, unknown kind).
    bool UnlockAnimal(int branchId, int animId, bool isPanel);

    // --- state, for the views, the benchmark and tests ---
    int curMapId() const { return m_CurMapId; }
    int curBranchId() const { return m_CurBranchId; }
    int BindId() const { return m_BindId; }
    const std::deque<TesselEngine::ObjectRef<AnimalFsm>>* WaitLine(int branchId) const;
    const std::vector<TesselEngine::ObjectRef<AnimalFsm>>* RentingAnimals(int branchId) const;
    const std::vector<TesselEngine::ObjectRef<AnimalFsm>>* LeavingAnimals(int branchId) const;
    const std::vector<std::shared_ptr<Data::UserAnimInfo>>* NormalKinds(int branchId) const;
    const std::vector<std::shared_ptr<Data::UserAnimInfo>>* WealthyKinds(int branchId) const;
    const std::vector<int>* WeightSums(int branchId) const;
    const std::deque<int>* DueWealthyKinds(int branchId) const;
    bool HasHouseSpawnRoutine(int branchId, int houseId) const;
    bool IsWealthyRoutineRunning() const { return static_cast<bool>(appearWealthyAnimCor); }

    int NormalMaxWaitAnimCount = 20;
    int B_NormalMaxWaitAnimCount = 10;
    Vector3 animIntervalDis{1.25f, 0.0f, 0.0f};

    // The bus receiver.
    class BindProcesser_AM : public IBindable {
    public:
        explicit BindProcesser_AM(AnimalsManager* owner);
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;

        void Receive_One_Animal_Rent_Start_House_Message(Message& msg);
        void Receive_One_Animal_Leave_Map_Message(Message& msg);
        void Receive_Appera_Random_Animal_Message(Message& msg);
        void Receive_End_Build_House_Message(Message& msg);
        void Receive_Upgrade_One_House_Success_Message(Message& msg);
        void Receive_Clear_Once_Dust_Of_MaxDust_Message(Message& msg);
        void Receive_Add_Onec_Dust_Of_MaxDust_Message(Message& msg);

    private:
        TesselEngine::ObjectRef<AnimalsManager> m_AnimalsManager;
    };

protected:
    void Update() override;
    void OnDestroy() override;

private:
    template <class T>
    using PerBranch = std::map<int, T>;
    using FsmRef = TesselEngine::ObjectRef<AnimalFsm>;

    void InitDicParams();
    void AddBranchTables(int branchId);
    void InitAnimApperaInfo();
    void SaveAnims();
    void SaveHouses();
    // The seat of a kind in a room: the room control's anchor, else the room's model position.
    void HouseSeat(int branchId, int houseId, int animId, Vector3& pos, TesselEngine::Quaternion& rot) const;
    bool IsDoubleProfits(int branchId) const;
    TesselEngine::Routine IE_HouseSpawnAnimal(int branchId, int houseId);
    TesselEngine::Routine IE_AppearWealthyAnim();
    void AppearWealthyPass();
    // Whether a due wealthy guest may join the branch's line: a room is free for it.
    bool HasRoomForWealthy(int branchId) const;

    std::shared_ptr<Data::UserAnimInfos> m_UserAnimInfos;
    std::shared_ptr<Data::UserHouseInfos> m_UserHouseInfos;
    std::shared_ptr<Data::UserMapInfo> m_UserMapInfo;
    std::shared_ptr<Data::UserInfo> m_UserInfo;
    PerBranch<std::vector<int>> m_AnimApperaWeight_Dic;
    PerBranch<std::vector<std::shared_ptr<Data::UserAnimInfo>>> curNormalAnim_Dic;
    PerBranch<std::vector<std::shared_ptr<Data::UserAnimInfo>>> curWealthyAnim_Dic;
    TesselEngine::RoutineHandle appearWealthyAnimCor;
    PerBranch<std::deque<int>> waitAppearWealthyAnim_Dic;
    PerBranch<std::deque<FsmRef>> m_WaitAnimsCtrls_Dic;
    PerBranch<std::vector<FsmRef>> m_RemoveAnimsCtrls_Dic;
    std::vector<std::shared_ptr<Data::AnimRentInfo>> waitRemoveAnim_List;
    PerBranch<std::map<int, TesselEngine::RoutineHandle>> m_HouseSpawnAnimCor_Dic;
    PerBranch<std::vector<FsmRef>> m_AnimalCtrls_Dic;
    float CruTime = 0.0f;
    float CruTime_JudgeRent = 0.0f;
    std::shared_ptr<BindProcesser_AM> m_BindProcesser;
    int m_BindId = 0;
    TesselEngine::ObjectRef<::GameMain> m_BindMain;
};

}  // namespace Nq::Game
