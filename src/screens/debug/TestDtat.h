#pragma once
// A developer's shortcut on the debug panel's object (so it lives only in a debug run): the key
// A calls an ant team to branch 1, the key B a super ant, without going through the panel.
#include "engine/object/Behaviour.h"

class TestDtat : public TesselEngine::Behaviour {
public:
protected:
    void Update() override;
};
