// The audio facade over the null device with the shipped mixer and sound bank.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/backend/NullAudioDevice.h"
#include "levels/AudioCues.h"
#include "levels/AudioManager.h"

using namespace TamselPuzzle;

namespace {
// These tests drive the static calls of AudioManager and read the result back from a null device,
// which keeps a list of played clips and the gain of its voices. Each test gets a fresh
// AudioManager component from SetUp, and the static calls then act on that instance. Time moves
// only through Frames, so clip ends, playlist steps and gain changes are checked after a chosen
// number of frames.
class AudioManagerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        // A fatal failure here makes gtest skip the test body, so no test runs on a manager that
        // was not set up.
        ASSERT_TRUE(audio->SetUp(std::make_unique<engine::NullAudioDevice>()));
    }
    void TearDown() override {
        // The hook is static and outlives the fixture, so it is cleared here; otherwise the next
        // test's manager would start with this test's volumes.
        AudioManager::LoadSettingsVolumes = nullptr;
        EngineTest::TearDown();
    }
    engine::NullAudioDevice& device() {
        // The cast holds only because SetUp hands over a NullAudioDevice.
        return static_cast<engine::NullAudioDevice&>(audio->sounds->device());
    }
    // Counts starts, not sounding voices: a clip that has ended still counts.
    int Plays(std::string_view clip) {
        int n = 0;
        for (const auto& c : device().Played()) n += c == clip;
        return n;
    }
    AudioManager* audio = nullptr;
};
}  // namespace

TEST_F(AudioManagerTest, SwitchBgmToThePlayingListDoesNothing) {
    AudioManager::SwitchBgm("bgm_edit");
    AudioManager::SwitchBgm("bgm_edit");
    EXPECT_EQ(Plays("audio/music/edit_1.wav"), 1);
    EXPECT_EQ(audio->_currentBgm, "bgm_edit");
    AudioManager::SwitchBgm("bgm_run");
    EXPECT_EQ(audio->sounds->CurrentPlaylist(), "bgm_run");
    EXPECT_EQ(device().ActiveVoiceCount(), 1);  // the edit list stopped
    Frames(60 * 4);                             // past the first clip: the list goes on
    EXPECT_EQ(Plays("audio/music/run_2.wav"), 1);
}

TEST_F(AudioManagerTest, GroupCuesPlayOnceWhilePlayingOthersAlways) {
    AudioManager::PlaySoundBlockAppear();
    AudioManager::PlaySoundBlockAppear();
    AudioManager::PlaySoundPlaceTrack();
    AudioManager::PlaySoundPlaceTrack();
    EXPECT_EQ(Plays("audio/sfx/block_appear.wav"), 1);
    EXPECT_EQ(Plays("audio/sfx/place_track.wav"), 2);
    EXPECT_TRUE(audio->sounds->IsCuePlaying(AudioCues::BlockAppear));
    // The clip lasts 36 frames at 60 a second, so 40 frames are just past its end and the cue may
    // start again.
    Frames(40);  // 0.67 s: the 0.6 s clip has ended
    EXPECT_FALSE(audio->sounds->IsCuePlaying(AudioCues::BlockAppear));
    AudioManager::PlaySoundBlockAppear();
    EXPECT_EQ(Plays("audio/sfx/block_appear.wav"), 2);
}

TEST_F(AudioManagerTest, TrainRunningPausesAndResumesTheSameVoice) {
    AudioManager::PlaySoundTrainRunning();
    Frames(120);  // a looping cue keeps playing past its clip
    EXPECT_TRUE(audio->sounds->IsCuePlaying(AudioCues::TrainRunning));
    AudioManager::StopSoundTrainRunning();
    EXPECT_TRUE(audio->sounds->IsCuePaused(AudioCues::TrainRunning));
    AudioManager::PlaySoundTrainRunning();
    EXPECT_FALSE(audio->sounds->IsCuePaused(AudioCues::TrainRunning));
    // One play and one voice after the second call show that the paused voice was resumed, not
    // replaced.
    EXPECT_EQ(Plays("audio/sfx/train_running.wav"), 1);
    EXPECT_EQ(device().ActiveVoiceCount(), 1);
}

TEST_F(AudioManagerTest, VolumesAreMixerDecibelsAndReachTheVoices) {
    // Gain is 10^(dB/20): -6.0206 dB gives 0.5 and -12 dB gives 0.251189. Music passes through
    // both, about 0.1256, while the effect takes the master alone.
    AudioManager::SetMasterVolume(-6.0206f);
    AudioManager::SetMusicVolume(-12.f);
    AudioManager::PlaySoundAddToy();
    AudioManager::SwitchBgm("bgm_edit");
    Frames(1);
    EXPECT_FLOAT_EQ(AudioManager::MasterVolume(), -6.0206f);
    float sfx = 0.f, music = 0.f;
    // Voice numbers follow play order, so the toy cue must be played before the music. A voice
    // that is not found leaves its gain at 0 and fails the check below.
    for (int v = 1; v <= 2; ++v) {
        if (const auto* voice = device().Find(v)) (v == 1 ? sfx : music) = voice->gain;
    }
    EXPECT_NEAR(sfx, 0.5f, 1e-4);
    EXPECT_NEAR(music, 0.5f * 0.251189f, 1e-4);
    AudioManager::MuteMusic(true);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), -80.f);
    Frames(1);
    // -80 dB by the formula would still be 0.0001, so this expects the muted level to be true
    // silence.
    EXPECT_FLOAT_EQ(device().Find(2)->gain, 0.f);
    AudioManager::MuteMusic(false);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 0.f);  // not the -12 of before
    EXPECT_TRUE(log.Contains("MuteMusic=True") && log.Contains("MuteMusic=False"));
    AudioManager::MuteSfx(true);
    EXPECT_FLOAT_EQ(AudioManager::SfxVolume(), -80.f);
}

TEST_F(AudioManagerTest, StartTakesTheSettingsVolumesOnlyWithAStorageService) {
    // The first manager gets its frame while no hook is set, so it stays at 0 dB.
    Frames(1);
    EXPECT_FLOAT_EQ(AudioManager::MasterVolume(), 0.f);
    AudioManager::LoadSettingsVolumes = [] { return AudioVolumes{-3.f, -10.f, -20.f}; };
    auto* second = engine::GameObject::Create("Audio2")->AddComponent<AudioManager>();
    second->SetUp(std::make_unique<engine::NullAudioDevice>());
    Frames(1);
    EXPECT_FLOAT_EQ(AudioManager::MasterVolume(), -3.f);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), -10.f);
    EXPECT_FLOAT_EQ(AudioManager::SfxVolume(), -20.f);
}

TEST(AudioManagerNoInstanceTest, StaticsDoNothingWithoutAnInstance) {
    // Plain TEST builds no fixture. This also fails if an earlier test in the same process left
    // its instance behind.
    ASSERT_EQ(AudioManager::_inst, nullptr);
    AudioManager::SwitchBgm("bgm_edit");
    AudioManager::PlaySoundTrainRunning();
    AudioManager::SetMasterVolume(-10.f);
    EXPECT_FLOAT_EQ(AudioManager::MasterVolume(), 0.f);
}
