#pragma once
// Diamonds from the rooms that dropped them ("START_POS": one position per diamond) to
// "END_POS". Ends 1.0 + 0.1 n s after the start for n diamonds; with no position it ends at
// once.
#include <vector>

#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "uikit/effect/AnimControl.h"

class DiamondFlyCtrl : public AnimControl {
public:
    std::vector<TesselEngine::Vector3> m_startPos;
    TesselEngine::Vector3 m_endPos{0.0f};
    std::vector<TesselEngine::ObjectRef<TesselEngine::Image>> diamondIcons;

    void Init(const AnimParams& parms, std::function<void()> palyOverAction) override;
    void Play(float time) override;

    // The number of diamonds this play flies (at most the template's icons).
    size_t FlyingCount() const;

protected:
    void Awake() override;

private:
    TesselEngine::Routine DiamondFlyEff();
};
