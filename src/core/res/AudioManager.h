#pragma once
// The game's music and sound effects: one looping music source and five effect sources used
// in turn, a clip cache, a guarded play that lets a clip start at most once per half its
// length, and the player's two mute settings.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/res/AudioBgmResType.h"
#include "core/res/AudioEffectResType.h"
#include "core/app/SingletonOfMono.h"

namespace TesselEngine {
class AudioClip;
}
class IUserAudioSettings;

class AudioManager : public SingletonOfMono<AudioManager> {
public:
    static constexpr int kEffectSourceCount = 5;

    // Where the mute flags are read from and written to; null (the default) keeps them here only.
    // The caller keeps ownership.
    static void SetUserSettings(IUserAudioSettings* settings);

    void PlayBGMAudio(AudioBgmResType audioResType, int resId);
    void PlayEffectAudio(AudioEffectResType audioResType, int resId);
    void PlayEffectAudioCheck(AudioEffectResType audioResType, int resId, float speed);
    void SetBgmMute(bool isBgmMute);
    void SetEffectMute(bool isEffectMute);

    bool IsBgmMute() const { return m_IsBgmMute; }
    bool IsEffectMute() const { return m_IsEffectMute; }
    int CurEffPlayIndex() const { return m_CurEffPlayIndex; }
    // Backend ids of the sources.
    int BgmSource() const { return m_BgAudioSource; }
    const std::vector<int>& EffectSources() const { return m_EffectAudioSourceList; }
    // True while guarded plays of that clip key ("Audio/Effect/<name>") are blocked.
    bool IsBlocked(const std::string& key) const { return m_CurPlayAudioDic.count(key) != 0; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const TesselEngine::AudioClip> GetClip(const std::string& folder, const std::string& name);
    void PlayOnCurrentEffectSource(const std::shared_ptr<const TesselEngine::AudioClip>& clip);

    std::map<std::string, std::shared_ptr<const TesselEngine::AudioClip>> m_AudioClip_Dic;
    int m_BgAudioSource = 0;
    std::vector<int> m_EffectAudioSourceList;
    bool m_IsBgmMute = false;
    bool m_IsEffectMute = false;
    int m_CurEffPlayIndex = 0;
    std::map<std::string, float> m_CurPlayAudioDic;
    std::vector<std::string> m_WaitRemove_List;
};
