/*
 * Names the sound effects that AudioPath turns into clip names.
 */
#pragma once
#include <cstdint>

enum class AudioEffectResType : std::int32_t {
    AERT_GS_BUILD_HOUSE = 0,
    AERT_GS_ANT_SKILL = 1,
    AERT_GS_CLEAR_DUST = 2,
    AERT_COM_CLICK_BTN = 3,
    AERT_COM_GET_GOLD = 4,
};
