/*
 * Gives an animal customer its parts, state graph, look and tap rewards. InitAnimal prepares the
 * customer for a visit; after that UpdateWaitPos, StartRent and RentOver only store data and raise
 * flags for the state machine, and the look helpers set props, clips and facing. Apart from the
 * states, Update turns a press and release on a wealthy customer into TakeWealthyTap, which
 * changes the user's resource record, stores it and then posts a message.
 */
#include "rooms/customers/AnimalFsm.h"

#include <algorithm>
#include <cmath>

#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/ModelDataRoot.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserInfo.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "data/stores/UserData.h"
#include "data/stores/UserResData.h"
#include "data/tables/AnimalData.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/base/Guid.h"
#include "engine/base/SameBits.h"
#include "engine/loop/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Physics.h"
#include "engine/world/SpriteRenderer.h"
#include "ants/fsm/FSMTriggerRegistry.h"
#include "engine/world/BezierPath.h"
#include "rooms/customers/AnimalMoveState.h"
#include "rooms/customers/AnimalStates.h"
#include "rooms/house/TapInput.h"
#include "uikit/effect/AnimPlayManager.h"
#include "world/CameraFraming.h"
#include "world/MapCameraControl.h"

namespace Nq::Game::AI {

using Data::HouseType;
using TesselEngine::GameObject;
using TesselEngine::Vector3;

namespace {

void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

// The first direct child of `tf`, or null.
TesselEngine::Transform* FirstChild(TesselEngine::Transform* tf) {
    return tf && tf->childCount() > 0 ? tf->GetChild(0) : nullptr;
}

// The first object named `name` among `root` and its descendants, depth first in child order.
TesselEngine::Transform* FindName(TesselEngine::Transform* root, const std::string& name) {
    // The node itself is tested before its children, so a parent wins over a descendant of the
    // same name.
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (TesselEngine::Transform* t = FindName(root->GetChild(i), name)) return t;
    return nullptr;
}

}  // namespace

// The transition maps are keyed by these strings, so each must equal the name its trigger is
// registered under. A value outside the enum gives an empty name.
const char* AnimalTriggerName(AnimalTriggerId id) {
    switch (id) {
        case AnimalTriggerId::RentFail: return "RentFail";
        case AnimalTriggerId::UpdateWaitPos: return "UpdateWaitPos";
        case AnimalTriggerId::RentSucess: return "RentSucess";
        case AnimalTriggerId::RentBegin: return "RentBegin";
        case AnimalTriggerId::ArrivedWaitPos: return "ArrivedWaitPos";
        case AnimalTriggerId::ArrivedLeavePos: return "ArrivedLeavePos";
        case AnimalTriggerId::ArrivedHousePos: return "ArrivedHousePos";
        case AnimalTriggerId::RentOver: return "RentOver";
    }
    return "";
}

void AnimalFsm::RegisterTriggers() {
    // The function-local static runs the lambda on the first call only, so Awake and InitFSM can
    // both call this.
    static const bool done = [] {
        FSMTriggerRegistry::Register<RentFailTrigger>();
        FSMTriggerRegistry::Register<UpdateWaitPosTrigger>();
        FSMTriggerRegistry::Register<RentSucessTrigger>();
        FSMTriggerRegistry::Register<RentBeginTrigger>();
        FSMTriggerRegistry::Register<ArrivedWaitPosTrigger>();
        FSMTriggerRegistry::Register<ArrivedLeavePosTrigger>();
        FSMTriggerRegistry::Register<ArrivedHousePosTrigger>();
        FSMTriggerRegistry::Register<RentOverTrigger>();
        return true;
    }();
    (void)done;
}

// --- parts ---

void AnimalFsm::Awake() {
    RegisterTriggers();
    FindParts();
}

// Awake and InitAnimal both call this; whichever comes first does the lookups. A part that is
// absent leaves its reference empty, which is why the helpers below test for null.
void AnimalFsm::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    GameObject* go = gameObject();
    _BodyTf = go->FindChild("Body");
    _IconTf = go->FindChild("AnimalIcon");
    _WealthTf = go->FindChild("WealthyIcon");
    if (GameObject* special = go->FindChild("SpecialAnim")) _SpecialAnim = special->GetComponent<TesselEngine::Animator>();
    if (GameObject* body = _BodyTf.get()) _AnimalAnim = body->GetComponentInChildren<TesselEngine::Animation>(true);
    if (GameObject* badge = _WealthTf.get()) {
        _WealthAnim = badge->GetComponent<TesselEngine::Animation>();
        if (GameObject* finger = badge->FindChild("FingerIcon"))
            sp_FingerIcon = finger->GetComponent<TesselEngine::SpriteRenderer>();
    }
    // The props are searched under the first child of Body, so the model must be in place when
    // FindParts first runs; one put there later is not searched.
    TesselEngine::Transform* model = FirstChild(_BodyTf ? _BodyTf->transform() : nullptr);
    // Hides each prop as it is bound. A missing prop is still listed, with a null part, and Tool
    // then returns null for it.
    auto bind = [&](const std::string& name, bool byPath) {
        TesselEngine::Transform* t = nullptr;
        if (model) t = byPath ? model->Find(name) : FindName(model, name);
        GameObject* part = t ? t->gameObject() : nullptr;
        if (part) part->SetActive(false);
        tools_.emplace_back(name, part);
    };
    for (const char* n : {"hulaquan", "dr_joint3", "dr_shuben", "dr_shuben_C_Grp1", "fangzi_xican"}) bind(n, true);
    for (const char* n :
         {"TaiYangJing", "OneBaoMihua", "BaoMiHuaCup", "ChaBeiDi", "ChaBei", "DiaoYuGan", "QuanJiTao_L", "QuanJiTao_R"})
        bind(n, false);
    if (GameObject* rod = Tool("DiaoYuGan")) {
        _DiaoYuAnim = rod->GetComponentInChildren<TesselEngine::Animation>(true);
        if (auto* anim = _DiaoYuAnim.get())
            if (const auto* clip = anim->GetClip("Fishing")) _DiaoYuAnimTime = clip->length;
    }
}

