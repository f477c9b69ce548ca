#pragma once
// The customer manager lives in rooms/customers/.
#include "rooms/customers/AnimalsManager.h"
