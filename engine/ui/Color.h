#pragma once
// The UI uses the engine's one colour type.
#include "engine/base/Color.h"
