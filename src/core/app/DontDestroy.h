#pragma once
// Keeps its object, with everything under it, across scene changes, from its Start on.
#include "engine/object/Behaviour.h"

class DontDestroy : public TesselEngine::Behaviour {
protected:
    void Start() override;
};
