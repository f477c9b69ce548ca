#pragma once
// The worker ant's machine: on the object of every hired normal ant and every visiting team or
// super ant. It holds the ant's identity, its dig job and target stone, the flags through which
// the ant manager commands it and its speeds; it builds the six states that walk the ant between
// home, its stone and the branch's stone heap, calls the manager back when a stone is dug or a
// new one is needed, and pays the gold that producing ants earn per dig. What the ant wears and
// holds is the AntOutfit beside it on the same object; this machine keeps the flags.
#include <map>
#include <memory>
#include <string>

#include "ants/fsm/FSMBase.h"
#include "ants/move/IAntMoveHost.h"
#include "core/num/IdleNum.h"
#include "data/tables/AntBaseInfos.h"
#include "data/tables/DataEnums.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "world/StoneComp.h"

namespace TesselEngine {
class Animator;
class BezierPath;
}  // namespace TesselEngine

namespace Nq::Game {
class AntManager;
class AntOutfit;
namespace Data {
class NormalAntInfo;
class UserShopBuyInfo;
}  // namespace Data
}  // namespace Nq::Game

namespace Nq::Game::AI {

enum class AntStateId : int { Idle = 0, Move = 1, Wrok = 2, DropStoneState = 4, Birth = 5, Leave = 6 };

enum class AntTrrigeId : int {
    BirthOver = 0,
    CanLeave = 1,
    StartBuild = 2,
    ArrivedHome = 3,
    ArrivedTarget = 4,
    ArrivedStone = 5,
    TakeStoneOver = 6,
    BuildOver = 7,
    UpdTargetStone = 8,
    DropStoneEnd = 9,
};

enum class AntBirthType : int { Normal = 0, ZhaoShou = 1, UFO = 2, CAR = 3 };

class AntFsm : public FSMBase, public IAntMoveHost {
public:
    using AntSkillType = Data::AntSkillType;
    using AntPropertyEnem = Data::AntPropertyEnem;
    using Vector3 = TesselEngine::Vector3;

    // Clip names whose lengths time the work.
    static constexpr const char* kClipYS = "Work_YS";
    static constexpr const char* kClipWT = "Work_WT";
    static constexpr const char* kClipJMT = "Work_JMT";
    static constexpr const char* kClipWST = "Work_WST";
    static constexpr const char* kClipGetTools = "Get_Tools";
    static constexpr const char* kClipBirthZhaoShou = "BirthZhaoShou";

    AntFsm();
    ~AntFsm() override;

    // --- identity and job ---
    int MapId = 0;
    int BranchId = 0;
    std::string AntUId;
    int HouseId = 0;
    int NumHouseId = 0;
    AntStateId StartStateId = AntStateId::Birth;
    Data::AntType AntType = Data::AntType::Normal;
    std::shared_ptr<Data::NormalAntInfo> CurNormalAntInfo;
    std::map<AntPropertyEnem, Data::AntProperty> CurNormAntProp_Dic;

    // --- birth, leave ---
    AntBirthType _curAntBirthType = AntBirthType::Normal;
    bool _isBirthOver = false;
    Vector3 _birthPos{0.0f};
    bool _isLeaveBegin = false;
    bool _isArrivedBirthPos = false;
    bool _isCanLeave = false;
    bool _isLeaveOver = false;

    // --- targets ---
    AntSkillType _curAntSkillType = AntSkillType::AntSkillType_PT;
    AntMoveTarget curMoveTarget = AntMoveTarget::MoveToStartPos;
    bool _isChangedMoveTaget = false;
    AntMoveTarget proMoveTarget = AntMoveTarget::MoveToStartPos;
    TesselEngine::ObjectRef<TesselEngine::BezierPath> _pathCreator;
    StoneCompPtr _TargetStone;
    StoneCompPtr _ProTargetStone;
    bool _isChangedStoneComp = false;
    Vector3 _TargeStonePos{0.0f};
    int _SuperAntDigStoneNum = 0;
    int _SuperAntDigNum = 0;
    float _moveSpeed = 1.5f;

    // --- work flags ---
    bool _isStartBuild = false;
    bool _isEndBuild = false;
    bool _isEqualTools = false;
    bool _isHaveStone = false;
    bool _isTakeStoneOver = false;
    bool _isMoveChange = false;
    bool _isAccelerating = false;
    int CurTakeStoneNum = 0;
    bool _isArrivedTarget = false;

    // --- animation ---
    TesselEngine::ObjectRef<TesselEngine::Animator> _animator;
    int _StatuId = 0, _SkillTypeId = 0, _BirthTypeId = 0, _IsSpecialId = 0, _TakeStoneId = 0, _GetToolsId = 0;
    float _ysTime = 0.0f, _wtTime = 0.0f, _jmtTime = 0.0f, _wstTime = 0.0f;
    float _wtPostRockTIme = 0.35f;
    float _hzTime = 0.0f;
    float _birthZaoShouTime = 0.0f;
    float _moveAddSpeed = 1.5f, _digAddSpeed = 2.0f, _switchToolsAddSpeed = 2.0f, _takeStoneAddSpeed = 2.0f,
          _normalPlaySpeed = 1.0f;

