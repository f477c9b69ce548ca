/*
 * Decodes a WAV file through SDL into interleaved stereo floats and wraps them in an AudioClip.
 * LoadWav loads the raw bytes, has SDL convert a working copy in place, then copies the result
 * into a float vector. The sample rate is left as recorded.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/Debug.h"

namespace TesselEngine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), rate_(sampleRate < 1 ? 44100 : sampleRate), samples_(std::move(samples)) {
    // Keeps whole frames only: 5 values become 4, so a reader may fetch left and right of every
    // frame below frames().
    if (samples_.size() % kChannels != 0) samples_.pop_back();
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, const std::string& name) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL_LoadWAV only parses the file; it needs no audio device or subsystem.
    if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr) {
        Debug::LogFormat(LogKind::Error, "Audio clip {0} could not be read: {1}", path, SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Source and target rate are both spec.freq, so only the sample format and the channel count
    // change. AudioMixer adapts the rate during playback.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kChannels, spec.freq) < 0 ||
        spec.freq < 1) {
        Debug::LogFormat(LogKind::Error, "Audio clip {0} has a format that cannot be converted: {1}", path,
                         SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest stage, which is length times
    // len_mult. For 500 frames of 16-bit mono, 1000 bytes grow to 4000 as stereo float.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    if (length > 0) std::memcpy(work.data(), buffer, length);
    // The bytes now live in work, so SDL's buffer can go here and the later returns have nothing
    // to free.
    SDL_FreeWAV(buffer);
    cvt.len = static_cast<int>(length);
    cvt.buf = work.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Debug::LogFormat(LogKind::Error, "Audio clip {0} could not be converted: {1}", path, SDL_GetError());
        return nullptr;
    }
    // len_cvt is the size after conversion. When the file already was stereo float no conversion
    // ran, and the loaded length is the size.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : static_cast<size_t>(length);
    std::vector<float> samples(bytes / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return std::make_shared<AudioClip>(name, spec.freq, std::move(samples));
}

}  // namespace TesselEngine
