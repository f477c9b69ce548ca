#pragma once
// An effect played where it is put: placed at "PLAY_POS" (world), unrotated, unscaled; its
// template plays its own motion when activated. Ends after the play time.
#include "engine/base/Math3D.h"
#include "uikit/effect/AnimControl.h"

class FixedPosPlayCtrl : public AnimControl {
public:
    TesselEngine::Vector3 m_PlayPos{0.0f};

    void Init(const AnimParams& parms, std::function<void()> palyOverAction) override;
};
