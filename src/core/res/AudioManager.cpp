/*
 * Turns sound kinds into clip names through AudioPath, fetches the clips through ResManager and
 * plays them on backend sources. Music has one source of its own, while effects go to the source
 * at m_CurEffPlayIndex, which then moves on. Awake creates the sources, and plays before it or
 * after OnDestroy do nothing audible. SetUserSettings has to come before Awake for the stored mute
 * flags to be picked up. Update lifts the blocks that guarded plays leave behind.
 */
#include "core/res/AudioManager.h"

#include "core/res/AudioPath.h"
#include "core/res/IUserAudioSettings.h"
#include "core/res/ResManager.h"
#include "engine/base/Debug.h"
#include "engine/loop/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"

using TesselEngine::Audio;

namespace {
// Used again at every mute switch, so the object must stay alive until it is replaced or cleared
// with null.
IUserAudioSettings* g_userSettings = nullptr;
}

void AudioManager::SetUserSettings(IUserAudioSettings* settings) { g_userSettings = settings; }

void AudioManager::Awake() {
    m_AudioClip_Dic.clear();
    m_EffectAudioSourceList.clear();
    m_CurPlayAudioDic.clear();
    m_WaitRemove_List.clear();
    // Read before the sources are created, because the effect sources take their mute state from
    // these flags below.
    if (g_userSettings) {
        m_IsBgmMute = g_userSettings->IsBgmMute();
        m_IsEffectMute = g_userSettings->IsEffectMute();
    }
    auto& out = Audio::Backend();
    m_BgAudioSource = out.CreateSource();
    out.SetLoop(m_BgAudioSource, true);
    for (int i = 0; i < kEffectSourceCount; ++i) {
        const int source = out.CreateSource();
        out.SetLoop(source, false);
        out.SetMute(source, m_IsEffectMute);
        m_EffectAudioSourceList.push_back(source);
    }
    m_CurEffPlayIndex = 0;
}

void AudioManager::OnDestroy() {
    auto& out = Audio::Backend();
    m_AudioClip_Dic.clear();
    if (m_BgAudioSource) out.DestroySource(m_BgAudioSource);
    // Id 0 stands for no source; together with the emptied effect list it makes later plays return
    // early.
    m_BgAudioSource = 0;
    for (int source : m_EffectAudioSourceList) out.DestroySource(source);
    m_EffectAudioSourceList.clear();
}

void AudioManager::Update() {
    const float now = TesselEngine::Time::time();
    // Expired keys are gathered first, since erasing from the map inside the range loop would
    // invalidate its iterator.
    m_WaitRemove_List.clear();
    for (const auto& [key, until] : m_CurPlayAudioDic)
        if (until <= now) m_WaitRemove_List.push_back(key);
    for (const auto& key : m_WaitRemove_List) m_CurPlayAudioDic.erase(key);
}

// The result may be a cached null, so callers have to test it on every call.
std::shared_ptr<const TesselEngine::AudioClip> AudioManager::GetClip(const std::string& folder,
                                                                      const std::string& name) {
    const std::string key = folder + "/" + name;
    if (auto it = m_AudioClip_Dic.find(key); it != m_AudioClip_Dic.end()) return it->second;
    std::shared_ptr<const TesselEngine::AudioClip> clip;
    // An asset of another kind found under this name counts as no clip.
    if (auto asset = ResManager::Instance()->Load(folder, name, true); asset && asset->kind() == ResAsset::Kind::AudioClip)
        clip = asset->AsClip();
    // A failed load is kept as no clip, so it is not tried (nor logged) again.
    m_AudioClip_Dic.emplace(key, clip);
    return clip;
}

void AudioManager::PlayBGMAudio(AudioBgmResType audioResType, int resId) {
    (void)resId;
    auto clip = GetClip(AudioPath::BgmFolder, AudioPath::GetResPath(audioResType));
    if (!clip || !m_BgAudioSource) return;
    auto& out = Audio::Backend();
    out.SetClip(m_BgAudioSource, clip);
    out.Play(m_BgAudioSource);
    out.SetLoop(m_BgAudioSource, true);
    // Awake does not pass the mute flag to the music source, so it is applied here with each
    // start.
    out.SetMute(m_BgAudioSource, m_IsBgmMute);
}

// The effect list must not be empty: it is indexed here and its size is the divisor below. With
// five sources, index 4 wraps to 0.
void AudioManager::PlayOnCurrentEffectSource(const std::shared_ptr<const TesselEngine::AudioClip>& clip) {
    Audio::Backend().PlayOneShot(m_EffectAudioSourceList[static_cast<size_t>(m_CurEffPlayIndex)], clip);
    m_CurEffPlayIndex = (m_CurEffPlayIndex + 1) % static_cast<int>(m_EffectAudioSourceList.size());
}

void AudioManager::PlayEffectAudio(AudioEffectResType audioResType, int resId) {
    auto clip = GetClip(AudioPath::EffectFolder, AudioPath::GetResName(audioResType, resId));
    if (!clip || m_EffectAudioSourceList.empty()) return;
    // A plain play is at normal speed, whatever pitch a guarded play left on the source.
    Audio::Backend().SetPitch(m_EffectAudioSourceList[static_cast<size_t>(m_CurEffPlayIndex)], 1.0f);
    PlayOnCurrentEffectSource(clip);
    // Logged after the step, so the number is the source the next effect will use.
    TesselEngine::Debug::Log("m_CurEffPlayIndex" + std::to_string(m_CurEffPlayIndex));
}

// Plays a clip unless the same clip was started too recently. The key has the same form as in
// GetClip, so effects that differ in name block independently.
void AudioManager::PlayEffectAudioCheck(AudioEffectResType audioResType, int resId, float speed) {
    const std::string name = AudioPath::GetResName(audioResType, resId);
    const std::string key = std::string(AudioPath::EffectFolder) + "/" + name;
    if (m_CurPlayAudioDic.count(key)) return;
    auto clip = GetClip(AudioPath::EffectFolder, name);
    if (!clip || m_EffectAudioSourceList.empty()) return;
    // A 2 s clip started at time 10 is blocked until Update sees time 11 or later. The block is
    // set only after the clip is known to exist, so a failed load leaves none.
    m_CurPlayAudioDic[key] = TesselEngine::Time::time() + clip->length() * 0.5f;
    Audio::Backend().SetPitch(m_EffectAudioSourceList[static_cast<size_t>(m_CurEffPlayIndex)], speed);
    PlayOnCurrentEffectSource(clip);
}

void AudioManager::SetBgmMute(bool isBgmMute) {
    m_IsBgmMute = isBgmMute;
    if (g_userSettings) g_userSettings->SetBgmMute(isBgmMute);
    if (m_BgAudioSource) Audio::Backend().SetMute(m_BgAudioSource, isBgmMute);
}

void AudioManager::SetEffectMute(bool isEffectMute) {
    m_IsEffectMute = isEffectMute;
    if (g_userSettings) g_userSettings->SetEffectMute(isEffectMute);
    // Any of the sources may still be sounding, so the switch goes to all of them and not just the
    // current one.
    for (int source : m_EffectAudioSourceList) Audio::Backend().SetMute(source, isEffectMute);
}
