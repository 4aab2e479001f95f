// The audio device over SDL2_mixer.
#include "engine/backend/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace engine {

namespace {
// Plays decoded clips on SDL2_mixer channels and gives callers voice ids in place of channel
// numbers. Open starts SDL audio and the mixer, LoadClip appends to a list whose indices serve as
// clip ids, and Play ties a new voice id to the channel the mixer picks. Later calls find the
// channel again through ChannelOf, so an id whose sound has ended, or whose channel now plays
// another voice, has no effect.
constexpr int kChannels = 32;
// Adding 0.5 rounds to the nearest step: a gain of 0.7 gives 89.6 of 128 and becomes 90, where
// plain truncation would give 89.
int ToMixVolume(float gain) {
    return static_cast<int>(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Str("audio: no SDL audio (", SDL_GetError(), "); sound is off"));
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(Str("audio: no output device (", Mix_GetError(), "); sound is off"));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    Uint16 format = 0;
    int channels = 2;
    Mix_QuerySpec(&device->frequency_, &format, &channels);
    // For 16-bit stereo this is 2 * 2 = 4 bytes; the floor of 1 keeps LoadClip's divisor from
    // being zero through this factor.
    device->bytesPerFrame_ = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    return device;
}

// Playback halts before the chunks it reads are freed, and they are freed while the mixer is still
// open.
SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& c : clips_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<AudioDevice::ClipId> SdlAudioDevice::LoadClip(std::string_view assetName) {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == assetName) return static_cast<ClipId>(i);
    auto bytes = Assets::LoadBytes(assetName);
    if (!bytes) {
        Log::Error(Str("audio clip ", assetName, ": not found"));
        return std::nullopt;
    }
    // The stream reads straight from bytes without a copy, so bytes must live until decoding is
    // done; the 1 below makes the mixer close the stream, even on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Error(Str("audio clip ", assetName, ": ", Mix_GetError()));
        return std::nullopt;
    }
    // Loading converts the clip to the output format, so 176400 bytes at 4 per frame and 44100 Hz
    // last 1 second.
    float seconds = static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame_ * frequency_);
    clips_.push_back({std::string(assetName), chunk, seconds});
    return static_cast<ClipId>(clips_.size() - 1);
}

float SdlAudioDevice::ClipSeconds(ClipId clip) const {
    if (clip < 0 || clip >= static_cast<ClipId>(clips_.size())) return 0.f;
    return clips_[clip].seconds;
}

std::optional<AudioDevice::VoiceId> SdlAudioDevice::Play(ClipId clip, float gain, bool loop) {
    if (clip < 0 || clip >= static_cast<ClipId>(clips_.size())) return std::nullopt;
    int channel = Mix_PlayChannel(-1, clips_[clip].chunk, loop ? -1 : 0);
    if (channel < 0) return std::nullopt;
    // A channel keeps the volume of its previous voice, so each start sets it anew.
    Mix_Volume(channel, ToMixVolume(gain));
    VoiceId id = nextVoice_++;
    channelVoice_[channel] = id;
    return id;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    for (const auto& [channel, v] : channelVoice_)
        if (v == voice) return Mix_Playing(channel) ? channel : -1;
    return -1;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
    if (ch >= 0) channelVoice_.erase(ch);
}

void SdlAudioDevice::Pause(VoiceId voice) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudioDevice::Resume(VoiceId voice) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudioDevice::SetGain(VoiceId voice, float gain) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(gain));
}

bool SdlAudioDevice::IsActive(VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

bool SdlAudioDevice::IsPaused(VoiceId voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Paused(ch);
}

void SdlAudioDevice::Update(float) {
    for (auto it = channelVoice_.begin(); it != channelVoice_.end();) {
        it = Mix_Playing(it->first) ? std::next(it) : channelVoice_.erase(it);
    }
}

}  // namespace engine