GameObject* AnimalFsm::Tool(const std::string& name) const {
    for (const auto& [n, part] : tools_)
        if (n == name) return part.get();
    return nullptr;
}

// --- the machine ---

void AnimalFsm::InitFSM() {
    RegisterTriggers();
    // Each map call reads: in this state, this trigger leads to that state. A visit through the
    // waiting line can run Wait, Move, Rent, Move, Leave: RentSucess starts the walk to the room,
    // ArrivedHousePos begins the rent, RentOver starts the walk out and ArrivedLeavePos ends it.
    auto map = [](FSMState& s, AnimalTriggerId t, AnimalStateId to) {
        s.AddTriggerMap(AnimalTriggerName(t), static_cast<int>(to));
    };
    auto idle = FSMState::Create<AnimalIdleState>();
    map(*idle, AnimalTriggerId::UpdateWaitPos, AnimalStateId::Move);
    map(*idle, AnimalTriggerId::RentBegin, AnimalStateId::Rent);
    auto wait = FSMState::Create<AnimalWaitState>();
    map(*wait, AnimalTriggerId::UpdateWaitPos, AnimalStateId::Move);
    map(*wait, AnimalTriggerId::RentSucess, AnimalStateId::Move);
    map(*wait, AnimalTriggerId::RentBegin, AnimalStateId::Rent);
    auto move = FSMState::Create<AnimalMoveState>();
    map(*move, AnimalTriggerId::ArrivedWaitPos, AnimalStateId::Wait);
    map(*move, AnimalTriggerId::ArrivedLeavePos, AnimalStateId::Leave);
    map(*move, AnimalTriggerId::ArrivedHousePos, AnimalStateId::Rent);
    auto rent = FSMState::Create<AnimalRentState>();
    map(*rent, AnimalTriggerId::RentOver, AnimalStateId::Move);
    // Leave gets no transitions here, so none of the mapped triggers takes the customer out of it.
    auto leave = FSMState::Create<AnimalLeaveState>();
    m_States.push_back(std::move(idle));
    m_States.push_back(std::move(wait));
    m_States.push_back(std::move(move));
    m_States.push_back(std::move(rent));
    m_States.push_back(std::move(leave));
    // A StartStateId set after this point does not change DefaultStateId.
    DefaultStateId = static_cast<int>(StartStateId);
}

