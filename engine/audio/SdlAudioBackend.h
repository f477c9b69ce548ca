#pragma once
// Sound out through an SDL audio device: the engine's own mixer (AudioMixer) runs in SDL's
// audio callback, stereo float at the device rate. Open() fails (returns false, logs) when no
// device can be opened; the backend then stays silent but keeps working, so a machine without
// sound still runs the game. Headless runs and tests use NullAudioBackend instead.
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioBackend.h"

namespace TesselEngine {

class SdlAudioBackend : public IAudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Opens the default output device and starts it. `driver` picks an SDL audio driver
    // ("dummy" for a silent device in tests); empty means SDL's choice.
    bool Open(const std::string& driver = {});
    void Close();
    bool isOpen() const { return device_ != 0; }
    int outputRate() const;

    int CreateSource() override;
    void DestroySource(int source) override;
    void SetClip(int source, std::shared_ptr<const AudioClip> clip) override;
    void Play(int source) override;
    void Stop(int source) override;
    void PlayOneShot(int source, std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f) override;
    void SetLoop(int source, bool loop) override;
    void SetVolume(int source, float volume) override;
    void SetPitch(int source, float pitch) override;
    void SetMute(int source, bool mute) override;
    void SetMasterVolume(float volume) override;
    bool IsPlaying(int source) const override;
    float GetPitch(int source) const override;
    bool IsMuted(int source) const override;

private:
    class Lock;
    static void Callback(void* self, unsigned char* stream, int len);

    AudioMixer mixer_;
    unsigned device_ = 0;
    bool ownsSubsystem_ = false;
};

} // namespace TesselEngine
