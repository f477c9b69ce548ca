#include "uikit/effect/FixedPosPlayCtrl.h"

#include "engine/object/Transform.h"

void FixedPosPlayCtrl::Init(const AnimParams& parms, std::function<void()> palyOverAction) {
    AnimControl::Init(parms, std::move(palyOverAction));
    m_PlayPos = Param<TesselEngine::Vector3>(parms, "PLAY_POS");
    transform()->SetPosition(m_PlayPos);
    transform()->SetRotation(TesselEngine::Math3D::Identity());
    transform()->SetLocalScale(TesselEngine::Vector3(1.0f));
}
