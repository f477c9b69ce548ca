#pragma once
// Stand-in until the flying saucer lands: the component a branch model carries for its flying saucer, so
// the map manager can hand it out. The real UFOManager replaces this file.
#include "engine/object/Behaviour.h"

namespace Nq::Game {

class UFOManager : public TesselEngine::Behaviour {
public:
    // Plays one animation at a time; the stand-in never plays.
    bool IsPlaying() const { return false; }
};

}  // namespace Nq::Game
