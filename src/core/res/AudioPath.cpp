/*
 * Maps sound kinds to the clip names AudioManager looks up. An unlisted value gives an empty name,
 * which ResManager refuses, so nothing is played.
 */
#include "core/res/AudioPath.h"

std::string AudioPath::GetResPath(AudioBgmResType audioResType) {
    return audioResType == AudioBgmResType::ABRT_GS_GAMESCENE ? "bgm" : "";
}

std::string AudioPath::GetResName(AudioEffectResType audioResType, int resId) {
    switch (audioResType) {
        case AudioEffectResType::AERT_GS_BUILD_HOUSE: return "hammer";
        // Id 3 gives "AntSkill_3", so each id has its own clip and its own guarded-play block.
        case AudioEffectResType::AERT_GS_ANT_SKILL: return "AntSkill_" + std::to_string(resId);
        case AudioEffectResType::AERT_GS_CLEAR_DUST: return "brush";
        case AudioEffectResType::AERT_COM_CLICK_BTN: return "touch";
        case AudioEffectResType::AERT_COM_GET_GOLD: return "coin";
    }
    return "";
}
