#pragma once
// The machine of a waiter ant: it serves the rooms of its branch by kind (collects their rent,
// clears their dust, or brings customers by publicity) while its saved status says work, wanders
// along the roads when there is nothing to do, and rests with a countdown bar while the status
// says rest. The ant manager switches the status; the machine only reads it.
#include <memory>
#include <string>
#include <vector>

#include "ants/fsm/FSMBase.h"
#include "ants/waiter/WaiterAntIds.h"
#include "data/tables/DataEnums.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Animator;
class BezierPath;
class GameObject;
class Material;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game {
class AntManager;
namespace Data {
class UserHouseInfo;
class WaiterAntInfo;
struct AntWaiterEntity;
}  // namespace Data
}  // namespace Nq::Game

namespace Nq::Game::AI {

class WaiterAntFsm : public FSMBase {
public:
    static constexpr const char* kWaiterAntPath = "Prefab/Ant/WaiterAnt";
    static constexpr const char* kHeadBone = "Group/Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Neck_M/Head_M";

    int MapId = 0;
    int BranchId = 0;
    std::string WaiterAntUId;
    WaiterAntStateId StartStateId = WaiterAntStateId::Idle;
    Data::WaiterAntType WaiterAntType = Data::WaiterAntType::None;
    std::shared_ptr<Data::WaiterAntInfo> CurWaiterAntInfo;
    const Data::AntWaiterEntity* WaiterAntEntity = nullptr;

    bool _HaveWork = false;
    bool _IsWorking = false;
    bool _HaveTool = false;
    int CurWorkBranchId = 0;
    int CurWorkHouseId = 0;
    float _MoveSpeed = 1.5f;
    TesselEngine::ObjectRef<TesselEngine::Transform> Tf_birthPos;
    TesselEngine::ObjectRef<TesselEngine::BezierPath> _pathCreator;

    float _Work_QD_WaitTIme = 2.15f;
    float _GetToolAnimTime = 0.0f;
    float _WorkQDAnimTime = 0.0f;
    float _WorkSBAnimTime = 0.0f;
    float _WorkLBAnimTime = 0.0f;
    std::string processName = "_Progress";

    // Called by the ant manager right after making the object.
    void InitWaiterAnt(int mapId, int branchId, std::shared_ptr<Data::WaiterAntInfo> waiterAntInfo,
                       AntManager* antManager);

    bool CheckHaveWork() const;
    bool CheckAndGetNextWork();
    std::shared_ptr<Data::UserHouseInfo> GetNextCollectMoneyHouse() const;
    std::shared_ptr<Data::UserHouseInfo> GetNextClearDustHouse() const;

    void SetToolsVisiable(bool isVisiable);
    void PlayRestAnim(bool isPlay);
    void SetRestProcess(bool isShow);

    // The record's status: 1 work, 2 rest.
    int CurStatus() const;
    bool IsNewUnLock() const;

    // --- the rig, for the states and tests ---
    TesselEngine::Animator* Anim() const { return _animator.get(); }
    void SetAnimStatus(int value);
    TesselEngine::GameObject* ToolOf(Data::WaiterAntType type, int part = 0) const;
    TesselEngine::GameObject* Hat() const { return _WaiterAntHat.get(); }
    TesselEngine::GameObject* RestAnimGo() const { return m_RestAnimGo.get(); }
    TesselEngine::GameObject* RestTimeGo() const { return restTimeGo.get(); }
    TesselEngine::Material* RestMaterial() const { return restSpProcessMat; }
    AntManager* AntMgr() const { return _antMgr.get(); }
    // The waiter's branch is on screen with the main scene shown and effects allowed.
    bool IsShownWithEffects() const;

    // {"StartStateId": the state the machine starts in}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;
    void InitFSM() override;
    void OnDestroy() override;

private:
    void InitWaiterAntTools();

    TesselEngine::ObjectRef<AntManager> _antMgr;
    std::vector<TesselEngine::ObjectRef<TesselEngine::GameObject>> _Qiandai;
    std::vector<TesselEngine::ObjectRef<TesselEngine::GameObject>> _Saobao;
    std::vector<TesselEngine::ObjectRef<TesselEngine::GameObject>> _Laba;
    TesselEngine::ObjectRef<TesselEngine::GameObject> _WaiterAntHat;
    TesselEngine::ObjectRef<TesselEngine::Transform> _Head_M;
    TesselEngine::ObjectRef<TesselEngine::Animator> _animator;
    int _WaiterAntTypeId = 0, _CurStatusId = 0, _HaveToolId = 0, _zhaoshouId = 0;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_RestAnimGo;
    TesselEngine::ObjectRef<TesselEngine::GameObject> restTimeGo;
    // Owned by the bar's renderer (its own instance), which lives as long as restTimeGo.
    TesselEngine::Material* restSpProcessMat = nullptr;
    bool m_SetUp = false;
};

}  // namespace Nq::Game::AI