// --- commands of the customer manager ---

void AnimalFsm::InitAnimal(int mapId, int branchId, int animalId, int animalModelId, AnimalStateId startStartId,
                           const Vector3& startPos, const Vector3& leavePos, float moveSpeed) {
    FindParts();
    MapId = mapId;
    BranchId = branchId;
    AnimalId = animalId;
    AnimalModelId = animalModelId;
    // A fresh id on each call keeps a reused pooled object distinct from its earlier visit;
    // RayHitsThis compares these ids to tell customers apart.
    UUID = TesselEngine::Guid::NewGuid().ToString();
    SetPosition(startPos);
    _LevelTargetPos = leavePos;
    _MoveSpeed = moveSpeed;
    // The flags must match the start: a waiting customer has no rent under way, while a renting
    // one looks as if its room was already granted, with a leftover line move cleared. Other start
    // states keep the flags as they were.
    if (startStartId == AnimalStateId::Wait) {
        _IsRentBegin = false;
        _IsRentSucc = false;
        _IsRenOver = false;
        IsCanRent = false;
    } else if (startStartId == AnimalStateId::Rent) {
        _IsUpdatePos = false;
        _IsRenOver = false;
        IsCanRent = false;
        _IsRentBegin = true;
        _IsRentSucc = true;
    }
    Data::UserDataRoot& root = Data::UserDataRoot::Instance();
    userResInfo = root.GetData<Data::UserResData>().GetInfo(-1);
    m_UserInfo = root.GetData<Data::UserData>().GetInfo(-1);
    const Data::AnimalBaseInfo* row =
        Data::ModelDataRoot::Instance().GetData<Data::AnimalData>().GetAnimalBaseInfo(MapId, AnimalId);
    // A missing table row makes the customer an ordinary one. Past the early return below,
    // _IsWealthy proves that row is not null, so it is used without another test.
    _IsWealthy = row && row->IsWealthy;
    _WealthyType = row ? row->WealthyType : 0;
    _wealthyClickNum = 0;
    isClick = false;
    if (!_IsWealthy) {
        if (GameObject* badge = _WealthTf.get()) badge->SetActive(false);
        return;
    }
    // ClickGiveMoneyRate has two meanings: for type 2 it is the number of taps per diamond, cut to
    // a whole number (3.7 becomes 3); for type 1 it multiplies the rent gold.
    if (_WealthyType == 2) {
        OnceDiamondClickNum = static_cast<int>(row->ClickGiveMoneyRate);
    } else if (_WealthyType == 1) {
        const auto houses = root.GetData<Data::UserAllHouseData>().GetInfo(MapId);
        // The payment per tap is fixed here for the visit: rent gold of 200 at a rate of 0.5 gives
        // 100 per tap, even if the rent changes before the customer leaves.
        OnceGiveMoney = houses ? houses->GetAllHouseRentGold() * row->ClickGiveMoneyRate : NQ::Core::Num::IdleNum();
    }
    _IsCanClickGetMoney = true;
    SetWealthyIconAnim(false);
}

// Nothing moves here: the place is stored, then the flag is raised, and the walk is left to the
// machine.
void AnimalFsm::UpdateWaitPos(const Vector3& waitPos, int waitNum) {
    _WaitPos = waitPos;
    _WaitNum = waitNum;
    _IsUpdatePos = true;
}

