#pragma once
// The start scene's manager: hands the map and branch viewed last to the game scene (on the
// parameter board) and starts loading the game scene.
#include "engine/object/Behaviour.h"

class LoginSceneManager : public TesselEngine::Behaviour {
protected:
    void Start() override;
};
