/*
 * Drives the audio manager against a recording sound backend and checks the calls that reach it:
 * which source an effect goes to, what is muted, what is blocked and what is logged. The fixture
 * writes short sound assets and hands the manager a settings object; a test then fetches the
 * manager, plays sounds, moves engine time on and reads back the recorded events, logs and errors.
 * Settings have to be in place before the manager is fetched, since the mute state is checked
 * right after that. The name table is tested apart, without the fixture.
 */
#include <gtest/gtest.h>

#include "ResTestSupport.h"
#include "core/res/AudioManager.h"
#include "core/res/AudioPath.h"
#include "core/res/IUserAudioSettings.h"
#include "engine/loop/Time.h"

namespace {

using Call = TesselEngine::NullAudioBackend::Call;

// Keeps both flags in public members, so a test can preset them before the manager is fetched and
// later read what the manager wrote back through the interface.
class FakeUserSettings : public IUserAudioSettings {
public:
    bool IsBgmMute() const override { return bgm; }
    bool IsEffectMute() const override { return effect; }
    void SetBgmMute(bool mute) override { bgm = mute; }
    void SetEffectMute(bool mute) override { effect = mute; }
    bool bgm = false;
    bool effect = false;
};

// Owns the settings object whose address the manager holds, so the address is registered in SetUp
// and withdrawn in TearDown.
class AudioManagerTest : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        // The second argument is the clip length in seconds, and the tests count on it: the 2 s
        // music must loop within a 5 s run, the 3 s coin must still sound after 0.5 s, and the 0.4
        // s brush gives a 0.2 s block. No "hammer" is written, which the missing-sound test needs.
        assets.WriteWav("Audio/Bgm/bgm", 2.0);
        assets.WriteWav("Audio/Effect/touch", 0.1);
        assets.WriteWav("Audio/Effect/coin", 3.0);
        assets.WriteWav("Audio/Effect/brush", 0.4);
        assets.WriteWav("Audio/Effect/AntSkill_3", 0.4);
        AudioManager::SetUserSettings(&settings);
    }
    void TearDown() override {
        // The settings object dies with this fixture, so the manager must let go of it here or its
        // pointer would dangle into the next test.
        AudioManager::SetUserSettings(nullptr);
        ResFixture::TearDown();
    }
    // Called by each test instead of from SetUp, so that a test can change the settings first. A
    // null result is reported but still returned, because an ASSERT cannot be used in a function
    // that returns a value.
    AudioManager* Make() {
        AudioManager* m = AudioManager::Instance();
        EXPECT_NE(m, nullptr);
        return m;
    }
    // Index into the effect sources of the source each one-shot went to.
    std::vector<int> OneShotSlots(const AudioManager& m) const {
        std::vector<int> slots;
        for (const auto& e : audio.EventsOf(Call::PlayOneShot)) {
            const auto& s = m.EffectSources();
            // A source that is not among the effect sources yields the list's size, here 5, which
            // matches no valid slot and so fails the comparison.
            slots.push_back(static_cast<int>(std::find(s.begin(), s.end(), e.source) - s.begin()));
        }
        return slots;
    }
    FakeUserSettings settings;
};