// SetAnimalTools and PlaySpecialToolAnim read the RentHouseType stored here, so this must run
// before they show a new room's props. The flag is raised last, once the room's data is complete.
void AnimalFsm::StartRent(int houseId, HouseType houseType, TesselEngine::BezierPath* path, const Vector3& animPos,
                          const Quaternion& animRot) {
    HouseId = houseId;
    RentHouseType = houseType;
    _pathCreator = path;
    _AnimPos = animPos;
    _AnimRot = animRot;
    _IsRentSucc = true;
}

void AnimalFsm::RentOver() {
    _IsRenOver = true;
}

// --- the look ---

void AnimalFsm::ShowBody(bool showBody) {
    if (GameObject* body = _BodyTf.get(); body && body->activeSelf() != showBody) body->SetActive(showBody);
    if (GameObject* icon = _IconTf.get(); icon && icon->activeSelf() == showBody) icon->SetActive(!showBody);
}

void AnimalFsm::PlayBody(const std::string& clip, bool restart) {
    TesselEngine::Animation* anim = _AnimalAnim.get();
    // An unknown clip returns before Stop, so the current clip keeps playing.
    if (!anim || !anim->GetClip(clip)) return;
    if (!restart && anim->IsPlaying(clip)) return;
    anim->Stop();
    anim->Play(clip);
}

void AnimalFsm::StopBody() {
    if (TesselEngine::Animation* anim = _AnimalAnim.get()) anim->Stop();
}

void AnimalFsm::FaceX(float dirX) {
    // A near-zero x keeps the last facing, so rounding noise on a vertical stretch does not flip
    // the drawing.
    if (std::abs(dirX) < 1e-4f) return;
    facing_ = dirX < 0.0f ? -1.0f : 1.0f;
    if (GameObject* body = _BodyTf.get()) {
        Vector3 s = body->transform()->localScale();
        // Taking the absolute value first keeps the model's size and makes the result independent
        // of its current sign: -0.8 facing right becomes 0.8.
        s.x = std::abs(s.x) * facing_;
        body->transform()->SetLocalScale(s);
    }
}

// facing_ keeps the partial turn between calls, but only its sign reaches the scale, so the
// drawing flips when it crosses zero. From -1 towards straight right with a share of 0.25 it goes
// to -0.5, -0.125, then about 0.16, where the flip shows.
void AnimalFsm::FaceTowards(const Vector3& dir, float share) {
    const float len = glm::length(dir);
    if (len < 1e-6f) return;
    const float want = dir.x / len;
    float f = facing_ + (want - facing_) * share;
    // A value this close to zero has no clear side, so it jumps to the target: from -1 towards 1
    // with a share of 0.5 it reaches 0 and becomes 1.
    if (std::abs(f) < 1e-3f) f = want;
    facing_ = f;
    if (GameObject* body = _BodyTf.get()) {
        const Vector3 was = body->transform()->localScale();
        Vector3 s = was;
        s.x = std::abs(s.x) * (facing_ < 0.0f ? -1.0f : 1.0f);
        // Facing the same way as it was: nothing to set (nor to mark as moved).
        if (!TesselEngine::SameBits(s, was)) body->transform()->SetLocalScale(s);
    }
}

bool AnimalFsm::IsAt(const Vector3& point) const {
    return glm::distance(Position(), point) <= kArriveDistance;
}

Vector3 AnimalFsm::Position() const {
    return transform()->position();
}

void AnimalFsm::SetPosition(const Vector3& p) {
    transform()->SetPosition(p);
}

// Tool looks these names up by exact text, so a new prop needs an entry both here and in
// FindParts. Types without props get an empty list.
std::vector<std::string> AnimalFsm::ToolNames(HouseType type) {
    switch (type) {
        case HouseType::HouseType_HLQ: return {"hulaquan"};
        case HouseType::HouseType_KS: return {"dr_joint3", "dr_shuben", "dr_shuben_C_Grp1"};
        case HouseType::HouseType_KDY: return {"TaiYangJing", "OneBaoMihua", "BaoMiHuaCup"};
        case HouseType::HouseType_PC: return {"ChaBeiDi", "ChaBei"};
        case HouseType::HouseType_DY: return {"DiaoYuGan"};
        case HouseType::HouseType_CNP: return {"fangzi_xican"};
        case HouseType::HouseType_QJ: return {"QuanJiTao_L", "QuanJiTao_R"};
        default: return {};
    }
}

