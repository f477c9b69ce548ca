#pragma once
// The flying saucer lives in vehicle/.
#include "ants/vehicle/UFOManager.h"
