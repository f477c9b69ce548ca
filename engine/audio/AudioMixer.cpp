/*
 * Mixes numbered sources into one stereo float stream. Setters only change a Source; sound is
 * produced when Mix is called, which walks the sources and lets MixVoice add each active voice to
 * the buffer and move it forward. Settings are read afresh on every Mix, so a change of volume,
 * pitch or loop reaches voices that are already playing from the next block on. A voice holds its
 * own reference to its clip, so the samples stay alive while it plays.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace TesselEngine {

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate < 1 ? 48000 : outputRate) {}

// Ids count up from 1 and are not handed out again after DestroySource, so an old id cannot reach
// a newer source.
int AudioMixer::CreateSource() {
    const int id = nextId_++;
    sources_.emplace(id, Source{});
    return id;
}

void AudioMixer::DestroySource(int id) { sources_.erase(id); }
bool AudioMixer::HasSource(int id) const { return sources_.count(id) != 0; }

// Null for an unknown id, which is how the setters come to ignore one. The pointer stays valid
// while other sources are added, but not after this one is destroyed.
AudioMixer::Source* AudioMixer::Find(int id) {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}
const AudioMixer::Source* AudioMixer::Find(int id) const {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

void AudioMixer::SetClip(int id, std::shared_ptr<const AudioClip> clip) {
    if (Source* s = Find(id)) {
        s->clip = std::move(clip);
        // Changing the clip stops the main voice, and the new clip is silent until Play. One-shots
        // already running go on.
        s->main = Voice{};
    }
}

void AudioMixer::Play(int id) {
    Source* s = Find(id);
    if (!s || !s->clip) return;
    // Starts over from frame 0 even if the voice is playing. A clip without frames leaves the
    // voice inactive, so IsPlaying stays false.
    s->main = Voice{s->clip, 0.0, 1.0f, s->clip->frames() > 0};
}

void AudioMixer::Stop(int id) {
    if (Source* s = Find(id)) {
        s->main.active = false;
        s->oneShots.clear();
    }
}

void AudioMixer::PlayOneShot(int id, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Source* s = Find(id);
    if (!s || !clip || clip->frames() == 0) return;
    if (!std::isfinite(volumeScale)) volumeScale = 1.0f;
    // New voices are added at the back, so the front one is the oldest: with 16 running, the 17th
    // play cuts off the first.
    if (s->oneShots.size() >= kMaxOneShotsPerSource) s->oneShots.erase(s->oneShots.begin());
    s->oneShots.push_back(Voice{std::move(clip), 0.0, std::clamp(volumeScale, 0.0f, 1.0f), true});
}

void AudioMixer::SetLoop(int id, bool loop) {
    if (Source* s = Find(id)) s->loop = loop;
}
void AudioMixer::SetVolume(int id, float volume) {
    if (Source* s = Find(id); s && std::isfinite(volume)) s->volume = std::clamp(volume, 0.0f, 1.0f);
}
void AudioMixer::SetPitch(int id, float pitch) {
    if (Source* s = Find(id); s && std::isfinite(pitch)) s->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
}
void AudioMixer::SetMute(int id, bool mute) {
    if (Source* s = Find(id)) s->mute = mute;
}
void AudioMixer::SetMasterVolume(float volume) {
    if (std::isfinite(volume)) master_ = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioMixer::IsPlaying(int id) const {
    const Source* s = Find(id);
    return s && (s->main.active || !s->oneShots.empty());
}
float AudioMixer::pitch(int id) const {
    const Source* s = Find(id);
    return s ? s->pitch : 1.0f;
}
float AudioMixer::volume(int id) const {
    const Source* s = Find(id);
    return s ? s->volume : 0.0f;
}
bool AudioMixer::mute(int id) const {
    const Source* s = Find(id);
    return s && s->mute;
}
bool AudioMixer::loop(int id) const {
    const Source* s = Find(id);
    return s && s->loop;
}
size_t AudioMixer::voiceCount(int id) const {
    const Source* s = Find(id);
    return s ? (s->main.active ? 1 : 0) + s->oneShots.size() : 0;
}

// Adds one voice to out with linear interpolation and stores the new position in the voice, so the
// next block continues where this one ended. It adds and never overwrites, which is why Mix clears
// the buffer first.
bool AudioMixer::MixVoice(Voice& v, float gain, float pitch, bool loop, float* out, size_t frames) const {
    const AudioClip& clip = *v.clip;
    const size_t n = clip.frames();
    if (n == 0) return false;
    const float* data = clip.samples().data();
    // Clip frames to move per output frame. A 44100 Hz clip on a 48000 Hz output at pitch 1 moves
    // 0.91875 frames each time, and at pitch 2 it moves 1.8375.
    const double step = static_cast<double>(clip.frequency()) / outputRate_ * pitch;
    const float g = gain * v.gain;
    for (size_t f = 0; f < frames; ++f) {
        if (v.position >= static_cast<double>(n)) {
            if (!loop) return false;
            // fmod and not a single subtraction, because one step can pass the end of a very short
            // clip more than once: with n = 2, position 5.5 becomes 1.5.
            v.position = std::fmod(v.position, static_cast<double>(n));
        }
        const size_t i0 = static_cast<size_t>(v.position);
        // The last frame blends into frame 0 when looping, which avoids a jump at the seam;
        // otherwise it blends with itself, so nothing past the end is read.
        const size_t i1 = i0 + 1 < n ? i0 + 1 : (loop ? 0 : i0);
        // At position 2.25, t is 0.25, and the output is three quarters of frame 2 plus one
        // quarter of frame 3.
        const float t = static_cast<float>(v.position - static_cast<double>(i0));
        out[2 * f] += g * (data[2 * i0] + (data[2 * i1] - data[2 * i0]) * t);
        out[2 * f + 1] += g * (data[2 * i0 + 1] + (data[2 * i1 + 1] - data[2 * i0 + 1]) * t);
        v.position += step;
    }
    // Catches a voice that reached its end on the last frame of this block, so it counts as
    // finished now and not one Mix later.
    if (!loop && v.position >= static_cast<double>(n)) return false;
    return true;
}

void AudioMixer::Mix(float* out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto& [id, s] : sources_) {
        // Muted sources still advance so they stay in time when unmuted.
        const float gain = s.mute ? 0.0f : s.volume * master_;
        if (s.main.active && !MixVoice(s.main, gain, s.pitch, s.loop, out, frames)) s.main.active = false;
        // One-shots always pass loop = false, so the source's loop setting does not keep them
        // alive. Finished ones are only marked here and erased after the loop, which keeps the
        // iteration valid.
        for (auto& v : s.oneShots) v.active = MixVoice(v, gain, s.pitch, false, out, frames);
        std::erase_if(s.oneShots, [](const Voice& v) { return !v.active; });
    }
    // Clipping waits until all voices are summed: 0.8, 0.8 and -0.9 give 0.7, whereas clipping
    // after each voice would give 0.1.
    for (size_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace TesselEngine
