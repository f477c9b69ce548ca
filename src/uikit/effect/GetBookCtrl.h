#pragma once
// Skill books found while digging: they gather in the middle of the screen and wait for the
// player's tap; then the first book flies along a curve to "END_POS" (the waiter tab), where
// the waiter icon pops. Ends 1 s after the book lands, or 10 s after the start at the latest.
#include <vector>

#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "uikit/effect/AnimControl.h"

class GetBookCtrl : public AnimControl {
public:
    static constexpr float kTimeLimit = 10.0f;

    TesselEngine::Vector3 m_startPos{0.0f};
    TesselEngine::Vector3 m_endPos{0.0f};
    int m_bookNum = 0;
    std::vector<TesselEngine::ObjectRef<TesselEngine::Image>> bookIcons;
    TesselEngine::ObjectRef<TesselEngine::Image> waiterIcon;
    bool IsFlyCenterEnd = false;
    bool IsFlyToTargetBegin = false;
    TesselEngine::ObjectRef<TesselEngine::RectTransform> rectTf;

    void Init(const AnimParams& parms, std::function<void()> palyOverAction) override;
    void Play(float time) override;

    // The books shown in this play (at most the template's).
    int ShownBooks() const;

protected:
    void Awake() override;
    void Update() override;

private:
    TesselEngine::Routine FlyToCenterEff();
    TesselEngine::Routine FlyToTargetEff();
};
