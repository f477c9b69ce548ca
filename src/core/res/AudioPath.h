#pragma once
// The clip names of every sound of the game.
#include <string>

#include "core/res/AudioBgmResType.h"
#include "core/res/AudioEffectResType.h"

class AudioPath {
public:
    static constexpr const char* BgmFolder = "Audio/Bgm";
    static constexpr const char* EffectFolder = "Audio/Effect";

    // "bgm" for the game scene's music, else empty.
    static std::string GetResPath(AudioBgmResType audioResType);
    // The effect's clip name; only the ant skill sound uses `resId` ("AntSkill_" + id). Empty for unknown kinds.
    static std::string GetResName(AudioEffectResType audioResType, int resId);
};
