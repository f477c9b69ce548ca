#pragma once
// The frame rate in the top left corner of a debug run ("FPS: 60.0"), measured over at least a
// tenth of a second of real time. It asks for 60 frames a second in every run and removes
// itself from a run without the debug switch.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace TesselEngine {
class Text;
}

class ShowFPS : public TesselEngine::Behaviour {
public:
    float fps = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    TesselEngine::ObjectRef<TesselEngine::Text> m_Label;
    double m_Last = 0.0;
    int m_Frames = 0;
};
