/*
 * Tests the audio layers from the mixer up to the Audio facade. The mixer has no clock: time
 * passes only as frames are pulled through Mix, so at 1000 Hz one frame is one millisecond and
 * voice endings can be checked to the frame. NullAudioBackend is moved on by Advance in seconds,
 * while SdlAudioBackend runs on SDL's dummy driver. The file tests write clips into a temporary
 * folder that the facade searches, and reset the facade afterwards because its state is shared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/base/Debug.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"

using namespace TesselEngine;

namespace {

// A clip of `frames` stereo frames with a constant value, at `rate`.
std::shared_ptr<const AudioClip> Constant(size_t frames, float value, int rate = 1000, std::string name = "c") {
    // Samples are interleaved left and right, hence two per frame. The default rate equals the
    // mixers' 1000 Hz, so at pitch 1 one clip frame gives one output frame.
    return std::make_shared<AudioClip>(std::move(name), rate, std::vector<float>(2 * frames, value));
}

std::vector<float> MixFrames(AudioMixer& m, size_t frames) {
    // Prefilled with a value no mix can produce, so a Mix that added to the buffer or skipped
    // silent frames would be noticed.
    std::vector<float> out(2 * frames, 9.0f);
    m.Mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(AudioMixer, OneShotsOverlapAndEndOnTheirOwn) {
    AudioMixer m(1000);
    const int s = m.CreateSource();
    m.PlayOneShot(s, Constant(10, 0.25f));
    m.PlayOneShot(s, Constant(4, 0.25f));
    auto out = MixFrames(m, 6);
    EXPECT_FLOAT_EQ(out[0], 0.5f);       // both voices
    // Index 2 * n is the left sample of frame n. Frame 5 lies past the 4-frame clip, so only the
    // 10-frame voice still contributes.
    EXPECT_FLOAT_EQ(out[2 * 5], 0.25f);  // the short one has ended
    EXPECT_TRUE(m.IsPlaying(s));
    // Six frames are already mixed, so the longer clip ends four frames into this call and the
    // rest is silence.
    MixFrames(m, 10);
    EXPECT_FALSE(m.IsPlaying(s));
    EXPECT_EQ(m.voiceCount(s), 0u);
}

TEST(AudioMixer, PitchResamplesSoTheClipEndsSooner) {
    struct Case {
        float pitch;
        // Clip frames divided by pitch: 100 / 2 = 50 and 100 / 0.5 = 200.
        size_t framesToEnd;
    } cases[] = {{1.0f, 100}, {2.0f, 50}, {0.5f, 200}};
    for (const auto& c : cases) {
        AudioMixer m(1000);
        const int s = m.CreateSource();
        m.SetPitch(s, c.pitch);
        m.PlayOneShot(s, Constant(100, 0.1f));
        // Stopping one frame short and then mixing a single frame pins the end exactly, not just
        // roughly.
        MixFrames(m, c.framesToEnd - 1);
        EXPECT_TRUE(m.IsPlaying(s)) << c.pitch;
        MixFrames(m, 1);
        EXPECT_FALSE(m.IsPlaying(s)) << c.pitch;
    }
}

TEST(AudioMixer, LoopingMainVoiceWrapsAndStopEndsEverything) {
    AudioMixer m(1000);
    const int s = m.CreateSource();
    m.SetClip(s, Constant(10, 0.5f));
    m.SetLoop(s, true);
    m.Play(s);
    // A hundred passes over the 10-frame clip, far beyond its end without looping.
    MixFrames(m, 1000);
    EXPECT_TRUE(m.IsPlaying(s));
    // Gives the source a one-shot besides its looping main voice. Neither would have ended by now,
    // so Stop has to end both.
    m.PlayOneShot(s, Constant(1000, 0.1f));
    m.Stop(s);
    EXPECT_FALSE(m.IsPlaying(s));
}

TEST(AudioMixer, MuteSilencesButKeepsTimeAndVolumeScales) {
    AudioMixer m(1000);
    const int s = m.CreateSource();
    m.SetVolume(s, 0.5f);
    m.PlayOneShot(s, Constant(10, 0.8f));
    // Clip value 0.8 times volume 0.5.
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.4f);
    m.SetMute(s, true);
    EXPECT_FLOAT_EQ(MixFrames(m, 5)[0], 0.0f);
    m.SetMute(s, false);
    // 1 audible + 5 muted + 4 more frames make up the 10-frame clip. Had muting paused the voice,
    // five frames would remain.
    MixFrames(m, 4);
    EXPECT_FALSE(m.IsPlaying(s));  // muted frames counted
}

TEST(AudioMixer, BadValuesAreClampedOrIgnored) {
    AudioMixer m(1000);
    const int s = m.CreateSource();
    m.SetPitch(s, NAN);
    // NaN cannot be clamped to either bound, so the previous pitch stays; the finite values below
    // move to the nearest limit.
    EXPECT_FLOAT_EQ(m.pitch(s), 1.0f);
    m.SetPitch(s, 0.0f);
    EXPECT_FLOAT_EQ(m.pitch(s), AudioMixer::kMinPitch);
    m.SetPitch(s, 100.0f);
    EXPECT_FLOAT_EQ(m.pitch(s), AudioMixer::kMaxPitch);
    m.SetVolume(s, -1.0f);
    EXPECT_FLOAT_EQ(m.volume(s), 0.0f);
    // Unknown sources and empty clips do nothing.
    m.PlayOneShot(999, Constant(10, 1.0f));
    m.PlayOneShot(s, nullptr);
    m.PlayOneShot(s, Constant(0, 1.0f));
    EXPECT_FALSE(m.IsPlaying(s));
    // Starts three times as many one-shots as the cap allows; the count must stop at the cap.
    for (size_t i = 0; i < 3 * AudioMixer::kMaxOneShotsPerSource; ++i) m.PlayOneShot(s, Constant(10, 1.0f));
    EXPECT_EQ(m.voiceCount(s), AudioMixer::kMaxOneShotsPerSource);
    // Loud sums are clipped.
    m.SetVolume(s, 1.0f);
    // Every voice contributes 1.0 to this frame, so the unclipped sum would equal the number of
    // voices.
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 1.0f);
}

TEST(NullAudioBackend, RecordsCallsAndFollowsClipLengths) {
    NullAudioBackend b(1000);
    const int music = b.CreateSource();
    const int fx = b.CreateSource();
    b.SetClip(music, Constant(500, 0.1f, 1000, "bgm"));
    b.SetLoop(music, true);
    b.Play(music);
    b.SetPitch(fx, 2.0f);
    b.PlayOneShot(fx, Constant(500, 0.1f, 1000, "coin"));
    // Muting must not stop the clock here either: the effect still has to end on time below.
    b.SetMute(fx, true);
    ASSERT_EQ(b.EventsOf(NullAudioBackend::Call::PlayOneShot).size(), 1u);
    EXPECT_EQ(b.EventsOf(NullAudioBackend::Call::PlayOneShot)[0].clip, "coin");
    EXPECT_EQ(b.EventsOf(NullAudioBackend::Call::SetPitch)[0].value, 2.0f);
    EXPECT_TRUE(b.IsMuted(fx));
    b.Advance(0.2);
    EXPECT_TRUE(b.IsPlaying(fx));
    // 0.2 + 0.06 = 0.26 s, just past the end.
    b.Advance(0.06);  // 0.5 s clip at pitch 2 lasts 0.25 s
    EXPECT_FALSE(b.IsPlaying(fx));
    EXPECT_TRUE(b.IsPlaying(music));
    // The music still loops, so stepping frame by frame at 1000 Hz would mean 1e15 frames.
    b.Advance(1e12);  // bounded, returns
}

namespace {

// Writes a minimal 16-bit PCM WAV file: the RIFF header, one fmt chunk and one data chunk. Samples
// in `data` are interleaved when there are several channels.
void WriteWav16(const std::filesystem::path& p, int rate, int channels, const std::vector<short>& data) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream o(p, std::ios::binary);
    // WAV fields are little-endian and these helpers write the host's byte order, so they need a
    // little-endian machine.
    auto u32 = [&](unsigned v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](unsigned short v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    const unsigned bytes = static_cast<unsigned>(data.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples.
    u32(36 + bytes);
    o.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<unsigned short>(channels));
    u32(static_cast<unsigned>(rate));
    // Bytes per second, then bytes per frame: mono at 8000 Hz gives 16000 and 2.
    u32(static_cast<unsigned>(rate * channels * 2));
    u16(static_cast<unsigned short>(channels * 2));
    u16(16);
    o.write("data", 4);
    u32(bytes);
    o.write(reinterpret_cast<const char*>(data.data()), bytes);
}

struct AudioFiles : ::testing::Test {
    // Seed and test name together keep the tests of this fixture out of each other's folders.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tw_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Audio::SetExtraSearchRoots({dir.string()});
    }
    void TearDown() override {
        Audio::Reset();
        Debug::SetConsoleEnabled(true);
        std::filesystem::remove_all(dir);
    }
};

}  // namespace

TEST_F(AudioFiles, WavLoadsAsStereoWithItsLength) {
    // 4000 mono samples at 8000 Hz last 0.5 s, and 16384 / 32768 is 0.5 of full scale.
    WriteWav16(dir / "Audio/Effect/beep.wav", 8000, 1, std::vector<short>(4000, 16384));
    auto clip = Audio::LoadClip("Audio/Effect", "beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->frames(), 4000u);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Sample 1 is the right channel of the first frame, so this shows that the mono input was
    // copied to both sides.
    EXPECT_NEAR(clip->samples()[1], 0.5f, 1e-3);
}

TEST_F(AudioFiles, MissingBrokenOrUnsafeClipsAreLoggedAndNull) {
    std::filesystem::create_directories(dir / "Audio");
    std::ofstream(dir / "Audio/bad.wav") << "not a wav file at all";
    int errors = 0;
    const int h = Debug::AddLogListener([&](const std::string&, const std::string&, LogKind k) {
        if (k == LogKind::Error) ++errors;
    });
    EXPECT_EQ(Audio::LoadClip("Audio", "absent"), nullptr);
    EXPECT_EQ(Audio::LoadClip("Audio", "bad"), nullptr);
    EXPECT_EQ(Audio::LoadClip("../Audio", "bad"), nullptr);
    EXPECT_EQ(Audio::LoadClip("/etc", "passwd"), nullptr);
    Debug::RemoveLogListener(h);
    // One error for each of the four refused loads, so no failure is silent and none is reported
    // twice.
    EXPECT_EQ(errors, 4);
}

TEST(AudioGenerated, TheGameSoundsAreBuiltWithUsableLengths) {
    Audio::Reset();
    for (const char* name : {"touch", "coin", "hammer", "brush", "AntSkill_2"}) {
        auto clip = Audio::LoadClip("Audio/Effect", name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LT(clip->length(), 2.0f) << name;
    }
    auto bgm = Audio::LoadClip("Audio/Bgm", "bgm");
    ASSERT_NE(bgm, nullptr);
    EXPECT_NEAR(bgm->length(), 8.0f, 0.01f);
}

TEST(AudioFacade, SilentBackendUntilOneIsInstalled) {
    Audio::Reset();
    NullAudioBackend mine;
    // The address of the built-in backend, kept to check that the very same object returns later.
    IAudioBackend* before = &Audio::Backend();
    EXPECT_EQ(Audio::SetBackend(&mine), nullptr);
    EXPECT_EQ(&Audio::Backend(), &mine);
    // Passing null brings back the built-in backend and returns the one removed. `mine` is a
    // local, so it must be uninstalled before the test ends.
    EXPECT_EQ(Audio::SetBackend(nullptr), &mine);
    EXPECT_EQ(&Audio::Backend(), before);
}

TEST(SdlAudioBackend, RunsOnTheSilentDummyDriver) {
    SdlAudioBackend b;
    const int early = b.CreateSource();  // sources made before opening survive it
    ASSERT_TRUE(b.Open("dummy"));
    EXPECT_GT(b.outputRate(), 0);
    const int fx = b.CreateSource();
    EXPECT_NE(early, fx);
    b.SetPitch(fx, 1.5f);
    b.SetMute(fx, true);
    // One second of sound, about 0.67 s at pitch 1.5, so it is still playing when checked even
    // though the device consumes it meanwhile.
    b.PlayOneShot(fx, Constant(48000, 0.1f, 48000, "long"));
    EXPECT_TRUE(b.IsPlaying(fx));
    EXPECT_FLOAT_EQ(b.GetPitch(fx), 1.5f);
    EXPECT_TRUE(b.IsMuted(fx));
    b.Stop(fx);
    EXPECT_FALSE(b.IsPlaying(fx));
    b.Close();
    EXPECT_FALSE(b.isOpen());
}
