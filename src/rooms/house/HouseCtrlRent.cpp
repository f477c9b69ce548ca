// The room control, third part: the rent animation of the room type and the rent bar, the
// coins and diamonds a paid rent drops, and their collection into the player's currencies.
#include <fmt/format.h>

#include "core/app/GameGlobal.h"
#include "core/app/GameMain.h"
#include "core/bus/GameMessageDefine.h"
#include "core/bus/MessageFactory.h"
#include "core/res/GameObjectPool.h"
#include "core/time/DateTimeTool.h"
#include "core/tools/CommonTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/AnimRentInfo.h"
#include "data/records/UserAnimInfos.h"
#include "data/records/UserHouseInfo.h"
#include "data/records/UserHouseInfos.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserAllAnimsData.h"
#include "engine/anim/Animation.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextMesh.h"
#include "engine/world/Camera.h"
#include "engine/world/Material.h"
#include "rooms/HouseCtrl.h"
#include "rooms/house/RentGold.h"
#include "uikit/view/UIManager.h"
#include "world/GameManager.h"
#include "world/MapCameraControl.h"

namespace Nq::Game {

using Data::HouseType;
using Data::UserDataRoot;
using TesselEngine::GameObject;

namespace {

// A local position, so it holds relative to the parent of the masseur inside the room model.
const TesselEngine::Vector3 kAnmoIdlePos(-0.067f, 0.775f, 0.182f);

void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

void SetActiveAll(const std::vector<TesselEngine::ObjectRef<GameObject>>& list, bool on) {
    // The references may outlive their objects, so each one is checked and those that are gone are
    // skipped.
    for (const auto& r : list)
        if (GameObject* g = r.get()) g->SetActive(on);
}

TesselEngine::Animation* FirstAnimation(GameObject* root) {
    return root ? root->GetComponentInChildren<TesselEngine::Animation>(true) : nullptr;
}

int ShownBranch() {
    GameManager* gm = TesselEngine::Object::FindObjectOfType<GameManager>();
    return gm ? gm->BranchId : GameGlobal::BranchId;
}

// A world point of the map as a world point of the UI camera, at the same screen spot.
TesselEngine::Vector3 ToUiWorld(const TesselEngine::Vector3& world) {
    MapCameraControl* mapCam = MapCameraControl::Instance();
    TesselEngine::Camera* cam = mapCam ? mapCam->MapCamera() : nullptr;
    UIManager* ui = UIManager::Instance();
    TesselEngine::Camera* uiCam = ui ? ui->UICamera() : nullptr;
    // The map and UI cameras have separate world spaces that share only the screen. If either
    // camera is missing, the point is returned unconverted.
    if (!cam || !uiCam) return world;
    return uiCam->ScreenToWorldPoint(cam->WorldToScreenPoint(world));
}

}  // namespace

// --- props and the rent animation ---

void HouseCtrl::BindProps() {
    // Everything bound to an earlier model is dropped first, even when there is no new model. The
    // rent methods test each reference, so a room without props simply plays no prop animation.
    dyToolGOs.clear();
    pcToolGOs.clear();
    paoPaoAnim = nullptr;
    quanjiAnim = nullptr;
    anmoAntAnim = nullptr;
    antPosTf = nullptr;
    GameObject* model = housetTypeGo.get();
    if (!model) return;
    GameObject* house = model->FindChild("House");
    auto named = [&](std::vector<Ref<GameObject>>& out, std::initializer_list<const char*> names) {
        // Names the model does not contain are skipped, so a list may be shorter than the names
        // given, or empty.
        for (const char* n : names)
            if (GameObject* g = house ? house->FindInChildren(n) : nullptr) out.emplace_back(g);
    };
    switch (curHouseType) {
        case HouseType::HouseType_KDY:
            named(dyToolGOs, {"polySurface125", "polySurface126", "d_yanjing"});
            break;
        case HouseType::HouseType_PC:
            named(pcToolGOs, {"fangzi_asset:polySurface112", "fangzi_asset:polySurface113"});
            break;
        case HouseType::HouseType_PZ:
            paoPaoAnim = FirstAnimation(model->FindChild("PaoPao"));
            // Stopped at binding so that it stays still until BegingRentHouse plays it.
            if (TesselEngine::Animation* a = paoPaoAnim.get()) a->Stop();
            break;
        case HouseType::HouseType_AM: {
            // The children of this node are the seats; BegingRentHouse picks one of them by the
            // animal's id.
            if (GameObject* a = model->FindChild("AntPos")) antPosTf = a->transform();
            GameObject* anmo = model->FindChild("AnmoAnt");
            GameObject* first =
                anmo && anmo->transform()->childCount() > 0 ? anmo->transform()->GetChild(0)->gameObject() : nullptr;
            // The animation sits on the first child, and that child is what moves between the idle
            // place and the seats. With no child, anmoAntAnim stays null and both rent methods
            // leave this part out.
            if (first) {
                anmoAntAnim = first->GetComponent<TesselEngine::Animation>();
                first->transform()->SetLocalPosition(kAnmoIdlePos);
                if (TesselEngine::Animation* a = anmoAntAnim.get()) a->Play("Idle");
            }
            break;
        }
        case HouseType::HouseType_QJ:
            quanjiAnim = FirstAnimation(house);
            if (TesselEngine::Animation* a = quanjiAnim.get()) a->Stop();
            break;
        default:
            break;
    }
}

// Each case here has its reverse in EndingRentHouse and gets its objects from BindProps, so a new
// room type with props needs an entry in all three.
void HouseCtrl::BegingRentHouse(int animId) {
    switch (curHouseType) {
        case HouseType::HouseType_KDY:
            SetActiveAll(dyToolGOs, false);
            break;
        case HouseType::HouseType_PC:
            SetActiveAll(pcToolGOs, false);
            break;
        case HouseType::HouseType_PZ:
            if (TesselEngine::Animation* a = paoPaoAnim.get()) a->Play("PaoPao");
            break;
        case HouseType::HouseType_AM:
            if (TesselEngine::Animation* a = anmoAntAnim.get()) {
                // A seat the model lacks keeps the masseur at its idle place.
                TesselEngine::Transform* seats = antPosTf.get();
                // Ids start at 1 and children at 0: id 1 takes child 0, while id 0 gives -1 and
                // fails the range test. With two seats, id 3 gives index 2 and also falls back to
                // the idle place.
                const int index = animId - 1;
                const bool has = seats && index >= 0 && index < seats->childCount();
                a->transform()->SetLocalPosition(has ? seats->GetChild(index)->localPosition() : kAnmoIdlePos);
                a->Play("Anmo");
            }
            break;
        case HouseType::HouseType_QJ:
            if (TesselEngine::Animation* a = quanjiAnim.get()) a->Play("Quanji");
            break;
        default:
            break;
    }
    // The rent bar is independent of the room type, so it is started for types without props too.
    SetRentProcess(true);
}

void HouseCtrl::EndingRentHouse() {
    switch (curHouseType) {
        case HouseType::HouseType_KDY:
            SetActiveAll(dyToolGOs, true);
            break;
        case HouseType::HouseType_PC:
            SetActiveAll(pcToolGOs, true);
            break;
        case HouseType::HouseType_PZ:
            if (TesselEngine::Animation* a = paoPaoAnim.get()) a->Stop();
            break;
        case HouseType::HouseType_AM:
            if (TesselEngine::Animation* a = anmoAntAnim.get()) {
                // The masseur may have been moved to a seat, so it is put back before the idle
                // clip starts.
                a->transform()->SetLocalPosition(kAnmoIdlePos);
                a->Play("Idle");
            }
            break;
        case HouseType::HouseType_QJ:
            if (TesselEngine::Animation* a = quanjiAnim.get()) a->Stop();
            break;
        default:
            break;
    }
    SetRentProcess(false);
}

void HouseCtrl::SetRentProcess(bool isVisable) {
    if (!isVisable) {
        // Killed as well as hidden, since the tween would otherwise go on writing to the material
        // of a bar nobody sees.
        rentProcessTw.Kill();
        if (GameObject* g = rentTimeGo.get()) g->SetActive(false);
        return;
    }
    auto rents = UserDataRoot::Instance().GetData<Data::UserAllAnimsData>().GetInfo(m_MapId);
    const Data::AnimRentInfo* rent = rents ? rents->GetUserAnimRentInfo(m_BranchId, m_HouseId) : nullptr;
    // Without a rent record there is no end time to run towards, so the bar is left as it is.
    if (!rent) return;
    if (GameObject* g = rentTimeGo.get()) g->SetActive(true);
    rentProcessTw.Kill();
    std::shared_ptr<TesselEngine::Material> mat = rentSpProcessMat;
    if (!mat) return;
    // The bar starts full whatever part of the rent has already passed, and empties over the time
    // still left: with 30 s to go it falls from 1 to 0 in 30 s.
    mat->SetFloat(processName, 1.0f);
    const double left = Tools::DateTimeTool::GetNowDiffTime_Dou(rent->RentOverTime);
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    // A rent that is already over, or a missing tween manager, gives an empty bar at once.
    if (!tm || left <= 0.0) {
        mat->SetFloat(processName, 0.0f);
        return;
    }
    const std::string prop = processName;
    // The tween holds the material weakly and has its own copy of the property name, so it neither
    // keeps the material alive nor reads this control's fields while it runs.
    std::weak_ptr<TesselEngine::Material> weak = mat;
    rentProcessTw = tm->To(
                          [weak, prop] {
                              auto m = weak.lock();
                              return m ? m->GetFloat(prop) : 0.0f;
                          },
                          [weak, prop](float v) {
                              if (auto m = weak.lock()) m->SetFloat(prop, v);
                          },
                          0.0f, static_cast<float>(left))
                        .SetTarget(this, Watch());
}

// --- coins ---

bool HouseCtrl::IsHaveRentGold() const {
    const Data::UserHouseInfo* info = Record();
    // CurGoldNum counts paid rents waiting on the floor, one for each drop, and not an amount of
    // money.
    return info && info->CurGoldNum > 0;
}

void HouseCtrl::DropGold(const IdleNum* goldNum, bool isSpawnDiamond) {
    (void)goldNum;  // the rent is in the accumulators already
    Data::UserHouseInfo* info = Record();
    if (!info) return;
    // The count rises even when the pile is full and no further coin is drawn. The number of coins
    // does not affect the payout, which comes from the rent accumulators.
    info->CurGoldNum += 1;
    SpawneGold(true);
    if (isSpawnDiamond) {
        // Unlike the coins, this count is itself the amount: CollectGoldHandler adds it to the
        // player's diamonds, so it must stay exact even beyond what is shown.
        info->CurDaimondNum += 1;
        // Kept apart from the diamonds waiting on the floor: collecting sets CurDaimondNum to zero
        // but does not touch this count.
        info->CurSpawneDaimondCount += 1;
        SpawnDiamond(true);
    }
    SaveHouse();
}

void HouseCtrl::DropAllGold() {
    const Data::UserHouseInfo* info = Record();
    if (!info) return;
    // The picture needs no more than a full pile (nor may a damaged save flood the room).
    const int golds = std::clamp(info->CurGoldNum, 0, kMaxCoinsShown);
    const int diamonds = std::clamp(info->CurDaimondNum, 0, kMaxCoinsShown);
    for (int i = 0; i < golds; ++i) SpawneGold(false);
    for (int i = 0; i < diamonds; ++i) SpawnDiamond(false);
}

namespace {
RentGold* SpawnCoin(HouseCtrl& room, const char* name, GameObject* parent, TesselEngine::Transform* seat, bool isAnim) {
    GameObjectPool* pool = GameObjectPool::Instance();
    // A missing pool or prefab gives null, and the callers then add nothing to their lists.
    GameObject* go = pool ? pool->GetGo("Prefab/Map", name) : nullptr;
    if (!go) return nullptr;
    go->transform()->SetParent(parent ? parent->transform() : room.transform(), false);
    const glm::vec2 p = TesselEngine::Random::insideUnitCircle();
    // An object from the pool may still carry the component from earlier use, so it is added only
    // when missing. Init then ties the coin to this room, as its last owner may have been another.
    RentGold* coin = go->GetComponent<RentGold>();
    if (!coin) coin = go->AddComponent<RentGold>();
    coin->Init(room.BranchId(), room.HouseId());
    if (isAnim) {
        // An animated coin falls from the seat, or from the pile itself if there is none, to a
        // random point within one unit of the pile. The point is in world space here, while the
        // branch below sets the same offset as a local position.
        const TesselEngine::Vector3 base = parent ? parent->transform()->position() : room.transform()->position();
        const TesselEngine::Vector3 start = seat ? seat->position() : base;
        coin->DropAnim(start, base + TesselEngine::Vector3(p.x, p.y, -1.0f), 1.0f);
    } else {
        coin->IsPlayAnim = false;
        go->transform()->SetLocalPosition(TesselEngine::Vector3(p.x, p.y, -1.0f));
    }
    return coin;
}
}  // namespace

void HouseCtrl::SpawneGold(bool isAnim) {
    // Limits only what is drawn. DropGold has already counted the rent, so nothing is lost when no
    // coin appears.
    if (RentGolds().size() >= static_cast<size_t>(kMaxCoinsShown)) return;
    if (RentGold* c = SpawnCoin(*this, "RentGold", rentInfoGo.get(), animPosTf.get(), isAnim))
        rentGolds.emplace_back(c);
}

void HouseCtrl::SpawnDiamond(bool isAnim) {
    if (RentDiamonds().size() >= static_cast<size_t>(kMaxCoinsShown)) return;
    if (RentGold* c = SpawnCoin(*this, "RentDiamond", rentInfoGo.get(), animPosTf.get(), isAnim))
        rentDiamonds.emplace_back(c);
}

// --- collection ---

bool HouseCtrl::CollectRentGold() {
    const Data::UserHouseInfo* info = Record();
    // isCollectIng stays set until the next frame, so a second tap in the same frame does nothing
    // and returns false.
    if (!info || info->CurGoldNum <= 0 || isCollectIng) return false;
    // The first part of the collection runs now, inside this call.
    isCollectIng = true;
    for (RentGold* c : RentGolds()) c->CollectRentGold(1.0f);
    for (RentGold* c : RentDiamonds()) c->CollectRentGold(1.0f);
    // Must run before the counts are zeroed and the coins released: it returns early when
    // CurGoldNum is 0, pays out CurDaimondNum, and reads the positions of the diamonds still lying
    // in the room.
    CollectGoldHandler(true);
    Data::UserHouseInfo* room = Record();
    room->CurGoldNum = 0;
    room->CurDaimondNum = 0;
    SaveHouse();
    // The coins go back to the pool before the lists are cleared, because the release loops find
    // them through those lists.
    if (GameObjectPool* pool = GameObjectPool::Instance()) {
        for (RentGold* c : RentGolds())
            pool->ReleaseGo(PoolObjectType::POT_Prefab, "Prefab/Map", "RentGold", c->gameObject());
        for (RentGold* c : RentDiamonds())
            pool->ReleaseGo(PoolObjectType::POT_Prefab, "Prefab/Map", "RentDiamond", c->gameObject());
    }
    rentGolds.clear();
    rentDiamonds.clear();
    StartCoroutine(collectRentGoldEnd(), "collectRentGold");
    return true;
}

TesselEngine::Routine HouseCtrl::collectRentGoldEnd() {
    // Waits a frame so that the collecting flag covers the rest of the current one; only then is
    // the room's info shown again.
    co_await TesselEngine::NextFrame{};
    isCollectIng = false;
    ShowHouseInfo();
}

void HouseCtrl::CollectGoldHandler(bool isAnim) {
    Data::UserHouseInfo* info = Record();
    // 1.
    if (!info || info->CurGoldNum <= 0 || !m_UserResInfo) return;
    const int diamonds = info->CurDaimondNum;
    // 2.
    if (diamonds > 0) CommonTool::NormalGameRecord("DiaG_{0}_Mclick", diamonds);
    // 3.
    auto val = [](const std::shared_ptr<IdleNum>& p) { return p ? *p : IdleNum::zero; };
    // Copied by value, because the accumulators are replaced below while the animation still needs
    // the four amounts. An accumulator that was never created counts as zero.
    const IdleNum room = val(info->AccRentGold), kind = val(info->AccAnimalRentGold),
                  roomDouble = val(info->AccDoubleRentGold), kindDouble = val(info->AccAnimalDoubleRentGold);
    // All four parts are paid together: 100 + 20 + 50 + 10 adds 180. The sum goes into a new
    // object, so anyone still holding the old pointer keeps the old amount.
    m_UserResInfo->Gold = std::make_shared<IdleNum>(val(m_UserResInfo->Gold) + room + kind + roomDouble + kindDouble);
    m_UserResInfo->Diamond += diamonds;
    SaveRes();
    // 4.
    info->AccRentGold = std::make_shared<IdleNum>();
    // Emptying the accumulators after the payout keeps the next collection from paying the same
    // rent twice.
    info->AccAnimalRentGold = std::make_shared<IdleNum>();
    info->AccDoubleRentGold = std::make_shared<IdleNum>();
    info->AccAnimalDoubleRentGold = std::make_shared<IdleNum>();
    SaveHouse();
    // 5.-6.
    if (isAnim && m_BranchId == ShownBranch()) {
        CollectGoldShowAnim(room, kind, roomDouble, kindDouble);
        // The gold message carries the starting point of its animation, which has to be in the UI
        // camera's space.
        const Vector3 from = ToUiWorld(rentInfoGo ? rentInfoGo->transform()->position() : transform()->position());
        Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, std::any(from), true));
        if (diamonds > 0) {
            std::vector<Vector3> points;
            // One point for each diamond drawn. Because drawing is capped, there can be fewer
            // points than diamonds paid.
            for (RentGold* d : RentDiamonds()) points.push_back(ToUiWorld(d->transform()->position()));
            Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Diamond, std::any(points), true));
        }
    } else {
        // A room in a branch that is not on view, or a call without animation, still reports the
        // new amounts, but with the flag false and no positions.
        Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Gold, false));
        if (diamonds > 0) Post(MessageFactory::CreateMessage(GameMessageDefine::Update_User_Res_Diamond, false));
    }
}

