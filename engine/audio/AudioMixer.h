#pragma once
// The software mixer behind the audio backends: numbered sources, each with a main voice
// (the clip set on it, looping or not) and any number of one-shot voices that overlap it.
// Volume, mute and pitch belong to the source and apply to all its voices at once; pitch
// resamples (linear interpolation), so it changes speed and tone together, as a tape would.
//
// Not thread-safe by itself: the SDL backend holds the device lock around every call.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace TesselEngine {

class AudioClip;

class AudioMixer {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 4.0f;
    // One-shots beyond this on one source drop the oldest, so a burst cannot grow without end.
    static constexpr size_t kMaxOneShotsPerSource = 16;

    explicit AudioMixer(int outputRate = 48000);

    int outputRate() const { return outputRate_; }
    // Values below 1 are ignored.
    void SetOutputRate(int rate) {
        if (rate >= 1) outputRate_ = rate;
    }

    int CreateSource();
    void DestroySource(int id);
    bool HasSource(int id) const;

    // Unknown ids are ignored. Non-finite values leave the setting as it was; volume is
    // clamped to [0, 1] and pitch to [kMinPitch, kMaxPitch].
    void SetClip(int id, std::shared_ptr<const AudioClip> clip);
    void Play(int id);  // the main voice from the start
    void Stop(int id);  // main voice and one-shots
    void PlayOneShot(int id, std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void SetLoop(int id, bool loop);
    void SetVolume(int id, float volume);
    void SetPitch(int id, float pitch);
    void SetMute(int id, bool mute);
    void SetMasterVolume(float volume);

    bool IsPlaying(int id) const;
    float pitch(int id) const;
    float volume(int id) const;
    bool mute(int id) const;
    bool loop(int id) const;
    size_t voiceCount(int id) const;

    // Adds `frames` stereo frames into `out` (2 x frames floats, overwritten, clipped to
    // [-1, 1]) and advances every voice.
    void Mix(float* out, size_t frames);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in clip frames
        float gain = 1.0f;
        bool active = false;
    };
    struct Source {
        std::shared_ptr<const AudioClip> clip;
        Voice main;
        std::vector<Voice> oneShots;
        float volume = 1.0f, pitch = 1.0f;
        bool loop = false, mute = false;
    };

    Source* Find(int id);
    const Source* Find(int id) const;
    // Mixes one voice; returns false when it reached its end.
    bool MixVoice(Voice& v, float gain, float pitch, bool loop, float* out, size_t frames) const;

    int outputRate_;
    int nextId_ = 1;
    float master_ = 1.0f;
    std::unordered_map<int, Source> sources_;
};

} // namespace TesselEngine
