#pragma once
// The delivery car lives in vehicle/.
#include "ants/vehicle/CarManager.h"
