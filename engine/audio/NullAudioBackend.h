#pragma once
// A backend that plays nothing audible: it keeps a mixer so that playing states and clip
// ends behave as on a device (advanced by Advance(), never by real time), and records every
// call in order for tests.
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioBackend.h"

namespace TesselEngine {

class NullAudioBackend : public IAudioBackend {
public:
    enum class Call { CreateSource, DestroySource, SetClip, Play, Stop, PlayOneShot, SetLoop, SetVolume, SetPitch,
                      SetMute, SetMasterVolume };
    struct Event {
        Call call;
        int source = 0;
        std::string clip;  // clip name for SetClip and PlayOneShot (empty for none)
        float value = 0;   // volume, pitch, or 1/0 for loop and mute
    };

    // The output rate only matters for Advance().
    explicit NullAudioBackend(int outputRate = 48000);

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

    // Lets `seconds` of playback pass (clips end, loops wrap); the samples are discarded.
    void Advance(double seconds);

    const std::vector<Event>& events() const { return events_; }
    // Events of one kind, in order.
    std::vector<Event> EventsOf(Call call) const;
    void ClearEvents() { events_.clear(); }
    const AudioMixer& mixer() const { return mixer_; }

private:
    AudioMixer mixer_;
    std::vector<Event> events_;
    std::vector<float> scratch_;
};

} // namespace TesselEngine