    // --- commands of the ant manager ---
    void InitAnt(int mapId, int branchId, Data::AntType antType, AntBirthType antBirthType, AntManager* antManager,
                 std::shared_ptr<Data::NormalAntInfo> normalAntInfo);
    void SetSuperAntDigNum(int digNum, int digStoneNum);
    void StartBuild(int houseId, int numHouseId, TesselEngine::BezierPath* path, StoneCompPtr targetComp);
    void EndBuild();
    void UpdateStoneComp(StoneCompPtr newStoneComp);
    void LeaveBegin();
    void CanLeave();
    void ResetFlag();
    void SetAntRunning(bool isAccelerating);

    // --- derived ---
    Vector3 _stonePos() const;
    bool IsFastRuning() const override;
    bool IsFastDigging() const;
    bool HasProp(AntPropertyEnem prop) const;
    const Data::AntProperty* Prop(AntPropertyEnem prop) const;
    AntManager* antMgr() const;
    const NQ::Core::Num::IdleNum& onceDigMoney() const { return OnceDigMoney; }
    int curAntDigNumber() const { return curAntDigNum; }
    float currentAnimPlaySpeed() const { return currAnimPlaySpeed; }
    // A rate multiplier of the template, 1 (with an error logged once) where it is not above 0.
    static float GuardedRate(float rate, const char* name);

    // --- operations the states use ---
    void DigOneStone();
    void DigMoreStone();
    void TakeOneStone();
    void DropOneStone();
    void PlayAddGoldEffect(const Vector3& pos);
    void SetAnimPlaySpeed(float speed) override;
    // To turn to a target: record the change for the walking state to re-plan.
    void TurnTo(AntMoveTarget target);
    // Whether the ant is on screen: its branch shown, the main scene up, effects not hidden.
    bool IsOnScreen() const;
    bool IsBranchShown() const;
    void SetAnimInt(int hash, int value);
    void SetAnimBool(int hash, bool value);

    // --- outfit, tools and carried stones ---
    AntOutfit* outfit() const;
    void LoadSuit();
    void LoadBeiLou(bool isvisiable);
    void LoadWorkTools(AntSkillType skillType);
    void SetStoneVisiable(bool isVisiable, AntSkillType antSkillType);
    void SetAnimStoneTypeVisiable(bool isVisiable, AntSkillType antSkillType);
    void PlayWorkToolsAnim(bool isPlay, AntSkillType antSkillType);

    // --- the walking state's view of the ant ---
    TesselEngine::Transform* AntTransform() override;
    AntMoveTarget CurMoveTarget() const override { return curMoveTarget; }
    bool IsChangedMoveTaget() const override { return _isChangedMoveTaget; }
    void SetChangedMoveTaget(bool value) override { _isChangedMoveTaget = value; }
    bool IsChangedStoneComp() const override { return _isChangedStoneComp; }
    void SetChangedStoneComp(bool value) override { _isChangedStoneComp = value; }
    bool IsMoveChange() const override { return _isMoveChange; }
    void SetMoveChange(bool value) override { _isMoveChange = value; }
    void SetArrivedTarget(bool value) override { _isArrivedTarget = value; }
    std::optional<AntWalkStone> TargetStone() const override { return WalkStone(_TargetStone); }
    std::optional<AntWalkStone> ProTargetStone() const override { return WalkStone(_ProTargetStone); }
    Vector3 TargeStonePos() const override { return _TargeStonePos; }
    void SetTargeStonePos(const Vector3& pos) override { _TargeStonePos = pos; }
    Vector3 BirthPos() const override { return _birthPos; }
    Vector3 StoneHeapPos() const override { return _stonePos(); }
    TesselEngine::BezierPath* RoadPath() const override { return _pathCreator.get(); }
    float MoveAddSpeed() const override { return _moveAddSpeed; }
    float NormalPlaySpeed() const override { return _normalPlaySpeed; }
    float MoveSpeed() const override { return _moveSpeed; }
    void SetStatuId(int stateId) override { SetAnimInt(_StatuId, stateId); }
    void SetRunEffectVisiable(bool visible) override;
    bool IsRunEffectVisiable() const override;
    void SwitchStoneComp(const Vector3& switchStonePos) override;

    // {"StartStateId": 5, "_moveAddSpeed": 1.5, "_digAddSpeed": 2, "_switchToolsAddSpeed": 2,
    //  "_takeStoneAddSpeed": 2, "_normalPlaySpeed": 1}
    void ReadProperties(const nlohmann::json& props) override;

    // Registers the trigger classes of this machine (done by AntComponents::RegisterAll).
    static void RegisterTriggers();

protected:
    void Awake() override;
    void OnDestroy() override;
    void InitFSM() override;

private:
    static std::optional<AntWalkStone> WalkStone(const StoneCompPtr& stone);
    void ClearJobFlags();

    TesselEngine::ObjectRef<AntManager> _antMgr;
    std::shared_ptr<Data::UserShopBuyInfo> m_UserShopBuyInfo;
    int curAntDigNum = 0;
    NQ::Core::Num::IdleNum OnceDigMoney;
    float currAnimPlaySpeed = 1.0f;
    TesselEngine::ObjectRef<AntOutfit> m_Outfit;
    bool woken_ = false;
};

}  // namespace Nq::Game::AI
