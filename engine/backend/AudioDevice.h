// The audio output: clips loaded from assets and voices that play them. Two backends keep the same
// state: SdlAudioDevice (SDL2_mixer on a real device) and NullAudioDevice (no sound; voices end
// after their clip's length as the device time advances), for tests and headless runs.
//
//   auto device = engine::AudioDevice::Create(/*withWindow=*/false);  // always the null one headless
//   auto clip = device->LoadClip("audio/sfx/place_track.wav");
//   auto voice = device->Play(*clip, /*gain=*/1.f, /*loop=*/false);
//   device->Update(dt);                    // once a frame: finished voices end
//   device->IsActive(*voice);              // playing or paused, not ended
//
// Gains are linear (0 silent, 1 full). Voice ids are never reused. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class AudioDevice {
  public:
    using ClipId = int;
    using VoiceId = int;

    virtual ~AudioDevice() = default;

    // "null" or "sdl".
    virtual const char* Name() const = 0;
    // Loads a clip from its asset bytes; none, with an error line naming the asset, when unreadable.
    virtual std::optional<ClipId> LoadClip(std::string_view assetName) = 0;
    // The clip's length in seconds; 0 for an unknown clip.
    virtual float ClipSeconds(ClipId clip) const = 0;

    // Starts a voice; none when the clip is unknown or no voice is free.
    virtual std::optional<VoiceId> Play(ClipId clip, float gain, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    // Started and not yet ended or stopped; a paused voice is active.
    virtual bool IsActive(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;

    // Advances the device by real (unscaled) time; ended voices stop being active.
    virtual void Update(float dt) = 0;

    // The SDL device when there is a window and a device opens, otherwise the null one.
    static std::unique_ptr<AudioDevice> Create(bool withWindow);
};

}  // namespace engine