const char* AnimalFsm::RentClip(HouseType type) {
    // Indexed by the enum's numeric value, so the order must follow HouseType: 0 gives Singing and
    // 4 gives Reading. A negative value or one past 14 gives Idle.
    static constexpr std::array<const char*, 15> clips{"Singing",  "Sleep",     "Running",   "HulaHoop", "Reading",
                                                       "WatchTV",  "DrinkTea",  "TakeBath",  "Massage",  "Meditation",
                                                       "Concert",  "FishIdle",  "EatSteak",  "Swinging", "Boxing"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(clips.size()) ? clips[static_cast<std::size_t>(i)] : "Idle";
}

bool AnimalFsm::RentUsesAnimator(HouseType type) {
    const int i = static_cast<int>(type);
    // The test goes by enum order, so where a new house type is placed decides its answer;
    // HouseType_KDY itself is excluded.
    return i >= 0 && i < static_cast<int>(HouseType::HouseType_KDY);
}

void AnimalFsm::SetAnimalTools(bool isActive) {
    // Works on the current RentHouseType, so the props must be hidden before another type is
    // stored, or the old ones stay visible.
    for (const std::string& name : ToolNames(RentHouseType))
        if (GameObject* part = Tool(name)) part->SetActive(isActive);
    if (RentHouseType == HouseType::HouseType_DY)
        if (TesselEngine::Animation* rod = _DiaoYuAnim.get()) rod->Play("Idle");
}

void AnimalFsm::PlaySpecialToolAnim(bool isActive) {
    if (RentHouseType != HouseType::HouseType_DY) return;
    if (TesselEngine::Animation* rod = _DiaoYuAnim.get()) rod->Play(isActive ? "Fishing" : "Idle");
}

void AnimalFsm::SetWealthyIconAnim(bool isActive) {
    // The finger follows the flag even while the badge is hidden; the animation is touched only on
    // an active badge.
    if (TesselEngine::SpriteRenderer* finger = sp_FingerIcon.get()) finger->SetEnabled(isActive);
    GameObject* badge = _WealthTf.get();
    if (!badge || !badge->activeSelf()) return;
    if (TesselEngine::Animation* anim = _WealthAnim.get()) {
        if (isActive)
            anim->Play();
        else
            anim->Stop();
    }
}

void AnimalFsm::SetWealthIconVisiable(bool isVisibale) {
    if (!_IsWealthy) return;
    if (GameObject* badge = _WealthTf.get(); badge && badge->activeSelf() != isVisibale) badge->SetActive(isVisibale);
}

void AnimalFsm::FirstWealthyGuide() {
    if (!m_UserInfo || m_UserInfo->IsFirstShowWealthyAnim) return;
    if (MapCameraControl* cam = MapCameraControl::Instance())
        cam->MovePositionAndDistance(Nq::Game::CameraFraming::UndergroundView(*cam, Position() + Vector3(0.0f, 5.0f, 0.0f), 13.0f), 13.0f, 0.5f,
                                     0.5f, nullptr);
    // The flag lives in the user's record and is stored at once, so the camera move is not
    // repeated for later wealthy customers.
    m_UserInfo->IsFirstShowWealthyAnim = true;
    Data::UserDataRoot::Instance().GetData<Data::UserData>().UpdateInfo(m_UserInfo, -1);
}

// --- wealthy taps ---

bool AnimalFsm::RayHitsThis(const Vector3& screen, Vector3* hitPoint) const {
    TesselEngine::Camera* cam = TesselEngine::Camera::main();
    if (!cam) return false;
    TesselEngine::RaycastHit hit;
    if (!TesselEngine::Physics::RaycastFromScreen(*cam, TesselEngine::Vector2(screen.x, screen.y), hit,
                                                  TesselEngine::LayerMask::GetMask("Animal")))
        return false;
    if (hitPoint) *hitPoint = hit.point;
    TesselEngine::Collider* c = hit.collider();
    if (!c) return false;
    // The collider may sit on a child object, so the walk goes up to the nearest AnimalFsm, and
    // the ids tell whether that is this customer.
    for (TesselEngine::Transform* t = c->transform(); t; t = t->parent())
        if (auto* fsm = t->gameObject()->GetComponent<AnimalFsm>()) return fsm->UUID == UUID;
    return false;
}

void AnimalFsm::Update() {
    if (!_IsWealthy || !_IsCanClickGetMoney) return;
    // The first finger or the mouse, as the rooms read a tap.
    const TapInput in = TapInput::Read();
    // The press only has to land on something in the Animal layer, so several wealthy customers
    // can arm isClick from the same press. RayHitsThis decides at release which one is meant.
    if (in.DownOnWorld()) {
        TesselEngine::Camera* cam = TesselEngine::Camera::main();
        TesselEngine::RaycastHit hit;
        if (cam && TesselEngine::Physics::RaycastFromScreen(*cam, TesselEngine::Vector2(in.pos.x, in.pos.y), hit,
                                                            TesselEngine::LayerMask::GetMask("Animal")))
            isClick = true;
    }
    if (isClick && in.up) {
        // Cleared before the hit test, so a release away from this customer uses up the press
        // without paying.
        isClick = false;
        Vector3 point(0.0f);
        if (RayHitsThis(in.pos, &point)) TakeWealthyTap(point);
    }
}

void AnimalFsm::TakeWealthyTap(const Vector3& hitPoint) {
    if (!_IsWealthy || !_IsCanClickGetMoney || !userResInfo) return;
    // Counts taps since InitAnimal, including those that pay nothing: with OnceDiamondClickNum at
    // 3, taps 3, 6 and 9 each give a diamond.
    ++_wealthyClickNum;
    const Vector3 badgePos = _WealthTf ? _WealthTf->transform()->position() : Position();
    Data::UserDataRoot& root = Data::UserDataRoot::Instance();
    if (_WealthyType == 1) {
        if (AnimPlayManager* fx = AnimPlayManager::Instance()) {
            fx->DoFixedPosEffAnim(AnimPlayManager::kEffectPath, "DigGoldEffect", hitPoint, 1.0f, nullptr);
            fx->ShowGoldTxtUpEffAnim(OnceGiveMoney, badgePos, 1.0f, nullptr);
        }
        // A record without its gold counts from zero.
        userResInfo->Gold = std::make_shared<NQ::Core::Num::IdleNum>(
            (userResInfo->Gold ? *userResInfo->Gold : NQ::Core::Num::IdleNum::zero) + OnceGiveMoney);
        // Stored before the message goes out, so a receiver that reads the record finds the new
        // sum.
        root.GetData<Data::UserResData>().UpdateInfo(userResInfo, -1);
        Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, false));
    } else if (_WealthyType == 2) {
        // A taps-per-diamond below 1 in the table would divide by zero: it pays nothing.
        if (OnceDiamondClickNum < 1 || _wealthyClickNum % OnceDiamondClickNum != 0) return;
        if (AnimPlayManager* fx = AnimPlayManager::Instance()) {
            fx->DoFixedPosEffAnim(AnimPlayManager::kEffectPath, "AppearDiamondEffect", hitPoint, 1.0f, nullptr);
            fx->ShowGoldTxtUpEffAnim(NQ::Core::Num::IdleNum(1), badgePos, 1.0f, nullptr);
        }
        userResInfo->Diamond += 1;
        root.GetData<Data::UserResData>().UpdateInfo(userResInfo, -1);
        Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Diamond, false));
    }
}

}  // namespace Nq::Game::AI
