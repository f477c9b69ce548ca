#pragma once
// The gold gained, as "+1.5M" rising one unit from where it was earned. The text is written
// once, when the play starts.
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

protected:
    void Awake() override;
};
