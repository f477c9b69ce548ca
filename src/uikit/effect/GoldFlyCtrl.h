#pragma once
// A burst of coins at "START_POS" that fly one after another to "END_POS" and pulse as they
// land. Ends 0.6 + 0.1 n s after the start for n coins (the template's image widgets).
#include <vector>

#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "uikit/effect/AnimControl.h"

class GoldFlyCtrl : public AnimControl {
public:
    TesselEngine::Vector3 m_startPos{0.0f};
    TesselEngine::Vector3 m_endPos{0.0f};
    std::vector<TesselEngine::ObjectRef<TesselEngine::Image>> goldIcons;

    void Init(const AnimParams& parms, std::function<void()> palyOverAction) override;
    void Play(float time) override;

protected:
    void Awake() override;

private:
    TesselEngine::Routine GoldFlyEff();
};
