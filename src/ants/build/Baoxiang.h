#pragma once
// A treasure chest buried in the rock ahead of the digging.
#include "engine/object/Behaviour.h"

namespace Nq::Game {

class Baoxiang : public TesselEngine::Behaviour {};

}  // namespace Nq::Game
