#pragma once
// What the game's audio code talks to: numbered sound sources that play clips. A source has
// one main clip (music: set it, loop it, play it) and takes overlapping one-shot plays
// (effects: a new play does not cut the previous one). Volume, pitch and mute are per source.
// Main thread only; unknown source ids are ignored.
#include <memory>

namespace TesselEngine {

class AudioClip;

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Ids are positive and never reused by one backend.
    virtual int CreateSource() = 0;
    virtual void DestroySource(int source) = 0;

    virtual void SetClip(int source, std::shared_ptr<const AudioClip> clip) = 0;
    virtual void Play(int source) = 0;
    virtual void Stop(int source) = 0;
    virtual void PlayOneShot(int source, std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f) = 0;

    virtual void SetLoop(int source, bool loop) = 0;
    virtual void SetVolume(int source, float volume) = 0;
    // Playback speed factor (1 = as recorded); changes tone with speed.
    virtual void SetPitch(int source, float pitch) = 0;
    virtual void SetMute(int source, bool mute) = 0;
    virtual void SetMasterVolume(float volume) = 0;

    virtual bool IsPlaying(int source) const = 0;
    virtual float GetPitch(int source) const = 0;
    virtual bool IsMuted(int source) const = 0;
};

} // namespace TesselEngine
