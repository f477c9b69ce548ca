#pragma once
// Stand-in until the main screen lands: the one member the time manager reads. The real
// MainView replaces this file.
#include "engine/object/Behaviour.h"

class MainView : public TesselEngine::Behaviour {
public:
    bool GetMaskActive() const { return false; }
};
