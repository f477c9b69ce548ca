/*
 * Turns each effect request into the same sequence, held in the private `Play` template: take an
 * object from the pool, parent it, find or add its controller, hand over the parameters and start
 * it. The public operations differ only in controller type, template name, space and the keys they
 * write. The way back is the `finish` closure given to the controller, which lowers the playing
 * count, releases the object and then calls the caller's end callback. `parms_Dic` is scratch
 * storage shared by the plays and holds entries only while one is being set up.
 */
#include "uikit/effect/AnimPlayManager.h"

#include <algorithm>

#include "core/res/GameObjectPool.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "uikit/effect/DiamondFlyCtrl.h"
#include "uikit/effect/FixedPosPlayCtrl.h"
#include "uikit/effect/GetBookCtrl.h"
#include "uikit/effect/GoldFlyCtrl.h"
#include "uikit/effect/GoldTextUpCtrl.h"
#include "uikit/effect/OpenTreasureCtrl.h"
#include "uikit/effect/PaperCtrl.h"
#include "uikit/view/UIManager.h"

using TesselEngine::GameObject;

// Defined here and not in the header because its uses are all in this file, which also keeps the
// controller headers out of the manager's header.
template <typename Ctrl>
void AnimPlayManager::Play(const std::string& path, const std::string& name, Space space, float time,
                           const std::function<void(AnimParams&)>& fill, EndCallback end,
                           const std::function<void(GameObject&)>& place) {
    GameObjectPool* pool = GameObjectPool::Instance();
    GameObject* go = pool ? pool->GetGo(path, name) : nullptr;
    // Without a pool or an object, the end callback runs before this call returns; nothing is
    // counted and `fill` and `place` are not run.
    if (!go) {
        if (end) end();
        return;
    }
    TesselEngine::Transform* parent = transform();
    if (space == Space::Screen) {
        UIManager* ui = UIManager::Instance();
        // If the UI or its centre container is missing, a screen effect falls back to the
        // manager's own object.
        parent = ui ? ui->GetContainerTf(UIContainerType::UICT_Center) : nullptr;
        if (!parent) parent = transform();
    }
    go->transform()->SetParent(parent, true);
    // Runs after parenting, because a new parent can alter the transform, and before `Init`, so
    // the controller has the last word on the pose.
    if (place) place(*go);
    // A reused object may still carry the controller from an earlier play; adding one only when
    // absent avoids stacking a second.
    Ctrl* ctrl = go->GetComponent<Ctrl>();
    if (!ctrl) ctrl = go->AddComponent<Ctrl>();
    // Keys of an earlier play must not leak into this one, where a controller could read them as
    // its own.
    parms_Dic.clear();
    fill(parms_Dic);
    // Counted before `Init` and `Play`, since a controller may end inside `Play`, as the diamond
    // flight does with no positions; the decrement in `finish` must find this increment.
    ++m_playing;
    // The effect may end much later, so the object and the manager are held through references
    // that `finish` tests before use. Path and name are captured by copy for the same reason.
    TesselEngine::ObjectRef<GameObject> ref(go);
    TesselEngine::ObjectRef<AnimPlayManager> self(this);
    auto finish = [ref, path, name, end = std::move(end), self]() {
        if (AnimPlayManager* m = self.get()) m->m_playing = std::max(0, m->m_playing - 1);
        if (GameObject* obj = ref.get())
            if (GameObjectPool* p = GameObjectPool::Instance())
                p->ReleaseGo(PoolObjectType::POT_Effect, path, name, obj);
        // Runs last, so an effect started from the callback finds the count lowered and the
        // previous object already released.
        if (end) end();
    };
    ctrl->Init(parms_Dic, std::move(finish));
    // Controllers must take what they need in `Init`: the entries are gone before `Play`,
    // including the borrowed pointer of the diamond flight.
    parms_Dic.clear();
    ctrl->Play(time);
}

