/*
 * Names the background music that AudioPath turns into a clip name.
 */
#pragma once
#include <cstdint>

enum class AudioBgmResType : std::int32_t {
    ABRT_GS_GAMESCENE = 0,
};
