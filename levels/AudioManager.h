// The scene's audio facade (scene singleton): mixer volumes in decibels, the game's cues and the
// music play lists, over the engine's mixer and sound manager. Every static does nothing without an
// instance, and plays nothing without sounds set up.
//
//   auto* audio = go->AddComponent<AudioManager>();
//   audio->SetUp(engine::AudioDevice::Create(withWindow));   // mixer and bank from the audio assets
//   AudioManager::SwitchBgm("bgm_edit");
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/AudioDevice.h"
#include "engine/backend/AudioMixer.h"
#include "engine/backend/SoundManager.h"
#include "engine/core/Component.h"

namespace TamselPuzzle {

// The three mixer levels of the player's settings, in decibels.
struct AudioVolumes {
    float master = 0.f;
    float music = 0.f;
    float sfx = 0.f;
};

class AudioManager : public engine::Component {
  public:
    static constexpr std::string_view kMixerAsset = "audio/AudioMixer.json";
    static constexpr std::string_view kBankAsset = "audio/SoundBank.json";

    static inline AudioManager* _inst = nullptr;

    // The storage service's settings loader: loads the settings and answers their volumes. Unset (or
    // answering none) while there is no storage service; the volumes are then left as they are.
    static inline std::function<std::optional<AudioVolumes>()> LoadSettingsVolumes;

    std::shared_ptr<engine::AudioMixer> mixer;
    std::shared_ptr<engine::SoundManager> sounds;
    std::string _currentBgm;
    // Every cue asked for, in order (also without sounds).
    std::vector<std::string> playedCues;

    void Awake() override { _inst = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (_inst == this) _inst = nullptr;
    }

    // Loads the mixer and the sound bank from the audio assets onto this device; errors are logged.
    bool SetUp(std::unique_ptr<engine::AudioDevice> device);

    static float MasterVolume();
    static void SetMasterVolume(float db);
    static float MusicVolume();
    static void SetMusicVolume(float db);
    static float SfxVolume();
    static void SetSfxVolume(float db);
    static void MuteMusic(bool state);
    static void MuteSfx(bool state);

    static void SwitchBgm(const std::string& bgmName);

    static void PlaySoundBlockAppear();
    static void PlaySoundSpinModeFadeInOut();
    static void PlaySoundSpinModel();
    static void PlaySoundPlaceTrack();
    static void PlaySoundPlaceNoneTrack();
    static void PlaySoundTrainStart();
    static void PlaySoundTrainCrash();
    static void PlaySoundAddToy();
    static void PlaySoundTrainRunning();
    static void StopSoundTrainRunning();
    // One cue by name; with unlessPlaying, not while that cue plays.
    static void Play(const char* cue, bool unlessPlaying);

  private:
    static float GetParameter(std::string_view name);
    static void SetParameter(std::string_view name, float db);
};

}  // namespace TamselPuzzle
