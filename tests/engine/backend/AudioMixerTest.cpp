// The mixer in decibels and the null device's clip lengths.
#include <gtest/gtest.h>

#include "engine/backend/AudioMixer.h"
#include "engine/backend/NullAudioDevice.h"

using engine::AudioMixer;

TEST(AudioMixerTest, DecibelsConvertToLinearGain) {
    // Gain is 10^(dB / 20), so -20 gives 0.1. Input is limited to -80 up to 20, which is why 40
    // gives the same 10 as 20, and the lower limit counts as silence.
    const std::pair<float, float> cases[] = {{0.f, 1.f},   {-6.0206f, 0.5f}, {-20.f, 0.1f}, {20.f, 10.f},
                                             {-80.f, 0.f}, {-200.f, 0.f},    {40.f, 10.f}};
    for (auto [db, lin] : cases) EXPECT_NEAR(AudioMixer::DecibelsToLinear(db), lin, 1e-4) << db;
    EXPECT_NEAR(AudioMixer::LinearToDecibels(0.5f), -6.0206f, 1e-3);
    // Zero has no finite logarithm, so it maps to the lower limit.
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(0.f), -80.f);
}

TEST(AudioMixerTest, GroupsMultiplyAlongTheirParents) {
    AudioMixer m;
    ASSERT_TRUE(m.AddGroup("Master", "", "MasterVolume"));
    ASSERT_TRUE(m.AddGroup("Music", "Master", "MusicVolume"));
    ASSERT_TRUE(m.AddGroup("SFX", "Master", "SFXVolume"));
    // A name can be used once, and a parent has to exist before its children are added.
    EXPECT_FALSE(m.AddGroup("SFX", "Master", "Other"));
    EXPECT_FALSE(m.AddGroup("Voice", "Nowhere", "VoiceVolume"));
    int rev = m.revision();
    EXPECT_TRUE(m.SetFloat("MasterVolume", -20.f));
    EXPECT_TRUE(m.SetFloat("MusicVolume", -6.0206f));
    EXPECT_GT(m.revision(), rev);
    // Music is 0.5 times Master's 0.1; SFX was not set and passes Master's gain through unchanged.
    EXPECT_NEAR(m.GroupGain("Music"), 0.05f, 1e-5);
    EXPECT_NEAR(m.GroupGain("SFX"), 0.1f, 1e-5);
    EXPECT_FALSE(m.SetFloat("NoSuchVolume", 0.f));
    EXPECT_EQ(m.GetFloat("NoSuchVolume"), std::nullopt);
    m.SetFloat("SFXVolume", -500.f);
    // The limit is applied to the stored value, so reading it back gives -80, not -500.
    EXPECT_FLOAT_EQ(*m.GetFloat("SFXVolume"), -80.f);
    EXPECT_FLOAT_EQ(m.GroupGain("SFX"), 0.f);
}

TEST(NullAudioDeviceTest, WavLengthComesFromTheHeaderAndBadFilesAreRefused) {
    // 8000 Hz, 16-bit mono: byte rate 16000; 8000 data bytes are half a second.
    engine::Bytes wav = {'R', 'I', 'F', 'F', 0,  0, 0,   0,   'W', 'A',  'V',  'E',  'f', 'm',  't',
                         ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x40, 0x1f, 0,    0,   0x80, 0x3e,
                         0,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  0x40, 0x1f, 0,   0};
    wav.resize(wav.size() + 8000);
    EXPECT_NEAR(*engine::NullAudioDevice::WavSeconds(wav), 0.5f, 1e-6);
    // The header still claims 8000 data bytes but 4000 are left: 4000 / 16000 = 0.25 s.
    wav.resize(wav.size() - 4000);  // a cut file counts what is there
    EXPECT_NEAR(*engine::NullAudioDevice::WavSeconds(wav), 0.25f, 1e-6);
    // Without a format chunk there is no byte rate to divide by, so there is no length.
    engine::Bytes noFmt = {'R', 'I', 'F', 'F', 0,   0,   0, 0, 'W', 'A',
                           'V', 'E', 'd', 'a', 't', 'a', 4, 0, 0,   0};
    EXPECT_EQ(engine::NullAudioDevice::WavSeconds(noFmt), std::nullopt);
    // Adding this chunk size to an offset in 32 bits would wrap round; the scan has to stop at the
    // end of the data instead.
    engine::Bytes hugeChunk = {'R', 'I', 'F', 'F', 0,   0,   0,    0,    'W',  'A',
                               'V', 'E', 'j', 'u', 'n', 'k', 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(engine::NullAudioDevice::WavSeconds(hugeChunk), std::nullopt);
    EXPECT_EQ(engine::NullAudioDevice::WavSeconds(engine::Bytes{'O', 'g', 'g', 'S'}), std::nullopt);
}
