#pragma once
// A treasure chest that bursts open at "START_POS": its coins fan out, drop, then fly in pairs
// to "END_POS". Ends 2.1 + 0.1 floor(n / 2) s after the start for n coins (the image widgets
// under "GoldIcons"); the root's clip player opens the box.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Math3D.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "uikit/effect/AnimControl.h"

class OpenTreasureCtrl : public AnimControl {
public:
    TesselEngine::Vector3 m_startPos{0.0f};
    TesselEngine::Vector3 m_endPos{0.0f};
    TesselEngine::ObjectRef<TesselEngine::GameObject> goldIconsTf;
    std::vector<TesselEngine::ObjectRef<TesselEngine::Image>> goldIcons;
    TesselEngine::ObjectRef<TesselEngine::Animation> boxAnim;

    void Init(const AnimParams& parms, std::function<void()> palyOverAction) override;
    void Play(float time) override;

protected:
    void Awake() override;

private:
    TesselEngine::Routine GoldFlyEff();
};
