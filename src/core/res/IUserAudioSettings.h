#pragma once
// The player's two mute settings as the save keeps them (the player record). The audio
// manager reads them when it starts and writes them back when they are switched; the save
// stores supply the implementation.
class IUserAudioSettings {
public:
    virtual ~IUserAudioSettings() = default;
    virtual bool IsBgmMute() const = 0;
    virtual bool IsEffectMute() const = 0;
    virtual void SetBgmMute(bool mute) = 0;
    virtual void SetEffectMute(bool mute) = 0;
};
