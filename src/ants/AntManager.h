#pragma once
// The ant manager: owns every live ant of the map the game scene shows - the worker ants of each
// branch (the player's normal ants, all in the ant branch, and visiting special ants), and the
// waiter ants. It spawns the saved ants when the scene starts and each hired ant, keeps the live
// ants in line with the save after a merge or a distribution, moves the normal ants to the branch
// that digs and sets them out one after another, hands each worker its stone, runs the speed-up
// (taps on the map and the timed boost) and switches the waiter ants between work and rest. The
// visiting special ants come and go in groups (SpecialAntGroups, owned here); the manager is the
// groups' default host, their ants being worker-ant machines of its worker lists.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ants/special/ISpecialAntHost.h"
#include "ants/special/SpecialAntGroups.h"
#include "core/app/SingletonOfMono.h"
#include "core/bus/IBindable.h"
#include "data/tables/DataEnums.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "world/IManager.h"
#include "world/StoneComp.h"

namespace TesselEngine {
class GameObject;
}

namespace Nq::Game {
namespace AI {
class AntFsm;
enum class AntBirthType : int;
}  // namespace AI
namespace Data {
class NormalAntInfo;
class UserAntInfo;
class UserAntInfos;
class UserBuildInfo;
class UserMapInfo;
class WaiterAntInfo;
}  // namespace Data

class AntManager : public SingletonOfMono<AntManager>, public IManager, public ISpecialAntHost {
public:
    using AntFsm = AI::AntFsm;
    using AntBirthType = AI::AntBirthType;
    using Vector3 = TesselEngine::Vector3;
    using NormalAntInfoPtr = std::shared_ptr<Data::NormalAntInfo>;
    using WaiterAntInfoPtr = std::shared_ptr<Data::WaiterAntInfo>;
    using AntList = std::vector<TesselEngine::ObjectRef<AntFsm>>;

    static constexpr const char* kAntFolder = "Prefab/Ant";
    static constexpr const char* kAntName = "Ant";
    static constexpr const char* kAnt7Name = "Ant_7";
    static constexpr const char* kWaiterAntName = "WaiterAnt";
    static constexpr const char* kBirthGlowEffect = "AntBirstGlowEff";

    // A live waiter ant of a branch: its object and its kind.
    struct WaiterAnt {
        TesselEngine::ObjectRef<TesselEngine::GameObject> go;
        Data::WaiterAntType WaiterAntType = Data::WaiterAntType::None;
    };
    // Set by a tap on the map (or the debug panel): the shown branch's ants run fast at the next
    // check.
    bool isAddSpeed = false;

    // --- life-cycle (the scene orchestrator) ---
    void Init(int mapId, int branchId) override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void AfterHandler() override;
    void UnlockNewBranch(int mapId, int branchId, bool isNewMap) override;
    void SwitchMapBranch(int mapId, int branchId) override;

    // --- spawning and hiring ---
    AntFsm* SpawnAnt(int branchId, AntBirthType birthType, NormalAntInfoPtr normalAntInfo);
    void AddOneAnt(int branchId, NormalAntInfoPtr normalAntInfo);
    void SpawnAllAnt();
    void AntNumChanged();
    void AllocationRemoveAnt(int branchId);
    void MergeUpdateAn();
    void CompositeRemoveAnt(const std::vector<AntFsm*>& removeAnt);
    void CompositeNewAnt(const std::vector<NormalAntInfoPtr>& waitAddAnt);

