#pragma once
// Distances of the reward flights. UI world units are screen pixels, so the flights' own
// distances (the spread of a burst, the fan of a chest) are measured in effect units of a
// twenty-fourth of the screen height: the same picture at every window size. The UI's origin,
// where the books gather, is the centre of the UI area.
#include "engine/base/Math3D.h"

class EffectSpace {
public:
    static float Unit();
    static TesselEngine::Vector3 Origin();
    // Uniform inside the unit sphere, and a uniform rotation, from the game's random source.
    static TesselEngine::Vector3 InsideUnitSphere();
    static TesselEngine::Quaternion RandomRotation();
};
