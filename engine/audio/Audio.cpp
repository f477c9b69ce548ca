/*
 * Holds the process-wide choice of audio backend and finds clip files on disk. All state sits in
 * one lazily built State: a built-in silent backend, a pointer to an installed one that it does
 * not own, and the extra search roots. LoadClip goes through ResolveClip, which walks SearchRoots
 * in order and takes the first regular file, and then lets AudioClip decode it.
 */
#include "engine/audio/Audio.h"

#include <filesystem>

#include "engine/scene/Assets.h"
#include "engine/base/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"

namespace TesselEngine {

namespace {

struct State {
    NullAudioBackend silent;
    IAudioBackend* installed = nullptr;
    std::vector<std::string> extraRoots{TW_GENERATED_ASSETS_DIR};
};

State& S() {
    static State s;
    return s;
}

}  // namespace

IAudioBackend& Audio::Backend() {
    State& s = S();
    return s.installed ? *s.installed : s.silent;
}

// Handing the returned pointer back to a later call restores the earlier backend, including null
// for the silent one.
IAudioBackend* Audio::SetBackend(IAudioBackend* backend) {
    IAudioBackend* previous = S().installed;
    S().installed = backend;
    return previous;
}

std::vector<std::string> Audio::SearchRoots() {
    std::vector<std::string> roots{Assets::Root()};
    // An extra root equal to the asset root is left out, so the same folder is not searched twice.
    for (const auto& r : S().extraRoots)
        if (r != roots.front()) roots.push_back(r);
    return roots;
}

void Audio::SetExtraSearchRoots(std::vector<std::string> roots) {
    S().extraRoots = std::move(roots);
}

std::string Audio::ResolveClip(std::string_view folder, std::string_view name) {
    if (name.empty() || !Assets::IsSafeRelativePath(folder) || !Assets::IsSafeRelativePath(name)) return {};
    std::string file(name);
    // "coin" becomes "coin.wav" and "coin.ogg" stays as it is. Whatever follows a dot counts as an
    // extension, so "step.1" gets nothing added.
    if (std::filesystem::path(file).extension().empty()) file += ".wav";
    for (const auto& root : SearchRoots()) {
        std::filesystem::path p = std::filesystem::path(root) / std::string(folder) / file;
        std::error_code ec;
        // The error_code overload reports an unreadable or missing path as false and does not
        // throw, so the search moves on to the next root.
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// Nothing is cached here: each successful call decodes the file into a new clip.
std::shared_ptr<AudioClip> Audio::LoadClip(std::string_view folder, std::string_view name) {
    const std::string path = ResolveClip(folder, name);
    if (path.empty()) {
        Debug::LogFormat(LogKind::Error, "Audio clip not found: {0}/{1}", folder, name);
        return nullptr;
    }
    return AudioClip::LoadWav(path, std::string(name));
}

void Audio::Reset() {
    State& s = S();
    s.installed = nullptr;
    // Assigning a fresh backend also drops the sources and recorded events of the old one.
    s.silent = NullAudioBackend();
    s.extraRoots = {TW_GENERATED_ASSETS_DIR};
}

}  // namespace TesselEngine
