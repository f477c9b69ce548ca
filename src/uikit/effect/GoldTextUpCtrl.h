#pragma once
// The gold gained, as "+1.5M" rising one unit from where it was earned. The text is written
// once, when the play starts. A text that would start on one still rising (several ants
// earning at one stone) starts just above it instead.
#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/TextMesh.h"
#include "uikit/effect/AnimControl.h"

class GoldTextUpCtrl : public AnimControl {
public:
    TesselEngine::Vector3 m_PlayPos{0.0f};
    TesselEngine::ObjectRef<TesselEngine::TextMesh> Txt_Gold;

    void Init(const AnimParams& parms, std::function<void()> palyOverAction) override;
    void Play(float time) override;

    // Real glyphs run up to this much wider than the size estimate.
    static constexpr float kGlyphSpread = 1.2f;

protected:
    void Awake() override;

private:
    // `at`, or higher up where the label would cover a gold text still rising.
    TesselEngine::Vector3 ClearOfOthers(TesselEngine::Vector3 at);
};
