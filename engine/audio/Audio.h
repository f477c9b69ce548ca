#pragma once
// The program's audio backend and the clip loader.
//
// The backend is a NullAudioBackend until the program installs another (the window run
// installs an SdlAudioBackend), so headless runs and tests never open a device.
//
// Clips are found by folder and name ("Audio/Effect", "coin") under each search root in
// turn: the asset root first, then the build's generated assets (<build>/assets, where
// tools/soundgen writes the synthesised sounds). A name without an extension gets ".wav".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TesselEngine {

class AudioClip;
class IAudioBackend;

class Audio {
public:
    static IAudioBackend& Backend();
    // Installs `backend` (null puts the built-in silent one back) and returns the previous
    // installed one, if any. The caller keeps ownership and must uninstall before destroying it.
    static IAudioBackend* SetBackend(IAudioBackend* backend);

    // Null with an error logged when no root has the file or it cannot be read; unsafe
    // folder or name (absolute, "..", backslash) is refused the same way.
    static std::shared_ptr<AudioClip> LoadClip(std::string_view folder, std::string_view name);
    // Full path LoadClip would read.
    static std::string ResolveClip(std::string_view folder, std::string_view name);

    // Roots searched after the asset root; defaults to the generated assets folder.
    static void SetExtraSearchRoots(std::vector<std::string> roots);
    static std::vector<std::string> SearchRoots();
    // Silent backend and default roots back; for tests.
    static void Reset();
};

} // namespace TesselEngine
