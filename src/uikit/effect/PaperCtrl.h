#pragma once
// Paper confetti over the lower part of the screen, up to the height of the point a publicity
// is about. Ends after the shorter of the play time and 3 s.
#include "engine/routine/Routine.h"
#include "uikit/effect/AnimControl.h"

class PaperCtrl : public AnimControl {
public:
    static constexpr float kPaperTime = 3.0f;

    // Screen pixels from the bottom.
    float hight = 0.0f;

    void Init(const AnimParams& parms, std::function<void()> palyOverAction) override;
    void Play(float time) override;

private:
    TesselEngine::Routine PaperEff();
};
