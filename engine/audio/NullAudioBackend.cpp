/*
 * A backend that opens no audio device: it notes every command as an Event and passes it on to a
 * real AudioMixer. Playback time moves only when Advance is called, which mixes into a scratch
 * buffer and drops the sound, so clips end and IsPlaying changes just as the mixer decides.
 * Queries go straight to the mixer and leave no event.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace TesselEngine {

namespace {
std::string ClipName(const std::shared_ptr<const AudioClip>& clip) { return clip ? clip->name() : std::string{}; }
} // namespace

NullAudioBackend::NullAudioBackend(int outputRate) : mixer_(outputRate) {}

int NullAudioBackend::CreateSource() {
    // The mixer has to run first here, because the event records the id it hands out.
    const int id = mixer_.CreateSource();
    events_.push_back({Call::CreateSource, id, {}, 0});
    return id;
}
void NullAudioBackend::DestroySource(int source) {
    events_.push_back({Call::DestroySource, source, {}, 0});
    mixer_.DestroySource(source);
}
void NullAudioBackend::SetClip(int source, std::shared_ptr<const AudioClip> clip) {
    // The name is read before clip is moved into the mixer; afterwards the pointer would be empty.
    // The event is written even when the mixer ignores an unknown source.
    events_.push_back({Call::SetClip, source, ClipName(clip), 0});
    mixer_.SetClip(source, std::move(clip));
}
void NullAudioBackend::Play(int source) {
    events_.push_back({Call::Play, source, {}, 0});
    mixer_.Play(source);
}
void NullAudioBackend::Stop(int source) {
    events_.push_back({Call::Stop, source, {}, 0});
    mixer_.Stop(source);
}
void NullAudioBackend::PlayOneShot(int source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    // Events keep the value as the caller gave it, while the mixer clamps its own: a scale of 1.5
    // is recorded as 1.5 but plays at 1.
    events_.push_back({Call::PlayOneShot, source, ClipName(clip), volumeScale});
    mixer_.PlayOneShot(source, std::move(clip), volumeScale);
}
void NullAudioBackend::SetLoop(int source, bool loop) {
    events_.push_back({Call::SetLoop, source, {}, loop ? 1.0f : 0.0f});
    mixer_.SetLoop(source, loop);
}
void NullAudioBackend::SetVolume(int source, float volume) {
    events_.push_back({Call::SetVolume, source, {}, volume});
    mixer_.SetVolume(source, volume);
}
void NullAudioBackend::SetPitch(int source, float pitch) {
    events_.push_back({Call::SetPitch, source, {}, pitch});
    mixer_.SetPitch(source, pitch);
}
void NullAudioBackend::SetMute(int source, bool mute) {
    events_.push_back({Call::SetMute, source, {}, mute ? 1.0f : 0.0f});
    mixer_.SetMute(source, mute);
}
void NullAudioBackend::SetMasterVolume(float volume) {
    // The master volume belongs to no source, so the event carries 0, an id the mixer never gives
    // out.
    events_.push_back({Call::SetMasterVolume, 0, {}, volume});
    mixer_.SetMasterVolume(volume);
}
bool NullAudioBackend::IsPlaying(int source) const { return mixer_.IsPlaying(source); }
float NullAudioBackend::GetPitch(int source) const { return mixer_.pitch(source); }
bool NullAudioBackend::IsMuted(int source) const { return mixer_.mute(source); }

// Runs the mixer for the given time in blocks of at most 1024 frames, so the scratch buffer stays
// small however long the time is. At 48000 Hz, 0.05 seconds is 2400 frames, mixed as 1024, 1024
// and 352.
void NullAudioBackend::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    seconds = std::min(seconds, 3600.0);  // longer than any clip; keeps a wild value from stalling
    constexpr size_t kChunk = 1024;
    scratch_.resize(2 * kChunk);
    // Rounds to the nearest whole frame, and the remainder is not carried to the next call. At
    // 48000 Hz a step of 0.00001 seconds is 0.48 frames and moves nothing, however often it is
    // repeated.
    double frames = std::floor(seconds * mixer_.outputRate() + 0.5);
    while (frames > 0) {
        const size_t n = static_cast<size_t>(std::min<double>(frames, kChunk));
        mixer_.Mix(scratch_.data(), n);
        frames -= static_cast<double>(n);
    }
}

// Returns copies in the order the calls were made, so the result stays valid when further events
// are recorded.
std::vector<NullAudioBackend::Event> NullAudioBackend::EventsOf(Call call) const {
    std::vector<Event> out;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(out),
                 [call](const Event& e) { return e.call == call; });
    return out;
}

} // namespace TesselEngine