void AnimPlayManager::DoFixedPosEffAnim(const std::string& animPath, const std::string& animName,
                                        const Vector3& palyPos, float playTime, EndCallback palyEndCallBack) {
    Play<FixedPosPlayCtrl>(
        animPath, animName, Space::World, playTime, [&](AnimParams& p) { p["PLAY_POS"] = palyPos; },
        std::move(palyEndCallBack));
}

void AnimPlayManager::DoFixedPosEffAnim(const std::string& animPath, const std::string& animName,
                                        TesselEngine::Transform* palyTf, float playTime, EndCallback palyEndCallBack) {
    // Position and rotation are read once at the call, so the effect does not follow a transform
    // that moves later. A null transform gives the world origin and no rotation.
    const Vector3 pos = palyTf ? palyTf->position() : Vector3(0.0f);
    const TesselEngine::Quaternion rot = palyTf ? palyTf->rotation() : TesselEngine::Math3D::Identity();
    Play<FixedPosPlayCtrl>(
        animPath, animName, Space::World, playTime, [&](AnimParams& p) { p["PLAY_POS"] = pos; },
        std::move(palyEndCallBack), [&](GameObject& go) { go.transform()->SetRotation(rot); });
}

void AnimPlayManager::DoGoldFlyAnim(const Vector3& startPos, const Vector3& endPos, float playTime,
                                    EndCallback palyEndCallBack) {
    Play<GoldFlyCtrl>(
        kEffectPath, "GoldFlyEffect", Space::Screen, playTime,
        [&](AnimParams& p) {
            p["START_POS"] = startPos;
            p["END_POS"] = endPos;
        },
        std::move(palyEndCallBack));
}

void AnimPlayManager::DoDiamondFlyAnim(const std::vector<Vector3>& startPos, const Vector3& endPos, float playTime,
                                       EndCallback palyEndCallBack) {
    Play<DiamondFlyCtrl>(
        kEffectPath, "DiamondFlyEffect", Space::Screen, playTime,
        [&](AnimParams& p) {
            // Stores a pointer, not a copy, of type `const std::vector<Vector3>*`, which
            // `DiamondFlyCtrl::Init` must name exactly to read it. It stays valid because `Init`
            // copies the list before this call returns.
            p["START_POS"] = &startPos;
            p["END_POS"] = endPos;
        },
        std::move(palyEndCallBack));
}

void AnimPlayManager::DoOpenTreasureAnim(const Vector3& startPos, const Vector3& endPos, float playTime,
                                         EndCallback palyEndCallBack) {
    Play<OpenTreasureCtrl>(
        kEffectPath, "OpenTreasureEffect", Space::Screen, playTime,
        [&](AnimParams& p) {
            p["START_POS"] = startPos;
            p["END_POS"] = endPos;
        },
        std::move(palyEndCallBack));
}

void AnimPlayManager::DoPaperAnim(float hight, float playTime, EndCallback callback) {
    Play<PaperCtrl>(
        kEffectPath, "PaperEffect", Space::Screen, playTime, [&](AnimParams& p) { p["Hight"] = hight; },
        std::move(callback));
}

void AnimPlayManager::ShowGoldTxtUpEffAnim(const NQ::Core::Num::IdleNum& goldNum, const Vector3& palyPos,
                                           float playTime, EndCallback palyEndCallBack) {
    Play<GoldTextUpCtrl>(
        kEffectPath, "GoldTextUpEffect", Space::World, playTime,
        [&](AnimParams& p) {
            p["PLAY_POS"] = palyPos;
            p["GOLD_NUM"] = goldNum;
        },
        std::move(palyEndCallBack));
}

void AnimPlayManager::DoBookFlyAnim(const Vector3& startPos, const Vector3& endPos, int bookNum, float playTime,
                                    EndCallback palyEndCallBack) {
    Play<GetBookCtrl>(
        kEffectPath, "AppearBookEffect", Space::Screen, playTime,
        [&](AnimParams& p) {
            p["START_POS"] = startPos;
            p["END_POS"] = endPos;
            // Stored as `int`; `AnimControl::Param` matches the exact type, so reading it as
            // `float` would give the fallback.
            p["BOOK_NUM"] = bookNum;
        },
        std::move(palyEndCallBack));
}
