#pragma once
// The mute settings kept in the player record (store UserData, key -1), for the audio manager.
#include "core/res/IUserAudioSettings.h"

namespace Nq::Game::Data {

class UserAudioSettings : public IUserAudioSettings {
public:
    bool IsBgmMute() const override;
    bool IsEffectMute() const override;
    void SetBgmMute(bool mute) override;
    void SetEffectMute(bool mute) override;
};

} // namespace Nq::Game::Data
