#pragma once
// The state machine of one animal customer, a component on the pooled customer object. The
// customer manager places it, sends it to its place in the waiting line (UpdateWaitPos), gives
// it a room (StartRent) and ends its rent (RentOver); the machine walks it there (the Move
// state), plays the rent clip of the room's type with that type's props, and reports on the
// bus when a rent begins (-513) and when it has left (-509). A wealthy customer can be tapped
// for gold or diamonds while it is on the ground or renting.
#include <array>
#include <memory>
#include <string>

#include "ants/fsm/FSMBase.h"
#include "core/num/IdleNum.h"
#include "data/tables/DataEnums.h"
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/world/BezierPath.h"

namespace TesselEngine {
class Animation;
class Animator;
class BezierPath;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game::Data {
class UserInfo;
class UserResInfo;
}  // namespace Nq::Game::Data

namespace Nq::Game::AI {

enum class AnimalStateId : int { Idle = 0, Wait = 1, Move = 2, Rent = 3, Leave = 4 };

enum class AnimalTriggerId : int {
    RentFail = 0,
    UpdateWaitPos = 1,
    RentSucess = 2,
    RentBegin = 3,
    ArrivedWaitPos = 4,
    ArrivedLeavePos = 5,
    ArrivedHousePos = 6,
    RentOver = 7,
};
// The member's name, which is also its trigger's name ("UpdateWaitPos").
const char* AnimalTriggerName(AnimalTriggerId id);

class AnimalFsm : public FSMBase {
public:
    using Vector3 = TesselEngine::Vector3;
    using Quaternion = TesselEngine::Quaternion;
    template <class T>
    using Ref = TesselEngine::ObjectRef<T>;

    // Distance at which the customer counts as standing on a point.
    static constexpr float kArriveDistance = 0.01f;

    int MapId = 0;
    int BranchId = 0;
    int HouseId = 0;
    int AnimalId = 0;
    int AnimalModelId = 0;
    std::string UUID;
    bool IsCanRent = false;
    AnimalStateId StartStateId = AnimalStateId::Idle;

    bool _IsWealthy = false;
    int _WealthyType = 0;
    bool _IsCanClickGetMoney = false;
    NQ::Core::Num::IdleNum OnceGiveMoney;
    int OnceDiamondClickNum = 0;
    int _wealthyClickNum = 0;
    std::shared_ptr<Data::UserResInfo> userResInfo;
    std::shared_ptr<Data::UserInfo> m_UserInfo;

    Ref<TesselEngine::GameObject> _BodyTf, _IconTf, _WealthTf;
    Ref<TesselEngine::SpriteRenderer> sp_FingerIcon;
    Ref<TesselEngine::Animation> _AnimalAnim, _WealthAnim, _DiaoYuAnim;
    Ref<TesselEngine::Animator> _SpecialAnim;
    float _DiaoYuAnimTime = 0.0f;

    Ref<TesselEngine::BezierPath> _pathCreator;
    Vector3 _LevelTargetPos{0.0f};
    Vector3 _AnimPos{0.0f};
    Quaternion _AnimRot{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _WaitPos{0.0f};
    int _WaitNum = 0;
    float _MoveSpeed = 0.0f;
    bool _IsUpdatePos = false;
    bool _IsRentSucc = false;
    bool _IsRenOver = false;
    bool _IsRentBegin = false;
    Data::HouseType RentHouseType = Data::HouseType::HouseType_CG;
    bool isClick = false;

    // Registers the customer triggers by name (once per program; later calls do nothing).
    static void RegisterTriggers();

    // --- called by the customer manager ---
    void InitAnimal(int mapId, int branchId, int animalId, int animalModelId, AnimalStateId startStartId,
                    const Vector3& startPos, const Vector3& leavePos, float moveSpeed);
    void UpdateWaitPos(const Vector3& waitPos, int waitNum);
    void StartRent(int houseId, Data::HouseType houseType, TesselEngine::BezierPath* path, const Vector3& animPos,
                   const Quaternion& animRot);
    void RentOver();

    // --- used by the states ---
    void SetAnimalTools(bool isActive);
    void PlaySpecialToolAnim(bool isActive);
    void SetWealthyIconAnim(bool isActive);
    void SetWealthIconVisiable(bool isVisibale);
    void FirstWealthyGuide();
    // Shows the model and hides the icon, or the other way round.
    void ShowBody(bool showBody);
    // Plays a clip of the body (stopping the others); a clip already playing goes on.
    void PlayBody(const std::string& clip, bool restart = false);
    void StopBody();
    // Turns the drawing to face the world's x direction of `dir` (nothing for a vertical dir).
    void FaceX(float dirX);
    // Moves the facing a share of the way towards `dir`.
    void FaceTowards(const Vector3& dir, float share);
    float Facing() const { return facing_; }
    bool IsAt(const Vector3& point) const;
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    // The prop parts shown while renting a room of that type.
    static std::vector<std::string> ToolNames(Data::HouseType type);
    TesselEngine::GameObject* Tool(const std::string& name) const;
    // A tap on this customer (the ray's hit already known to be this customer's collider).
    void TakeWealthyTap(const Vector3& hitPoint);
    // The clip a rent of that type plays, and whether the "SpecialAnim" animator joins in.
    static const char* RentClip(Data::HouseType type);
    static bool RentUsesAnimator(Data::HouseType type);

protected:
    void Awake() override;
    void InitFSM() override;
    void Update() override;

private:
    void FindParts();
    bool RayHitsThis(const Vector3& screen, Vector3* hitPoint) const;

    bool partsFound_ = false;
    float facing_ = -1.0f;
    std::vector<std::pair<std::string, Ref<TesselEngine::GameObject>>> tools_;
};

}  // namespace Nq::Game::AI
