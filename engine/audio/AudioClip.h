#pragma once
// A loaded sound: interleaved stereo float samples at the clip's own rate. Clips are shared
// (std::shared_ptr<const AudioClip>) between the cache and the sources playing them, so a
// clip dropped from a cache keeps playing to its end.
#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {

class AudioClip {
public:
    static constexpr int kChannels = 2;

    // Frames are (left, right) pairs; `samples` holds 2 x frames values. A rate below 1 counts
    // as 44100; an odd sample count loses its last value.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    // Reads a WAV file (any format SDL understands) and converts it to stereo float.
    // Null, with an error logged, when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, const std::string& name);

    const std::string& name() const { return name_; }
    int frequency() const { return rate_; }
    int channels() const { return kChannels; }
    size_t frames() const { return samples_.size() / kChannels; }
    // Length in seconds at pitch 1.
    float length() const { return static_cast<float>(static_cast<double>(frames()) / rate_); }
    const std::vector<float>& samples() const { return samples_; }

private:
    std::string name_;
    int rate_;
    std::vector<float> samples_;
};

} // namespace TesselEngine
