/*
 * Passes the backend's calls on to one AudioMixer, which SDL's audio thread also uses through
 * Callback, so the source and volume methods take the device lock first. Open starts SDL's audio
 * subsystem, opens a stereo float device, gives the mixer the granted rate and only then unpauses;
 * Close undoes this in reverse. With no device open, calls still reach the mixer, but nothing here
 * pulls samples from it.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "engine/base/Debug.h"
#include "engine/audio/AudioClip.h"

namespace TesselEngine {

// Holds the device lock so the callback never sees the mixer half-changed.
class SdlAudioBackend::Lock {
public:
    // Copies the device id so that the destructor unlocks the same device. An id of 0 means no
    // device and so no callback to keep out, and both steps are skipped.
    explicit Lock(const SdlAudioBackend& b) : device_(b.device_) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

SdlAudioBackend::SdlAudioBackend() = default;
// The body runs before the members are destroyed, so the callback has stopped by the time mixer_
// goes away.
SdlAudioBackend::~SdlAudioBackend() {
    Close();
}

bool SdlAudioBackend::Open(const std::string& driver) {
    // On an open backend this returns early and `driver` is ignored; call Close first to switch
    // drivers.
    if (device_) return true;
    // SDL reads this hint while the audio subsystem starts, so it must be set before
    // SDL_InitSubSystem.
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogFormat(LogKind::Warning, "Audio: no audio driver could be started: {0}", SDL_GetError());
        return false;
    }
    ownsSubsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // Counted in frames: 1024 at 48000 Hz is about 21 ms of sound per callback.
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    // Only the frequency may differ from the request. SDL converts format and channel count
    // itself, which lets Callback assume stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Debug::LogFormat(LogKind::Warning, "Audio: the output device could not be opened: {0}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Cleared so that a later Close does not quit the subsystem a second time.
        ownsSubsystem_ = false;
        return false;
    }
    // The device starts paused, so the callback cannot run while the rate changes.
    mixer_.SetOutputRate(have.freq);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioBackend::Close() {
    if (device_) {
        // Must come before the subsystem is shut down; once it returns, the callback no longer
        // runs.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
    }
}

int SdlAudioBackend::outputRate() const {
    return mixer_.outputRate();
}

// Runs on SDL's audio thread with the device lock already held by SDL, which is why Lock keeps it
// out.
void SdlAudioBackend::Callback(void* self, unsigned char* stream, int len) {
    auto* b = static_cast<SdlAudioBackend*>(self);
    // `len` is in bytes and a stereo float frame takes 8, so 8192 bytes make 1024 frames.
    const size_t frames = static_cast<size_t>(len) / (2 * sizeof(float));
    b->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

int SdlAudioBackend::CreateSource() {
    Lock l(*this);
    return mixer_.CreateSource();
}
void SdlAudioBackend::DestroySource(int source) {
    Lock l(*this);
    mixer_.DestroySource(source);
}
void SdlAudioBackend::SetClip(int source, std::shared_ptr<const AudioClip> clip) {
    Lock l(*this);
    mixer_.SetClip(source, std::move(clip));
}
void SdlAudioBackend::Play(int source) {
    Lock l(*this);
    mixer_.Play(source);
}
void SdlAudioBackend::Stop(int source) {
    Lock l(*this);
    mixer_.Stop(source);
}
void SdlAudioBackend::PlayOneShot(int source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Lock l(*this);
    mixer_.PlayOneShot(source, std::move(clip), volumeScale);
}
void SdlAudioBackend::SetLoop(int source, bool loop) {
    Lock l(*this);
    mixer_.SetLoop(source, loop);
}
void SdlAudioBackend::SetVolume(int source, float volume) {
    Lock l(*this);
    mixer_.SetVolume(source, volume);
}
void SdlAudioBackend::SetPitch(int source, float pitch) {
    Lock l(*this);
    mixer_.SetPitch(source, pitch);
}
void SdlAudioBackend::SetMute(int source, bool mute) {
    Lock l(*this);
    mixer_.SetMute(source, mute);
}
void SdlAudioBackend::SetMasterVolume(float volume) {
    Lock l(*this);
    mixer_.SetMasterVolume(volume);
}
bool SdlAudioBackend::IsPlaying(int source) const {
    Lock l(*this);
    // The result is read before `l` is destroyed, so it is taken under the lock.
    return mixer_.IsPlaying(source);
}
float SdlAudioBackend::GetPitch(int source) const {
    Lock l(*this);
    return mixer_.pitch(source);
}
bool SdlAudioBackend::IsMuted(int source) const {
    Lock l(*this);
    return mixer_.mute(source);
}

}  // namespace TesselEngine