TEST(AudioPathTest, NamesEverySound) {
    EXPECT_EQ(AudioPath::GetResPath(AudioBgmResType::ABRT_GS_GAMESCENE), "bgm");
    EXPECT_EQ(AudioPath::GetResPath(static_cast<AudioBgmResType>(5)), "");
    // The id shows up in the name for ant skills alone, and is appended as it stands: 3 gives
    // "AntSkill_3" and -1 gives "AntSkill_-1". The house row passes 9 and still expects plain
    // "hammer". A type outside the enum gives an empty name.
    struct Case {
        AudioEffectResType type;
        int id;
        const char* name;
    } cases[] = {
        {AudioEffectResType::AERT_GS_BUILD_HOUSE, 9, "hammer"}, {AudioEffectResType::AERT_GS_ANT_SKILL, 3, "AntSkill_3"},
        {AudioEffectResType::AERT_GS_ANT_SKILL, -1, "AntSkill_-1"}, {AudioEffectResType::AERT_GS_CLEAR_DUST, 0, "brush"},
        {AudioEffectResType::AERT_COM_CLICK_BTN, 0, "touch"},    {AudioEffectResType::AERT_COM_GET_GOLD, 0, "coin"},
        {static_cast<AudioEffectResType>(42), 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AudioPath::GetResName(c.type, c.id), c.name);
}

TEST_F(AudioManagerTest, StartsOneLoopingMusicSourceAndFiveEffectSources) {
    AudioManager* m = Make();
    // Five of the six are effect sources; the remaining one is for music.
    EXPECT_EQ(audio.EventsOf(Call::CreateSource).size(), 6u);
    EXPECT_EQ(m->EffectSources().size(), 5u);
    EXPECT_EQ(m->CurEffPlayIndex(), 0);
    for (int s : m->EffectSources()) EXPECT_FALSE(audio.IsPlaying(s));
}

TEST_F(AudioManagerTest, PlainPlaysRotateOverTheFiveSourcesAndLogTheNextIndex) {
    AudioManager* m = Make();
    // Six plays over five sources: the sixth wraps to slot 0 and leaves the index at 1.
    for (int i = 0; i < 6; ++i) m->PlayEffectAudio(AudioEffectResType::AERT_COM_CLICK_BTN, 0);
    EXPECT_EQ(OneShotSlots(*m), (std::vector<int>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(m->CurEffPlayIndex(), 1);
    ASSERT_GE(logs.size(), 6u);
    // The line is logged after the index has moved on, so the first play logs 1 and the fifth,
    // played on slot 4, logs 0.
    EXPECT_EQ(logs[0], "m_CurEffPlayIndex1");
    EXPECT_EQ(logs[4], "m_CurEffPlayIndex0");
}

TEST_F(AudioManagerTest, SixthPlayWhileAllFiveSourcesAreBusyOverlapsOnTheFirst) {
    AudioManager* m = Make();
    for (int i = 0; i < 5; ++i) m->PlayEffectAudio(AudioEffectResType::AERT_COM_GET_GOLD, 0);  // 3 s each
    // Half a second into 3 s clips, so no source has fallen idle before the sixth play.
    Run(0.5f);
    for (int s : m->EffectSources()) EXPECT_TRUE(audio.IsPlaying(s));
    m->PlayEffectAudio(AudioEffectResType::AERT_COM_GET_GOLD, 0);
    // The rotation does not look for a free source; slot 0 is next in turn and is used although it
    // is still playing.
    EXPECT_EQ(OneShotSlots(*m).back(), 0);
    EXPECT_TRUE(audio.EventsOf(Call::Stop).empty());  // earlier sounds go on
}

TEST_F(AudioManagerTest, GuardedPlayBlocksTheClipForHalfItsLength) {
    AudioManager* m = Make();
    // Brings engine time to exactly 1.0, the base for the block times below.
    engine->Step(0.5f);
    engine->Step(0.5f);
    ASSERT_FLOAT_EQ(TesselEngine::Time::time(), 1.0f);
    m->PlayEffectAudioCheck(AudioEffectResType::AERT_GS_CLEAR_DUST, 0, 1.0f);  // 0.4 s clip: blocked to 1.2
    m->PlayEffectAudioCheck(AudioEffectResType::AERT_GS_CLEAR_DUST, 0, 1.0f);
    m->PlayEffectAudio(AudioEffectResType::AERT_GS_CLEAR_DUST, 0);  // plain plays are never blocked
    // The first guarded play and the plain one got through; the second guarded play, at the same
    // time 1.0, was dropped.
    EXPECT_EQ(audio.EventsOf(Call::PlayOneShot).size(), 2u);
    engine->Step(0.1f);
    // Time is about 1.1, still short of 1.2. The block is looked up by the full asset path, not by
    // the bare name.
    EXPECT_TRUE(m->IsBlocked("Audio/Effect/brush"));
    m->PlayEffectAudioCheck(AudioEffectResType::AERT_GS_CLEAR_DUST, 0, 1.0f);
    EXPECT_EQ(audio.EventsOf(Call::PlayOneShot).size(), 2u);
    engine->Step(0.1f);  // the frame at 1.2
    // The block is over on the frame that reaches its end time, not one frame later.
    EXPECT_FALSE(m->IsBlocked("Audio/Effect/brush"));
    m->PlayEffectAudioCheck(AudioEffectResType::AERT_GS_CLEAR_DUST, 0, 1.0f);
    EXPECT_EQ(audio.EventsOf(Call::PlayOneShot).size(), 3u);
    // Another clip has a block of its own.
    m->PlayEffectAudioCheck(AudioEffectResType::AERT_GS_ANT_SKILL, 3, 1.0f);
    EXPECT_EQ(audio.EventsOf(Call::PlayOneShot).size(), 4u);
    // Guarded plays log nothing.
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(AudioManagerTest, PlainPlayAfterAGuardedOneIsAtNormalPitch) {
    AudioManager* m = Make();
    // A new manager starts at index 0, so the guarded play below lands on this source.
    const int first = m->EffectSources()[0];
    m->PlayEffectAudioCheck(AudioEffectResType::AERT_GS_ANT_SKILL, 3, 2.0f);
    EXPECT_FLOAT_EQ(audio.GetPitch(first), 2.0f);
    // The guarded play moved the index to 1. Four plain plays use slots 1 to 4 and bring it back
    // to 0, so the next one reuses the source left at pitch 2.0.
    for (int i = 0; i < 4; ++i) m->PlayEffectAudio(AudioEffectResType::AERT_COM_CLICK_BTN, 0);
    ASSERT_EQ(m->CurEffPlayIndex(), 0);
    m->PlayEffectAudio(AudioEffectResType::AERT_COM_CLICK_BTN, 0);
    // Pitch stays on a source between plays, so a plain play has to set it back itself.
    EXPECT_FLOAT_EQ(audio.GetPitch(first), 1.0f);
    EXPECT_EQ(audio.EventsOf(Call::PlayOneShot).back().source, first);
}

TEST_F(AudioManagerTest, MuteFlagsComeFromThePlayerRecord) {
    // Set before Make(), since the effect sources are expected to be muted as soon as the manager
    // exists.
    settings.bgm = true;
    settings.effect = true;
    AudioManager* m = Make();
    for (int s : m->EffectSources()) EXPECT_TRUE(audio.IsMuted(s));
    m->PlayBGMAudio(AudioBgmResType::ABRT_GS_GAMESCENE, 0);
    EXPECT_TRUE(audio.IsMuted(m->BgmSource()));
    // Muted music is started all the same, so a later unmute makes it audible without another play
    // call.
    EXPECT_TRUE(audio.IsPlaying(m->BgmSource()));

    // A setter has two effects to check: the sources change at once, and the new flag is stored in
    // the settings object.
    m->SetEffectMute(false);
    for (int s : m->EffectSources()) EXPECT_FALSE(audio.IsMuted(s));
    EXPECT_FALSE(settings.effect);
    m->SetBgmMute(false);
    EXPECT_FALSE(audio.IsMuted(m->BgmSource()));
    EXPECT_FALSE(settings.bgm);
    m->SetBgmMute(true);
    EXPECT_TRUE(settings.bgm);
}

TEST_F(AudioManagerTest, MusicStartsLoopingOnTheOneMusicSource) {
    AudioManager* m = Make();
    m->PlayBGMAudio(static_cast<AudioBgmResType>(3), 0);  // no such music: nothing happens
    EXPECT_TRUE(audio.EventsOf(Call::SetClip).empty());
    m->PlayBGMAudio(AudioBgmResType::ABRT_GS_GAMESCENE, 0);
    Run(5.0f);  // longer than the clip: it loops
    EXPECT_TRUE(audio.IsPlaying(m->BgmSource()));
    // Asking for the same music again sets the clip a second time, and the different last argument
    // does not change which clip is chosen.
    m->PlayBGMAudio(AudioBgmResType::ABRT_GS_GAMESCENE, 7);
    const auto clips = audio.EventsOf(Call::SetClip);
    ASSERT_EQ(clips.size(), 2u);
    for (const auto& e : clips) {
        EXPECT_EQ(e.source, m->BgmSource());
        EXPECT_EQ(e.clip, "bgm");
    }
    EXPECT_FALSE(audio.IsMuted(m->BgmSource()));
}

TEST_F(AudioManagerTest, MissingSoundIsLoggedOnTheFirstPlayOnly) {
    AudioManager* m = Make();
    // Two names go through both play paths three times. One error for each name means a failed
    // load is remembered and not tried and logged again.
    for (int i = 0; i < 3; ++i) {
        m->PlayEffectAudio(AudioEffectResType::AERT_GS_BUILD_HOUSE, 0);
        m->PlayEffectAudioCheck(AudioEffectResType::AERT_GS_ANT_SKILL, 9, 1.0f);
    }
    EXPECT_EQ(ErrorsContaining("<Resource> loadResource Fiald. ResPath=Audio/Effect  ResName=hammer"), 1u);
    EXPECT_EQ(ErrorsContaining("ResName=AntSkill_9"), 1u);
    EXPECT_TRUE(audio.EventsOf(Call::PlayOneShot).empty());
    // A play that finds no clip takes no slot, so the rotation stays where it was.
    EXPECT_EQ(m->CurEffPlayIndex(), 0);
    // An asset that is not a sound is no clip: nothing plays, nothing more is logged.
    assets.Write("Audio/Effect/AntSkill_5.txt", "not a sound");
    // Drops the errors of the missing sounds, so the check below sees just what this asset causes.
    errors.clear();
    m->PlayEffectAudioCheck(AudioEffectResType::AERT_GS_ANT_SKILL, 5, 1.0f);
    EXPECT_TRUE(audio.EventsOf(Call::PlayOneShot).empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
