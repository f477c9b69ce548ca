/*
 * Shows a pooled rent drop, flies it along a curve and tells whether its icon is still visible.
 * DropAnim sets the flight's points and clock, and Update moves the object until the time is used
 * up. CollectRentGold hides the icon but leaves the object active, and OnEnable shows the icon
 * again at the next use.
 */
#include "rooms/house/RentGold.h"

#include "core/tools/MathTools.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace Nq::Game {

void RentGold::Find() {
    if (!Sp_GoldIcon)
        if (TesselEngine::GameObject* go = gameObject()->FindChild("Sp_GoldIcon"))
            Sp_GoldIcon = go->GetComponent<TesselEngine::SpriteRenderer>();
    if (!GoldNumTf) GoldNumTf = gameObject()->FindChild("GoldNum");
}

void RentGold::Awake() {
    Find();
}

void RentGold::OnEnable() {
    Find();
    if (TesselEngine::SpriteRenderer* sp = Sp_GoldIcon.get()) sp->gameObject()->SetActive(true);
    if (TesselEngine::GameObject* go = GoldNumTf.get()) go->SetActive(false);
}

void RentGold::Init(int branchId, int houseId) {
    BranchId = branchId;
    HouseId = houseId;
}

void RentGold::Init(int branchId, int houseId, const NQ::Core::Num::IdleNum& gold) {
    Init(branchId, houseId);
    rentGold = gold;
}

void RentGold::DropAnim(const Vector3& s, const Vector3& e, float t) {
    IsPlayAnim = true;
    curTime = 0.0f;
    animTime = t;
    startPos = Vector3(s.x, s.y, e.z);
    endPos = e;
    // Twice the end height less the start height: from y 1 to y 3 the control point is at 5, so
    // halfway the curve stands at (1 + 10 + 3) / 4 = 3.5, above the end.
    midPos = Vector3((s.x + e.x) / 2.0f, 2.0f * e.y - s.y, e.z);
    transform()->SetPosition(startPos);
}

void RentGold::Update() {
    if (!IsPlayAnim) return;
    curTime += TesselEngine::Time::deltaTime();
    if (curTime > animTime) {
        IsPlayAnim = false;
        curTime = animTime;
    }
    // A zero time gives 1, the end point, instead of a division by zero.
    const float u = animTime > 0.0f ? curTime / animTime : 1.0f;
    transform()->SetPosition(Nq::Tools::MathTools::Bezier(startPos, midPos, endPos, u));
}

void RentGold::CollectRentGold(float time) {
    (void)time;
    Find();
    if (TesselEngine::SpriteRenderer* sp = Sp_GoldIcon.get()) sp->gameObject()->SetActive(false);
}

bool RentGold::IconShown() const {
    const TesselEngine::SpriteRenderer* sp = Sp_GoldIcon.get();
    return sp && sp->gameObject()->activeSelf();
}

}  // namespace Nq::Game
