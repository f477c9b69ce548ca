/*
 * Runs what a waiter ant does in each state, with EnterState preparing it and ActionState
 * advancing it by the tick's time. Idle places the ant, with a camera move and effect for a newly
 * unlocked one. Work fetches the tool, then repeats a cycle of finding a room, playing a timed
 * action and going free again. Moyu walks between home and the rooms' roads as a queue of moves,
 * and Rest shows the sign and runs the countdown bar. Each state keeps the machine pointer it got
 * in EnterState, so that call must come first.
 */
#include "ants/waiter/WaiterAntStates.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "ants/waiter/WaiterAntFsm.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/time/DateTimeTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/WaiterAntInfo.h"
#include "data/stores/UserAllHouseData.h"
#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Orientation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/BezierPath.h"
#include "engine/world/Camera.h"
#include "engine/world/Material.h"
#include "uikit/effect/AnimPlayManager.h"
#include "world/CameraFraming.h"
#include "world/MapCameraControl.h"
#include "world/MapManager.h"

namespace Nq::Game::AI {

using namespace TesselEngine;
using Data::WaiterAntType;

namespace {
const Vector3 kUp(0.0f, 1.0f, 0.0f);

bool UsesReception(WaiterAntType type) {
    return type == WaiterAntType::AutoPublicity;
}

// Turns in the x-y plane only, as the depth difference is dropped. A target closer than 1e-5 has
// no usable direction and would break normalize, so the rotation is kept.
void FaceTowards(Transform& t, const Vector3& target) {
    Vector3 d = target - t.position();
    d.z = 0.0f;
    if (glm::length(d) > 1e-5f) t.SetRotation(Orientation::LookRotation(glm::normalize(d), kUp));
}
}  // namespace

// --- Idle ---

void WaiterAntIdleState::InitState() {
    StateId = static_cast<int>(WaiterAntStateId::Idle);
}

void WaiterAntIdleState::EnterState(FSMBase& fSMBase) {
    waiterAntFsm = dynamic_cast<WaiterAntFsm*>(&fSMBase);
    WaiterAntFsm* w = waiterAntFsm;
    if (!w) return;
    w->SetAnimStatus(static_cast<int>(WaiterAntStateId::Idle));
    // Set for both outcomes, so the flag is also cleared for an ant that is no longer new.
    if (Animator* a = w->Anim()) a->SetBool("zhaoshou", w->IsNewUnLock());
    MapManager* map = MapManager::Instance();
    if (!map) return;
    const bool reception = UsesReception(w->WaiterAntType);
    Transform* self = w->transform();
    if (w->IsNewUnLock()) {
        w->Tf_birthPos = reception ? map->GetZhaodaiAntStartPos(w->BranchId) : map->GetWaiterAntBirthPos(w->BranchId);
        Transform* home = w->Tf_birthPos.get();
        if (!home) return;
        // Out of sight until the camera has come and the effect has played.
        self->SetPositionAndRotation(Vector3(0.0f, -1000.0f, 0.0f), home->rotation());
        // The callbacks below run after the camera move and the effect, when the ant may already
        // be destroyed. They hold a reference that can be tested instead of the raw pointer.
        ObjectRef<WaiterAntFsm> ref(w);
        auto stand = [ref] {
            if (WaiterAntFsm* live = ref.get(); live && live->Tf_birthPos)
                live->transform()->SetPosition(live->Tf_birthPos->position());
        };
        // The chain is camera move, then effect, then stand. If the camera control or the effect
        // player is absent, the next step is called directly; otherwise the ant would stay at y =
        // -1000.
        auto effect = [ref, stand] {
            WaiterAntFsm* live = ref.get();
            if (!live || !live->Tf_birthPos) return;
            if (AnimPlayManager* fx = AnimPlayManager::Instance())
                fx->DoFixedPosEffAnim(AnimPlayManager::kEffectPath, "ShowGardenItemEffect",
                                      live->Tf_birthPos->position(), 1.0f, stand);
            else
                stand();
        };
        if (MapCameraControl* cam = MapCameraControl::Instance())
            cam->MovePositionAndDistance(Nq::Game::CameraFraming::UndergroundView(*cam, home->position() + Vector3(0.0f, 5.0f, 0.0f), 13.0f),
                                         13.0f, 0.5f, 0.5f, effect);
        else
            effect();
        return;
    }
    // An ant that is not new is put on its spot at once, with no camera move or effect.
    w->Tf_birthPos = reception ? map->GetZhaodaiAntStartPos(w->BranchId) : map->GetNormalAntStartPos(w->BranchId);
    if (Transform* home = w->Tf_birthPos.get()) self->SetPositionAndRotation(home->position(), home->rotation());
}

// --- Work ---

void WaiterAntWorkState::InitState() {
    StateId = static_cast<int>(WaiterAntStateId::Wrok);
}

void WaiterAntWorkState::EnterState(FSMBase& fSMBase) {
    waiterAntFsm = dynamic_cast<WaiterAntFsm*>(&fSMBase);
    WaiterAntFsm* w = waiterAntFsm;
    if (!w) return;
    // The publicist works from its own spot, so it is brought back there; the other kinds are
    // moved by GoToWorkPoint once they have a room.
    if (w->WaiterAntType == WaiterAntType::AutoPublicity && w->Tf_birthPos)
        w->transform()->SetPositionAndRotation(w->Tf_birthPos->position(), w->Tf_birthPos->rotation());
    m_WorkClock = 0.0f;
    // An ant coming from Moyu still holds its tool and can look for a room on the first tick.
    // After Rest the tool is put away, so the ant goes through the GetTool pose first.
    if (w->_HaveTool) {
        m_ToolPhase = false;
        w->_IsWorking = false;
    } else {
        m_ToolPhase = true;
        m_RequiredTime = w->_GetToolAnimTime;
        w->SetAnimStatus(static_cast<int>(WaiterAntStateId::GetTool));
    }
}

void WaiterAntWorkState::ActionState(FSMBase& /*fSMBase*/, float updateTime) {
    WaiterAntFsm* w = waiterAntFsm;
    if (!w) return;
    // The tool appears when its clip has run out. That tick ends here, so the search for a room
    // starts on the next one.
    if (m_ToolPhase) {
        m_WorkClock += updateTime;
        if (m_WorkClock >= m_RequiredTime) {
            w->SetToolsVisiable(true);
            m_ToolPhase = false;
            w->_IsWorking = false;
            m_WorkClock = 0.0f;
        }
        return;
    }
    // A free ant searches again every tick until it finds a room; the new action's clock starts
    // counting on the tick after.
    if (!w->_IsWorking) {
        if (w->CheckAndGetNextWork()) StartWork();
        return;
    }
    m_WorkClock += updateTime;
    // Checked before the end of the action, so one long tick that passes both times, say from 2.0
    // to 5.0, still collects. The armed flag keeps it to one collection per action.
    if (m_CollectArmed && m_WorkClock >= w->_Work_QD_WaitTIme) {
        m_CollectArmed = false;
        if (MapManager* map = MapManager::Instance()) map->CollectHouseRentGole(w->CurWorkBranchId, w->CurWorkHouseId);
        Debug::Log("发送消息收钱");
    }
    // Going back to status 0 ends the work pose, and clearing _IsWorking lets the next tick pick
    // another room.
    if (m_WorkClock >= m_ActionLength) {
        m_WorkClock = 0.0f;
        w->_IsWorking = false;
        m_CollectArmed = false;
        w->SetAnimStatus(0);
    }
}

// Jumps to a point beforeEnd short of the road's end, without walking there. On a road of length
// 10 with beforeEnd 0.7 the fraction is 0.93; on one of length 0.5 it would be negative and is
// clamped to 0, the road's start.
void WaiterAntWorkState::GoToWorkPoint(float beforeEnd) {
    WaiterAntFsm* w = waiterAntFsm;
    MapManager* map = MapManager::Instance();
    BezierPath* path = map ? map->GetPathCreator(w->CurWorkBranchId, w->CurWorkHouseId) : nullptr;
    if (!path) return;
    const float length = path->length();
    // Guards the division below.
    if (length <= 0.0f) return;
    const float fraction = std::clamp((length - beforeEnd) / length, 0.0f, 1.0f);
    const Vector3 point = path->GetPointAtTime(fraction);
    Transform* self = w->transform();
    // An ant already on the point does not replay the appear effect. When the branch is not shown
    // the ant is not moved either, yet StartWork goes on with the job.
    if (self->position() == point || !w->IsShownWithEffects()) return;
    self->SetPositionAndRotation(point, path->GetRotationAtTime(fraction));
    if (AnimPlayManager* fx = AnimPlayManager::Instance())
        fx->DoFixedPosEffAnim(AnimPlayManager::kEffectPath, "WaiterAntAppearEff", self, 1.0f, nullptr);
}

void WaiterAntWorkState::StartWork() {
    WaiterAntFsm* w = waiterAntFsm;
    if (!w->_HaveWork) return;
    m_WorkClock = 0.0f;
    m_CollectArmed = false;
    switch (w->WaiterAntType) {
    case WaiterAntType::CollectMoney:
        w->_IsWorking = true;
        // Rent is not collected here: ActionState does it once the clock reaches
        // _Work_QD_WaitTIme, partway into the action.
        m_CollectArmed = true;
        m_ActionLength = w->_WorkQDAnimTime;
        GoToWorkPoint(0.7f);
        w->SetAnimStatus(static_cast<int>(WaiterAntStateId::Wrok));
        break;
    case WaiterAntType::ClearDust:
        w->_IsWorking = true;
        m_ActionLength = w->_WorkSBAnimTime;
        GoToWorkPoint(0.3f);
        w->SetAnimStatus(static_cast<int>(WaiterAntStateId::Wrok));
        // Unlike rent, dust is cleared as the action starts, and the sweeping clip then just plays
        // out.
        if (MapManager* map = MapManager::Instance()) map->ClearHouseDust(w->CurWorkBranchId, w->CurWorkHouseId);
        Debug::Log("发送消息 清灰尘");
        break;
    case WaiterAntType::AutoPublicity: {
        w->_IsWorking = true;
        m_ActionLength = w->_WorkLBAnimTime;
        w->SetAnimStatus(static_cast<int>(WaiterAntStateId::Wrok));
        if (w->IsShownWithEffects()) {
            // The paper effect is given the ant's screen height, or 0 when there is no map camera.
            float height = 0.0f;
            if (MapCameraControl* cam = MapCameraControl::Instance())
                if (Camera* c = cam->MapCamera()) height = c->WorldToScreenPoint(w->transform()->position()).y;
            if (AnimPlayManager* fx = AnimPlayManager::Instance()) fx->DoPaperAnim(height, 3.0f, nullptr);
        }
        // Outside the visibility check on purpose of the flow: the message goes out once per
        // action even when the branch is off screen.
        if (GameMain* main = GameMain::Instance())
            main->sendMessageToClient(
                MessageFactory::CreateMessage(GameMessageDefine::Appera_Random_Animal, w->BranchId, 1));
        break;
    }
    default: break;
    }
}

// --- Moyu ---

void WaiterAntMoyuState::InitState() {
    StateId = static_cast<int>(WaiterAntStateId::Moyu);
}

// Picks a random open room of the branch and takes its road. The path and m_HasPath are cleared
// first, so with no data, no open room or no road it returns false and ActionState leaves the ant
// standing.
bool WaiterAntMoyuState::DrawRoom() {
    WaiterAntFsm* w = waiterAntFsm;
    m_HasPath = false;
    w->_pathCreator = nullptr;
    auto houses = Data::UserDataRoot::Instance().GetData<Data::UserAllHouseData>().GetInfo(w->MapId);
    if (!houses) return false;
    std::vector<int> open;
    for (const auto& h : houses->GetHouseInfos(w->BranchId))
        if (h && static_cast<int>(h->HouseStatus) > 5) open.push_back(h->HouseId);
    if (open.empty()) return false;
    // The upper bound must be exclusive: with three open rooms the indexes drawn are 0 to 2.
    const int pick = open[static_cast<size_t>(Random::Range(0, static_cast<int>(open.size())))];
    MapManager* map = MapManager::Instance();
    w->_pathCreator = map ? map->GetPathCreator(w->BranchId, pick) : nullptr;
    m_HasPath = w->_pathCreator.get() != nullptr;
    return m_HasPath;
}

void WaiterAntMoyuState::EnterState(FSMBase& fSMBase) {
    waiterAntFsm = dynamic_cast<WaiterAntFsm*>(&fSMBase);
    WaiterAntFsm* w = waiterAntFsm;
    if (!w) return;
    m_Moves.clear();
    m_MoveIndex = 0;
    // A nonzero room id means the ant has served a room and is taken to be on that road, so it
    // walks back first. Otherwise it starts from home towards a drawn room.
    if (w->CurWorkHouseId != 0) {
        MapManager* map = MapManager::Instance();
        w->_pathCreator = map ? map->GetPathCreator(w->CurWorkBranchId, w->CurWorkHouseId) : nullptr;
        m_HasPath = w->_pathCreator.get() != nullptr;
        m_AtHome = false;
    } else {
        DrawRoom();
        m_AtHome = true;
    }
    if (!m_HasPath) return;
    BuildMoves();
    w->SetAnimStatus(static_cast<int>(WaiterAntStateId::Moyu));
}

// From home the ant goes straight to the road's start and then along it; from the road's far end
// it goes back to the start and then straight home.
void WaiterAntMoyuState::BuildMoves() {
    m_Moves.clear();
    m_MoveIndex = 0;
    m_MoveSetUp = false;
    if (m_AtHome)
        m_Moves = {MoveKind::Straight, MoveKind::Along};
    else
        m_Moves = {MoveKind::Backwards, MoveKind::Straight};
}

// Called on the first tick of a move, not when the queue is built, because a move starts from
// wherever the one before it ended.
void WaiterAntMoyuState::SetUpMove() {
    WaiterAntFsm* w = waiterAntFsm;
    BezierPath* path = w->_pathCreator.get();
    Transform* self = w->transform();
    const Vector3 here = self->position();
    m_MoveSetUp = true;
    switch (m_Moves[m_MoveIndex]) {
    case MoveKind::Straight: {
        m_From = here;
        // From home to the road's start; from the road back home.
        m_To = m_AtHome ? path->GetPointAtTime(0.0f) : (w->Tf_birthPos ? w->Tf_birthPos->position() : here);
        m_Elapsed = 0.0f;
        const float dist = glm::length(m_To - m_From);
        // A distance of 3 at speed 1.5 takes 2 seconds. At 0.01 or less the duration is 0, which
        // Advance treats as already done, so it never divides by zero.
        m_Duration = dist <= 0.01f ? 0.0f : dist / w->_MoveSpeed;
        if (m_Duration > 0.0f) FaceTowards(*self, m_To);
        break;
    }
    case MoveKind::Along:
        // Start and target are both distances along the same path, so Advance can compare them
        // directly.
        m_Travelled = path->GetClosestDistanceAlongPath(here);
        m_Target = path->GetClosestDistanceAlongPath(path->GetPointAtTime(1.0f));
        break;
    case MoveKind::Backwards:
        m_Travelled = path->GetClosestDistanceAlongPath(here);
        m_Target = path->GetClosestDistanceAlongPath(path->GetPointAtTime(0.0f));
        break;
    }
}

void WaiterAntMoyuState::ActionState(FSMBase& /*fSMBase*/, float updateTime) {
    WaiterAntFsm* w = waiterAntFsm;
    if (!w || !m_HasPath || !w->_pathCreator) return;
    // A finished trip that ended at home draws a new room; one that ended on the road keeps its
    // path, as the ant must return by it.
    if (m_MoveIndex >= m_Moves.size()) {
        if (m_AtHome && !DrawRoom()) return;
        BuildMoves();
    }
    Advance(updateTime);
}

void WaiterAntMoyuState::Advance(float updateTime) {
    WaiterAntFsm* w = waiterAntFsm;
    BezierPath* path = w->_pathCreator.get();
    Transform* self = w->transform();
    if (!m_MoveSetUp) SetUpMove();
    const MoveKind kind = m_Moves[m_MoveIndex];
    bool done = false;
    switch (kind) {
    case MoveKind::Straight:
        if (m_Duration <= 0.0f) {
            done = true;
            break;
        }
        m_Elapsed += updateTime;
        // The ratio is capped at 1, so a long tick stops at m_To instead of running past it.
        self->SetPosition(glm::mix(m_From, m_To, std::min(1.0f, m_Elapsed / m_Duration)));
        done = m_Elapsed >= m_Duration;
        break;
    case MoveKind::Along:
        // At 9.9 on a road of length 10, a tick of 0.1 at speed 1.5 gives 10.05, which is set back
        // to 10 and ends the move.
        m_Travelled += w->_MoveSpeed * updateTime;
        if (m_Travelled >= m_Target) {
            m_Travelled = m_Target;
            done = true;
        }
        self->SetPositionAndRotation(path->GetPointAtDistance(m_Travelled), path->GetRotationAtDistance(m_Travelled));
        break;
    case MoveKind::Backwards:
        m_Travelled -= w->_MoveSpeed * updateTime;
        if (m_Travelled <= m_Target) {
            m_Travelled = m_Target;
            done = true;
        }
        // The path's rotation is given a half turn about the up axis, so that the ant faces the
        // way it walks while its distance shrinks.
        self->SetPositionAndRotation(path->GetPointAtDistance(m_Travelled),
                                     path->GetRotationAtDistance(m_Travelled) * Math3D::AngleAxis(180.0f, kUp));
        break;
    }
    if (!done) return;
    ++m_MoveIndex;
    m_MoveSetUp = false;
    // Changed only when the whole queue is done, because SetUpMove reads m_AtHome to choose where
    // a straight move goes. A trip ending in Straight ended at home; one ending in Along ended at
    // the room.
    if (m_MoveIndex >= m_Moves.size()) m_AtHome = kind == MoveKind::Straight;
}

// --- Rest ---

void WaiterAntRestState::InitState() {
    StateId = static_cast<int>(WaiterAntStateId::Rest);
}

void WaiterAntRestState::EnterState(FSMBase& fSMBase) {
    waiterAntFsm = dynamic_cast<WaiterAntFsm*>(&fSMBase);
    WaiterAntFsm* w = waiterAntFsm;
    if (!w) return;
    // Also clears _HaveTool, which makes the next Work state fetch the tool again.
    w->SetToolsVisiable(false);
    Transform* self = w->transform();
    // A waiter facing right turns round; the publicist always faces left. In the side view the
    // way back is world left, upright (an anchor's own axes need not stand upright).
    if (w->WaiterAntType == WaiterAntType::AutoPublicity || glm::dot(self->forward(), Vector3(1.0f, 0.0f, 0.0f)) >= 0.0f)
        self->SetRotation(Orientation::LookRotation(Vector3(-1.0f, 0.0f, 0.0f), kUp));
    // Shown after the turn above, since both calls reset the rotation of objects that hang under
    // the ant and would turn with it.
    w->PlayRestAnim(true);
    w->SetRestProcess(true);
    if (Material* mat = w->RestMaterial()) {
        const std::string prop = w->processName;
        // The bar starts full whatever part of the rest has already passed, and empties over the
        // time left. With 30 left it stands at 0.5 after 15.
        mat->SetFloat(prop, 1.0f);
        const double left = w->CurWaiterAntInfo
                                ? Nq::Tools::DateTimeTool::GetNowDiffTime_Dou(w->CurWaiterAntInfo->EffectEndTime)
                                : 0.0;
        if (TweenManager* tm = TweenManager::Current()) {
            // A tween still running from an earlier rest would write the same float as the new
            // one.
            m_BarTween.Kill();
            // The callbacks hold the raw material pointer, which is valid as long as the bar
            // object, so the tween is given a watch on that object. An end time already past gives
            // a duration of 0, not a negative one.
            m_BarTween = tm->To([mat, prop] { return mat->GetFloat(prop); },
                                [mat, prop](float v) { mat->SetFloat(prop, v); }, 0.0f,
                                static_cast<float>(std::max(0.0, left)))
                             .SetEase(Ease::Linear)
                             .SetTarget(mat, w->RestTimeGo()->Watch());
        }
    }
    w->SetAnimStatus(static_cast<int>(WaiterAntStateId::Rest));
}

void WaiterAntRestState::ExitState(FSMBase& /*fSMBase*/) {
    // Stopped before the bar is hidden, so the countdown does not outlive the rest. The tool is
    // not given back here; Work fetches it.
    m_BarTween.Kill();
    if (WaiterAntFsm* w = waiterAntFsm) {
        w->PlayRestAnim(false);
        w->SetRestProcess(false);
    }
}

}  // namespace Nq::Game::AI
