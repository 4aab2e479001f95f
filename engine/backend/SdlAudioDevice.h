// The audio device over SDL2_mixer: one mixer channel per voice, clips decoded into memory.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice : public AudioDevice {
  public:
    // Opens the default output; none (with a warning naming the reason) when there is no device.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const char* Name() const override { return "sdl"; }
    std::optional<ClipId> LoadClip(std::string_view assetName) override;
    float ClipSeconds(ClipId clip) const override;
    std::optional<VoiceId> Play(ClipId clip, float gain, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsActive(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    void Update(float dt) override;

  private:
    SdlAudioDevice() = default;
    int ChannelOf(VoiceId voice) const;  // -1 when the voice has ended

    struct Clip {
        std::string name;
        Mix_Chunk* chunk = nullptr;
        float seconds = 0.f;
    };
    std::vector<Clip> clips_;
    std::map<int, VoiceId> channelVoice_;  // channel -> the voice it plays now
    VoiceId nextVoice_ = 1;
    int frequency_ = 44100;
    int bytesPerFrame_ = 4;
};

}  // namespace engine
