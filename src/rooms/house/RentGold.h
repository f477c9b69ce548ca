#pragma once
// A rent coin or diamond lying on a room (pooled "Prefab/Map/RentGold" and "RentDiamond"): the
// room it belongs to, so a tap on it reaches that room, and its short flight out of the seat.
#include "core/num/IdleNum.h"
#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class GameObject;
class SpriteRenderer;
}  // namespace TesselEngine

namespace Nq::Game {

class RentGold : public TesselEngine::Behaviour {
public:
    using Vector3 = TesselEngine::Vector3;

    int BranchId = 0;
    int HouseId = 0;
    NQ::Core::Num::IdleNum rentGold;
    bool IsPlayAnim = false;
    float animTime = 0.0f;
    float curTime = 0.0f;
    Vector3 startPos{0.0f}, midPos{0.0f}, endPos{0.0f};

    void Init(int branchId, int houseId);
    void Init(int branchId, int houseId, const NQ::Core::Num::IdleNum& gold);
    // A quadratic Bezier flight from s (at e's depth) to e, over t seconds.
    void DropAnim(const Vector3& s, const Vector3& e, float t);
    // Hides the coin picture.
    void CollectRentGold(float animTime);
    bool IconShown() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Find();
    TesselEngine::ObjectRef<TesselEngine::SpriteRenderer> Sp_GoldIcon;
    TesselEngine::ObjectRef<TesselEngine::GameObject> GoldNumTf;
};

}  // namespace Nq::Game
