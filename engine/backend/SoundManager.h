// Named sound cues and music play lists over an audio device and a mixer.
//
// A cue is a name with one or more clips (variations, played in turn) in a mixer group; a cue is
// playing while any voice it started is active, paused voices included. A play list is a name with
// clips played one after another, round and round; one play list sounds at a time.
//
//   engine::SoundManager sounds(engine::AudioDevice::Create(false), mixer);
//   sounds.LoadBank("audio/SoundBank.json");
//   sounds.PlayCue("train_start");
//   sounds.PlayPlaylist("bgm_edit");
//   sounds.Update(engine::Time::unscaledDeltaTime);   // once a frame
//
// Bank asset: {"cues": [{"name", "group", "clips": [...], "loop"}], "playlists": [{"name", "group",
// "clips": [...]}]}; clips are asset names.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/AudioDevice.h"
#include "engine/backend/AudioMixer.h"

namespace engine {

class SoundManager {
  public:
    SoundManager(std::unique_ptr<AudioDevice> device, std::shared_ptr<AudioMixer> mixer);

    // Adds the cues and play lists of a bank asset and loads their clips; errors are logged.
    bool LoadBank(std::string_view assetName);
    bool HasCue(std::string_view name) const { return FindCue(name) != nullptr; }
    bool HasPlaylist(std::string_view name) const { return FindList(name) != nullptr; }

    // Starts the cue's next variation at full volume; false (with a warning) for an unknown cue.
    bool PlayCue(std::string_view name);
    bool IsCuePlaying(std::string_view name) const;
    // Playing, and every voice of it paused.
    bool IsCuePaused(std::string_view name) const;
    void PauseCue(std::string_view name);
    void ResumeCue(std::string_view name);
    void StopCue(std::string_view name);

    // Stops the play list that sounds and starts this one from its first clip; false when unknown.
    bool PlayPlaylist(std::string_view name);
    void StopPlaylist();
    // The play list that sounds now; "" for none.
    const std::string& CurrentPlaylist() const { return currentList_; }

    void Update(float dt);

    AudioDevice& device() { return *device_; }
    AudioMixer& mixer() { return *mixer_; }

  private:
    struct Entry {
        std::string name;
        std::string group;
        std::vector<AudioDevice::ClipId> clips;
        bool loop = false;
        std::size_t next = 0;  // next variation
        std::vector<AudioDevice::VoiceId> voices;
    };
    Entry* FindCue(std::string_view name);
    const Entry* FindCue(std::string_view name) const;
    const Entry* FindList(std::string_view name) const;
    void Prune(Entry& e) const;
    void StartListClip();
    void RefreshGains();

    std::unique_ptr<AudioDevice> device_;
    std::shared_ptr<AudioMixer> mixer_;
    std::vector<Entry> cues_;
    std::vector<Entry> lists_;
    std::string currentList_;
    std::size_t listIndex_ = 0;
    std::optional<AudioDevice::VoiceId> musicVoice_;
    int mixerRevision_ = -1;
};

}  // namespace engine
