/*
 * Runs a snack stand on the map: a newly unlocked one drives in first, then the stand cooks and
 * pays gold in an endless loop. Awake gathers the scene parts through Find, and Init relies on
 * them when it loads the records and paths and starts either Arrival or the cooking. Arrival ends
 * by calling StartCook, and m_Routine holds the latest coroutine so that it can be stopped before
 * another starts. CookLoop times each round by the record's interval and the chef's clip length,
 * then AddOnceEarning books the pay.
 */
#include "rooms/snack/SnackCtrl.h"

#include <fmt/format.h>

#include <cmath>

#include "core/app/GameConfig.h"
#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserResInfo.h"
#include "data/records/UserSnackStandInfos.h"
#include "data/stores/UserResData.h"
#include "data/stores/UserSnackStandData.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextMesh.h"
#include "engine/world/BezierPath.h"
#include "engine/world/Material.h"
#include "engine/world/SpriteRenderer.h"
#include "uikit/effect/AnimPlayManager.h"
#include "world/GameManager.h"
#include "world/MapManager.h"

namespace Nq::Game {

using Data::UserDataRoot;
using NQ::Core::Num::IdleNum;
using TesselEngine::GameObject;
using TesselEngine::Transform;
using TesselEngine::Vector3;

namespace {

template <class T>
TesselEngine::ObjectRef<T> CompAt(GameObject* root, std::string_view path) {
    GameObject* go = root ? root->FindChild(path) : nullptr;
    return TesselEngine::ObjectRef<T>(go ? go->GetComponent<T>() : nullptr);
}

TesselEngine::ObjectRef<Transform> TfAt(GameObject* root, std::string_view path) {
    GameObject* go = root ? root->FindChild(path) : nullptr;
    return TesselEngine::ObjectRef<Transform>(go ? go->transform() : nullptr);
}

}  // namespace

void SnackCtrl::Awake() {
    Find();
}

void SnackCtrl::Find() {
    GameObject* root = gameObject();
    m_Tf_ChefAntModel = TfAt(root, "ChefAntModel");
    chefAntAnim = CompAt<TesselEngine::Animator>(root, "ChefAntModel");
    m_JiaoTaBan = TfAt(root, "ChefAntModel/chef_ant_anim/pCube11");
    m_ShowGoldPos = TfAt(root, "SpecialPos/ShowGoldPos");
    m_WorkPos = TfAt(root, "SpecialPos/WorkPos");
    m_PutCarPos = TfAt(root, "SpecialPos/PutCarPos");
    m_AddEarnTImeGo = root->FindChild("AddEarnTIme");
    Txt_AutoEarns = CompAt<TesselEngine::TextMesh>(root, "Txt_AutoEarns");
    lunzi_Arrs.clear();
    if (GameObject* cart = root->FindChild("Cart"))
        for (int i = 0; i < cart->transform()->childCount(); ++i) {
            Transform* c = cart->transform()->GetChild(i);
            // rfind from position 0 tests the prefix: "WheelLeft" matches, "BackWheel" does not.
            if (c->gameObject()->name().rfind("Wheel", 0) == 0) lunzi_Arrs.emplace_back(c);
        }
    if (auto* sp = CompAt<TesselEngine::SpriteRenderer>(root, "AddEarnTIme/Sp_Process").get())
        if (auto shared = sp->sharedMaterial()) {
            // The stand gets its own material, since a change to the shared one would move the bar
            // of every sprite using it.
            m_SpProcessMat = shared->MakeInstance();
            sp->SetSharedMaterial(m_SpProcessMat);
        }
    if (TesselEngine::Animator* a = chefAntAnim.get()) {
        IceCreamTime = a->GetClipLength("IceCream");
        HotDogTime = a->GetClipLength("HotDog");
        PizzaTime = a->GetClipLength("Pizza");
        HambrugerTime = a->GetClipLength("Hambruger");
    }
    if (GameObject* g = m_AddEarnTImeGo.get()) g->SetActive(false);
    if (TesselEngine::TextMesh* t = Txt_AutoEarns.get()) t->gameObject()->SetActive(GameConfig::IsDebug);
}

// The chef is a flat picture: whatever way the path turns the chef, the picture keeps facing the
// map camera and looks the way it walks (dx < 0: to the left).
void SnackCtrl::FaceTheViewer(float dx) {
    Transform* chef = m_Tf_ChefAntModel.get();
    GameObject* body = chef ? chef->gameObject()->FindChild("chef_ant_anim") : nullptr;
    if (!body) return;
    // The picture is a child and turns along with the chef, so Arrival calls this after it has set
    // the chef's rotation.
    body->transform()->SetRotation(TesselEngine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* sp = body->GetComponent<TesselEngine::SpriteRenderer>()) sp->SetFlipX(dx < 0.0f);
}

// Looked up on each call, so no pointer into the list has to be kept across waits; null when the
// map has no document.
Data::UserSnackStandInfo* SnackCtrl::Record() const {
    return m_UserSnackStandInfos ? m_UserSnackStandInfos->GetUserSnackStandInfo(BranchId) : nullptr;
}

float SnackCtrl::CookTime() const {
    switch (CurSnackType) {
        case Data::SnackStandType::IceCreamShop:
            return IceCreamTime;
        case Data::SnackStandType::HotDogShop:
            return HotDogTime;
        case Data::SnackStandType::PizzaShop:
            return PizzaTime;
        case Data::SnackStandType::HamburgerShop:
            return HambrugerTime;
    }
    return 0.0f;
}

void SnackCtrl::Init(int mapId, int branchId, Data::SnackStandType snackType) {
    MapId = mapId;
    BranchId = branchId;
    CurSnackType = snackType;
    UserDataRoot& root = UserDataRoot::Instance();
    m_UserResInfo = root.GetData<Data::UserResData>().GetInfo(-1);
    m_UserSnackStandInfos = root.GetData<Data::UserSnackStandData>().GetInfo(mapId);
    UpdateEarns();
    // Cleared first, so slots that the new branch does not fill hold no path of an earlier one.
    m_SanckPaths = {};
    if (MapManager* map = MapManager::Instance()) {
        const auto paths = map->GetSnackPaths(branchId);
        for (size_t i = 0; i < paths.size(); ++i) m_SanckPaths[i] = paths[i];
    }
    m_Speed = 2.0f;
    Data::UserSnackStandInfo* record = Record();
    TesselEngine::BezierPath* drive = m_SanckPaths[0].get();
    Transform* chef = m_Tf_ChefAntModel.get();
    // Init may run again on the same stand; a routine left running would move it or pay beside the
    // new one.
    if (m_Routine) StopCoroutine(m_Routine);
    if (record && record->IsNewUnlock) {
        if (drive) transform()->SetPosition(drive->GetPointAtTime(0.0f));
        if (chef && m_PutCarPos) chef->SetPositionAndRotation(m_PutCarPos->position(), m_PutCarPos->rotation());
        // The flag is cleared and stamped for saving before the drive, so a stand set up again
        // later starts at its work place even if the drive was cut short.
        record->IsNewUnlock = false;
        root.GetData<Data::UserSnackStandData>().UpdateInfo(m_UserSnackStandInfos, mapId);
        m_Routine = StartCoroutine(Arrival(), "Arrival");
    } else {
        if (drive) transform()->SetPosition(drive->GetPointAtTime(1.0f));
        if (chef && m_WorkPos) chef->SetPositionAndRotation(m_WorkPos->position(), m_WorkPos->rotation());
        StartCook();
    }
}

void SnackCtrl::UpdateEarns() {
    if (!GameConfig::IsDebug) return;
    const Data::UserSnackStandInfo* r = Record();
    TesselEngine::TextMesh* t = Txt_AutoEarns.get();
    if (!r || !t) return;
    // m_TxtStr is checked at run time and has to fit two texts and then the interval; a mismatch
    // makes fmt throw.
    t->text = fmt::format(fmt::runtime(m_TxtStr), r->CurEarnings ? r->CurEarnings->ToString() : "0",
                          r->ShowEarnings ? r->ShowEarnings->ToString() : "0", r->EarningIntervalTime);
}

TesselEngine::Routine SnackCtrl::Arrival() {
    isArriving = true;
    // 1.
    if (Transform* board = m_JiaoTaBan.get()) board->gameObject()->SetActive(false);
    if (TesselEngine::Animator* a = chefAntAnim.get()) {
        a->SetInteger("SanckType", 0);
        a->SetBool("PutCar", true);
    }
    // 2.-3.
    for (size_t index = 0; index < m_SanckPaths.size(); ++index) {
        // Path 0 moves the cart with its wheels, later paths move the chef. An empty slot ends its
        // leg at once, but the animator changes after the inner loop still run.
        float distance = 0.0f;
        while (true) {
            TesselEngine::BezierPath* path = m_SanckPaths[index].get();
            if (!path) break;
            const float step = TesselEngine::Time::fixedDeltaTime();
            // With a step of 0.02 and a speed of 2 the distance grows by 0.04; on a path 0.1 long
            // it goes 0.04, 0.08, 0.1. The min makes it equal the length exactly, which ends the
            // leg below.
            distance = std::min(distance + step * m_Speed, path->length());
            if (index == 0) {
                transform()->SetPosition(path->GetPointAtDistance(distance));
                // The axle is the cart's backward direction in world space; it is converted to
                // each wheel's own space because the new rotation is multiplied on the right. A
                // step of 0.02 turns a wheel 270 x 0.02 = 5.4 degrees, whatever m_Speed is.
                const Vector3 axis = -transform()->forward();
                for (const auto& w : lunzi_Arrs)
                    if (Transform* wheel = w.get())
                        wheel->SetLocalRotation(wheel->localRotation() *
                                                glm::angleAxis(glm::radians(270.0f * step),
                                                               glm::normalize(wheel->InverseTransformDirection(axis))));
            } else if (Transform* chef = m_Tf_ChefAntModel.get()) {
                chef->SetPositionAndRotation(path->GetPointAtDistance(distance), path->GetRotationAtDistance(distance));
                FaceTheViewer(path->GetDirectionAtDistance(distance).x);
            }
            if (distance >= path->length()) break;
            co_await TesselEngine::FixedStep{};
        }
        TesselEngine::Animator* a = chefAntAnim.get();
        if (index == 0) {
            if (a) {
                a->SetBool("PutCar", false);
                a->SetBool("Walk", true);
            }
        } else if (index == 1) {
            if (a) a->SetBool("SayHello", true);
            co_await TesselEngine::WaitForSeconds{2.0f};
            if (a) a->SetBool("SayHello", false);
        } else if (a) {
            a->SetBool("Walk", false);
        }
    }
    co_await TesselEngine::NextFrame{};
    if (Transform* board = m_JiaoTaBan.get()) board->gameObject()->SetActive(true);
    // Snaps the chef to the work place, as the last path may end elsewhere or be missing.
    if (Transform* chef = m_Tf_ChefAntModel.get(); chef && m_WorkPos)
        chef->SetPositionAndRotation(m_WorkPos->position(), m_WorkPos->rotation());
    FaceTheViewer(0.0f);
    isArriving = false;
    // Has to come last: StartCook stops m_Routine, which still holds this coroutine.
    StartCook();
}

void SnackCtrl::StartCook() {
    // Stopping the former routine keeps a single cook loop; two would pay twice per interval.
    if (m_Routine) StopCoroutine(m_Routine);
    m_Routine = StartCoroutine(CookLoop(), "CookLoop");
}

TesselEngine::Routine SnackCtrl::CookLoop() {
    // 1.
    isStartAddEarn = true;
    if (TesselEngine::Animator* a = chefAntAnim.get()) a->SetInteger("SanckType", static_cast<int>(CurSnackType));
    // Read once, as the type is set before the loop starts, while the record is read anew each
    // round so that a changed interval counts from the next one.
    const float cook = CookTime();
    if (GameObject* g = m_AddEarnTImeGo.get()) g->SetActive(true);
    // 2.
    while (true) {
        const Data::UserSnackStandInfo* r = Record();
        const float interval = r ? r->EarningIntervalTime : 0.0f;
        // An interval of 0 together with a cook time of 0 would make the loop spin without a wait,
        // and an infinite one would never come to the pay.
        const bool earns =
            r && r->CurEarnings && *r->CurEarnings > IdleNum::zero && std::isfinite(interval) && interval > 0.0f;
        if (!earns) {
            // Nothing to pay yet: look again later rather than wait forever.
            co_await TesselEngine::WaitForSeconds{kIdlePollSeconds};
            continue;
        }
        m_ProcessTw.Kill();
        if (m_SpProcessMat) {
            m_SpProcessMat->SetFloat(processName, 1.0f);
            if (TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current()) {
                std::weak_ptr<TesselEngine::Material> weak = m_SpProcessMat;
                const std::string prop = processName;
                m_ProcessTw = tm->To(
                                    [weak, prop] {
                                        auto m = weak.lock();
                                        return m ? m->GetFloat(prop) : 0.0f;
                                    },
                                    [weak, prop](float v) {
                                        if (auto m = weak.lock()) m->SetFloat(prop, v);
                                    },
                                    0.0f, interval)
                                  .SetTarget(this, Watch());
            }
        }
        // Interval 10 and cook 3: wait 7, cook 3, pay at 10. With interval 2 and cook 3 the first
        // wait is skipped and the pay comes every 3 seconds.
        if (interval - cook > 0.0f) co_await TesselEngine::WaitForSeconds{interval - cook};
        if (TesselEngine::Animator* a = chefAntAnim.get()) a->SetTrigger("CookSnack");
        if (cook > 0.0f) co_await TesselEngine::WaitForSeconds{cook};
        AddOnceEarning();
    }
}

void SnackCtrl::AddOnceEarning() {
    // CookLoop checks CurEarnings, while the sum booked here is ShowEarnings; without it nothing
    // is paid or counted.
    const Data::UserSnackStandInfo* r = Record();
    if (!r || !r->ShowEarnings || !m_UserResInfo) return;
    const IdleNum pay = *r->ShowEarnings;
    // A missing Gold counts as zero. The sum is in place before the message goes out, so receivers
    // can read the new total.
    m_UserResInfo->Gold = std::make_shared<IdleNum>((m_UserResInfo->Gold ? *m_UserResInfo->Gold : IdleNum::zero) + pay);
    UserDataRoot::Instance().GetData<Data::UserResData>().UpdateInfo(m_UserResInfo, -1);
    ++paidCount;
    if (GameMain* main = GameMain::Instance())
        main->sendMessageToClient(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, false));
    GameManager* gm = TesselEngine::Object::FindObjectOfType<GameManager>();
    const int shown = gm ? gm->BranchId : GameGlobal::BranchId;
    // The pay is already booked; a stand on another branch, another UI scene or hidden effects
    // just skip the show.
    if (BranchId != shown || GameGlobal::IntoUISceneType != UISceneType::Main || GameGlobal::IsHideEffect) return;
    AnimPlayManager* anim = AnimPlayManager::Instance();
    Transform* at = m_ShowGoldPos.get();
    if (!anim || !at) return;
    anim->ShowGoldTxtUpEffAnim(pay, at->position() + Vector3(0.0f, 0.5f, 0.0f), 1.0f, {});
    anim->DoFixedPosEffAnim("Prefab/Effect", "GoldUpEffect", at->position(), 1.0f, {});
}

}  // namespace Nq::Game