void HouseCtrl::CollectGoldShowAnim(const IdleNum& normalGold, const IdleNum& animNormalGold, const IdleNum& doubleGold,
                                    const IdleNum& animDoubleGold) {
    // A number still rising from an earlier collection is stopped, so that two moves do not pull
    // at the same object.
    collectAnimTw.Kill();
    TesselEngine::TweenManager* tm = TesselEngine::TweenManager::Current();
    auto line = [&](const Ref<TesselEngine::TextMesh>& ref, TesselEngine::Tween& tw, const IdleNum& a,
                    const IdleNum& b) {
        TesselEngine::TextMesh* t = ref.get();
        if (!t) return;
        tw.Kill();
        // The first amount decides whether the line appears at all; the second only fills the
        // other place in the text.
        if (!(a > IdleNum::zero)) {
            t->gameObject()->SetActive(false);
            return;
        }
        t->gameObject()->SetActive(true);
        // The format is a field and not a constant, so fmt needs the runtime wrapper to accept it.
        t->text = fmt::format(fmt::runtime(rentInfoFormatStr), a.ToString(), b.ToString());
        t->color.a = 0.0f;
        if (!tm) return;
        // In 0.5 s, held 0.5 s, out 0.5 s.
        Ref<TesselEngine::TextMesh> r(t);
        auto get = [r] { return r ? r->color.a : 0.0f; };
        auto set = [r](float v) {
            if (TesselEngine::TextMesh* m = r.get()) m->color.a = v;
        };
        // The callback keeps a reference to the tween variable after this method has returned.
        // That works because both calls below pass fields of the control; a local tween passed
        // here would leave it dangling.
        tw = tm->To(get, set, 1.0f, 0.5f).SetTarget(t, t->Watch()).OnComplete([tm, get, set, t, r, &tw] {
            if (!r) return;
            tw = tm->To(get, set, 0.0f, 0.5f).SetDelay(0.5f).SetTarget(t, t->Watch());
        });
    };
    line(Txt_NormalRentGold, normalTxtTw, normalGold, animNormalGold);
    line(Txt_DoubleRentGold, doubleTxtTw, doubleGold, animDoubleGold);
    GameObject* num = rentGoldNumGo.get();
    if (!num) return;
    // Starts 0.5 below the touched point and rises by 1.5, so it ends 1.0 above it.
    num->transform()->SetPosition(collectTouchPos - Vector3(0.0f, 0.5f, 0.0f));
    num->SetActive(true);
    if (!tm) return;
    Ref<GameObject> ref(num);
    // The rise lasts 1.5 s, the same as the fade in, hold and fade out of the lines together, so
    // the object is hidden just as the texts have faded.
    collectAnimTw =
        TesselEngine::DOMove(*num->transform(), num->transform()->position() + Vector3(0.0f, 1.5f, 0.0f), 1.5f)
            .OnComplete([ref] {
                if (GameObject* g = ref.get()) g->SetActive(false);
            });
}

}  // namespace Nq::Game
