#pragma once
// Stand-in until the delivery car lands: the component a branch model carries for its delivery car, so
// the map manager can hand it out. The real CarManager replaces this file.
#include "engine/object/Behaviour.h"

namespace Nq::Game {

class CarManager : public TesselEngine::Behaviour {
public:
    // Plays one animation at a time; the stand-in never plays.
    bool IsPlaying() const { return false; }
};

}  // namespace Nq::Game