    // --- dig assignment ---
    void StartBuildHouse(int branchId, int houseId, int numHouseId);
    void EndBuildHouse(int branchId, int houseId);
    StoneCompPtr SwitchStone(int branchId, const std::string& antUid, const StoneCompPtr& oldStone,
                             const Vector3& switchStonePos);
    void RequestNewStone(int branchId, const std::string& antUId, const StoneCompPtr& oldStone);
    void DigOneStone(int branchId, const std::string& antUId, const StoneCompPtr& digStone);
    void DigMoreStone(int branchId, const std::string& antUId, const StoneCompPtr& digStone, int digNum);
    StoneCompPtr FindStoneComp(int branchId) const;
    void AddAntToDigDic(int branchId, int stoneId, AntFsm* antFsm);
    void RemoveAntToDigDic(int branchId, int stoneId, AntFsm* antFsm);
    // Giving a worker a stone: the first listed stone not dug over, else a new one from the build
    // manager (then listed). The worker is recorded among the stone's workers.
    StoneCompPtr GiveStone(int branchId, AntFsm* antFsm, const StoneCompPtr& oldStone);
    TesselEngine::Routine AntStartBuild(int branchId, int houseId, int numHouseId);
    TesselEngine::Routine AntStartBuild(AntList antFsms);

    // --- speed-up and waiter ants ---
    TesselEngine::Routine ClickAddAntSpeed();
    void ClickAddAntSpeedPass();
    void ActiveAntAddSpeed(int branchId, int addTime);
    void ActiveBranchAntAddSpeed(Data::UserAntInfo& userAntInfo, int addTime);
    void JudgeAddSpeedOver();
    void LoadAllWaiterAnt();
    void LoadBanchWaiterAnt(const Data::UserAntInfo& userAntInfo);
    void SpawnOneWaiterAnt(int branchId, const WaiterAntInfoPtr& waiterAnt);
    void UnlockOneWaiterAnt(int branchId, Data::WaiterAntType waiterAntType);
    void JudgeHaveNewWaiterAntUnlock();
    void OpenWaiterAntView();
    void JudgeWaiteAntSwitch();
    void JudgeBranchWaiteAntSwitch(Data::UserAntInfo& userAntInfo);
    void ShowWaiterBuffer(const Data::WaiterAntInfo& waiterAnt);
    // The frame step's tap test and timers, `dt` seconds after the last (Update runs it).
    void FrameStep(float dt);

    // --- special, team and super ants (the groups keep them; these forward) ---
    void SpawnSpecialAnt(int branchId, int sourceType, Data::AntType antType, int num, int totalEffectTime,
                         int digOnceNum);
    void LoadAllSpecialAnt();
    void LoadBanchSpecialAnt(Data::UserAntInfo& userAntInfo);
    void JudgeSpecialAntOver();
    void JudgeBranchSpecialAntOver(Data::UserAntInfo& userAntInfo);
    TesselEngine::Routine IE_SpanwSpecialAnt(int branchId);
    TesselEngine::Routine IE_SpecialAntLeave(int branchId);
    SpecialAntGroups& SpecialAnts() { return m_SpecialAnts; }
    const SpecialAntGroups& SpecialAnts() const { return m_SpecialAnts; }
    // The workers the groups bring and send away: this manager's own worker ants unless another
    // host is installed (none: back to this manager).
    void SetSpecialAntHost(ISpecialAntHost* host);

    // --- the groups' host: visiting ants as worker-ant machines of the branch's worker list ---
    TesselEngine::GameObject* SpawnSpecialAnt(int branchId, const std::string& templatePath, Data::AntType antType,
                                              int antBirthType) override;
    bool StartSpecialAntBuild(int branchId, TesselEngine::GameObject& ant) override;
    void SetSuperAntDigNum(TesselEngine::GameObject& ant, int digNum, int digStoneNum) override;
    void LeaveBegin(TesselEngine::GameObject& ant) override;
    bool IsArrivedBirthPos(TesselEngine::GameObject& ant) override;
    void CanLeave(TesselEngine::GameObject& ant) override;
    void RemoveSpecialAnt(int branchId, TesselEngine::GameObject& ant) override;

