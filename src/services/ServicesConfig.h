#pragma once
// Static settings of the platform services, in the manner of GameConfig: each has its default
// here and may be set by the program before the services start.
#include <string>

class ServicesConfig {
public:
    // The game's id at the video-ad service.
    static inline std::string TesselAdsGameId = "tunnelwork-desktop-1001";
    // What the desktop phone activity answers to "isEU" (true: "1", false: "0").
    static inline bool IsEU = true;
};
