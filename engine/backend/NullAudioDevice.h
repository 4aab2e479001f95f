// The silent audio device: keeps every voice's state (gain, loop, paused, play time) so that tests and
// headless runs see what a real device would do. Reads WAV clips (their length comes from the header).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/backend/AudioDevice.h"
#include "engine/io/Files.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
  public:
    struct Voice {
        ClipId clip = 0;
        float gain = 1.f;
        bool loop = false;
        bool paused = false;
        float time = 0.f;  // seconds played
    };

    const char* Name() const override { return "null"; }
    std::optional<ClipId> LoadClip(std::string_view assetName) override;
    float ClipSeconds(ClipId clip) const override;
    std::optional<VoiceId> Play(ClipId clip, float gain, bool loop) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsActive(VoiceId voice) const override { return voices_.count(voice) > 0; }
    bool IsPaused(VoiceId voice) const override;
    void Update(float dt) override;

    // For tests: the active voice, or nullptr.
    const Voice* Find(VoiceId voice) const;
    int ActiveVoiceCount() const { return static_cast<int>(voices_.size()); }
    // Every Play that started a voice, by clip asset name, in order.
    const std::vector<std::string>& Played() const { return played_; }

    // The length of a WAV file's sound in seconds; none when it is not a PCM WAV.
    static std::optional<float> WavSeconds(const Bytes& bytes);

  private:
    struct Clip {
        std::string name;
        float seconds = 0.f;
    };
    std::vector<Clip> clips_;
    std::map<VoiceId, Voice> voices_;
    std::vector<std::string> played_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
