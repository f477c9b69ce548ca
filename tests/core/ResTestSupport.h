/*
 * Gives each resource test a small world of its own. TempAssets owns a directory and writes asset
 * files into it, and ResFixture points the asset root, the audio backend and the log listener at
 * objects held by the test. These settings are shared by the whole process, so TearDown has to
 * undo them before the next test. A derived fixture calls ResFixture::SetUp before it writes
 * assets or uses the engine, and game time moves only when the test steps that engine.
 */
#pragma once
// Test fixture helpers: a throw-away asset root with templates, textures and sounds written on
// demand, a stepped engine and a silent recording audio backend.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/res/ResManager.h"
#include "engine/scene/Assets.h"
#include "engine/base/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/object/Template.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/Sprite.h"

class TempAssets {
public:
    TempAssets() {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for several instances within one program.
        root_ = std::filesystem::temp_directory_path() /
                ("tw-res-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_);
    }
    ~TempAssets() {
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::string root() const { return root_.string(); }

    void Write(const std::string& rel, const std::string& content) const {
        const auto p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded as soon as Write returns.
        std::ofstream(p, std::ios::binary) << content;
    }
    // A template with one empty object named `objName`.
    void WriteTemplate(const std::string& rel, const std::string& objName) const {
        // The name goes into the JSON unescaped, so it must hold no quotes or backslashes.
        Write(rel + ".json", "{\"name\": \"" + objName + "\"}");
    }
    void WriteSvg(const std::string& rel, int w, int h) const {
        Write(rel + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                                std::to_string(h) + "\"></svg>");
    }
    // A silent mono 16-bit WAV of `seconds` at 8000 Hz.
    void WriteWav(const std::string& rel, double seconds) const {
        const std::uint32_t rate = 8000;
        // Adding 0.5 rounds to the nearest frame: 0.25 s gives 2000 frames and so 4000 bytes of
        // samples.
        const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate + 0.5);
        const std::uint32_t data = frames * 2;
        std::string b;
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        auto u16 = [&](std::uint16_t v) {
            b.push_back(static_cast<char>(v & 0xFF));
            b.push_back(static_cast<char>(v >> 8));
        };
        b += "RIFF";
        // Counts all that follows this field: 36 bytes of headers plus the samples, so 4036 for
        // 4000 bytes of samples.
        u32(36 + data);
        b += "WAVEfmt ";
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        b += "data";
        u32(data);
        b.append(data, '\0');
        Write(rel + ".wav", b);
    }

private:
    std::filesystem::path root_;
};

// Points the asset root at fresh temporary assets, collects error log lines, and runs a
// stepped engine with a recording audio backend.
class ResFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TesselEngine::Debug::SetConsoleEnabled(false);
        // The listener captures this fixture, so TearDown has to remove it before the fixture is
        // gone.
        listener = TesselEngine::Debug::AddLogListener(
            [this](const std::string& c, const std::string&, TesselEngine::LogKind k) {
                if (k == TesselEngine::LogKind::Error) errors.push_back(c);
                if (k == TesselEngine::LogKind::Log) logs.push_back(c);
            });
        // Must be read before UseRoot replaces it, or TearDown would have nothing to go back to.
        oldRoot = TesselEngine::Assets::Root();
        UseRoot(assets.root());
        TesselEngine::Audio::SetExtraSearchRoots({});
        TesselEngine::Audio::SetBackend(&audio);
        engine = std::make_unique<TesselEngine::Engine>();
    }
    void TearDown() override {
        // The engine goes first, while the audio backend and the test's assets are still in place.
        // The listener goes near the end, so errors logged during the tear-down are still
        // collected.
        engine.reset();
        TesselEngine::Audio::Reset();
        UseRoot(oldRoot);
        TesselEngine::Debug::RemoveLogListener(listener);
        TesselEngine::Debug::SetConsoleEnabled(true);
    }
    static void UseRoot(const std::string& root) {
        TesselEngine::Assets::SetRoot(root);
        // Tests write different files under the same names, so an entry cached under one root
        // could otherwise answer for the next.
        TesselEngine::Sprite::ClearCache();
        ResManager::Instance()->ClearCache();
    }
    size_t ErrorsContaining(const std::string& part) const {
        size_t n = 0;
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) ++n;
        return n;
    }
    // Frames of 1/60 s until `seconds` of game time have passed.
    void Run(float seconds) { engine->RunFor(seconds, 1.0f / 60.0f); }

    // Declared before the engine, as is the audio backend, so both outlive it when members are
    // destroyed in reverse order.
    TempAssets assets;
    TesselEngine::NullAudioBackend audio;
    std::unique_ptr<TesselEngine::Engine> engine;
    std::vector<std::string> errors;
    std::vector<std::string> logs;
    std::string oldRoot;
    int listener = 0;
};