    // --- state, for the other managers and tests ---
    const std::shared_ptr<Data::UserAntInfos>& UserAntInfos() const { return m_UserAntInfos; }
    // The branch's worker list (live ants only), or none.
    std::vector<AntFsm*> Workers(int branchId) const;
    std::vector<StoneCompPtr> DigStones(int branchId) const;
    std::vector<AntFsm*> StoneWorkers(int branchId, int stoneId) const;
    bool HasStoneEntry(int branchId, int stoneId) const;
    const std::vector<WaiterAnt>& WaiterAnts(int branchId) const;
    bool isAddSpeedNow() const { return isAddSpeed; }
    bool isClickNow() const { return isClick; }
    float CurCalTime() const { return curCalTime; }
    float CurCalTimeWaiterAnt() const { return curCalTime_WaiterAnt; }
    bool IsStartBuildRunning() const;
    // Appends a worker that joined by another road (a visiting special ant).
    void AddWorker(int branchId, AntFsm* antFsm);
    // Takes a worker off its stone and its branch's list and destroys its object at once.
    void RemoveWorker(AntFsm* antFsm);
    // The branch's dig job, or null.
    Data::UserBuildInfo* Job(int branchId) const;

    class BindProcesser : public IBindable {
    public:
        explicit BindProcesser(AntManager* owner);
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;

        void Receive_Start_Build_House_Message(Message& msg);
        void Receive_End_Build_House_Message(Message& msg);
        void Receive_Appera_Special_Type_Ant_N_Message(Message& msg);
        void Receive_Unclock_One_Waiter_Ant_Message(Message& msg);
        void Receive_Add_One_Ant_Message(Message& msg);
        void Receive_Active_Ant_Add_Speed_Msg_Message(Message& msg);
        void Receive_Map_Ant_Num_Allocation_Complete_Message(Message& msg);
        void Receive_Merge_Ant_Over_Message(Message& msg);

        TesselEngine::ObjectRef<AntManager> m_AntManager;
    };

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpBranch(int branchId);
    // The branch an owned ant's record works in, as a branch with a worker list (the ant branch
    // for one the scene does not have).
    int PlacedBranch(const Data::NormalAntInfo& record) const;
    // The player's ants in the world as their records place them: an ant whose record is gone,
    // rests in the pool or works elsewhere leaves; a working record without its ant gets one,
    // set to work through a staggered start.
    void SyncPlacedAnts();
    void SaveAnts();
    AntList* WorkerList(int branchId);
    AntFsm* FindWorker(int branchId, const std::string& antUId) const;
    void TakeOffStone(AntFsm& ant);
    void DestroyAnt(AntFsm* ant);
    void RestartStartBuild(TesselEngine::Routine routine);
    TesselEngine::Routine DelayOpenView();
    void Post(int what, int arg1 = 0);

    // The map and the branch on show are IManager's m_CurMapId and m_CurBranchId.
    std::shared_ptr<Data::UserAntInfos> m_UserAntInfos;
    std::shared_ptr<Data::UserMapInfo> m_UserMapInfo;
    std::map<int, AntList> curAntFsms_Dic;
    TesselEngine::RoutineHandle Cor_AntStartBuild;
    // The visiting groups: their records, routines and live ants (held weakly).
    SpecialAntGroups m_SpecialAnts;
    ISpecialAntHost* m_SpecialAntHost = nullptr;  // none: this manager
    std::map<int, std::vector<WaiterAnt>> curWaiterAntFsms_Dic;
    std::map<int, std::vector<StoneCompPtr>> curDigStoneComps_Dic;
    std::map<int, std::map<int, AntList>> digStoneAnt_Dic;
    bool isClick = false;
    Vector3 mouseDownPos{0.0f};
    float curCalTime = 0.0f;
    float curCalTime_WaiterAnt = 0.0f;
    std::shared_ptr<BindProcesser> m_BindProcesser;
    int m_BindId = 0;
    TesselEngine::RoutineHandle m_SpeedRoutine;
    // Staggered starts whose frame lives now (shared: a frame torn down after the manager never
    // writes into it).
    std::shared_ptr<int> m_StartBuildRunning = std::make_shared<int>(0);
};

}  // namespace Nq::Game
