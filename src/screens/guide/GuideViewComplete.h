#pragma once
// Relays the end of the tutorial view's opening animation: placed on the object that plays it,
// two levels below the view object, it calls the view's show-complete (and so the controller's
// hook).
#include "engine/object/Behaviour.h"

class GuideViewComplete : public TesselEngine::Behaviour {
public:
    void OnGuideViewComplete();
};
