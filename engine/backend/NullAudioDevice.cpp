// The silent audio device.
#include "engine/backend/NullAudioDevice.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace engine {

namespace {
// Stands in for a sound device by tracking clip lengths and voice state only. LoadClip measures a
// WAV file through WavSeconds and stores the result in clips_, whose index is the clip id that
// Play takes. Play adds a voice to voices_, where the pause and gain calls edit it, and Update
// advances its time and drops it once a clip that does not loop has run out.
std::uint32_t U32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
bool Tag(const Bytes& b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}
}  // namespace

std::optional<float> NullAudioDevice::WavSeconds(const Bytes& b) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
    std::uint32_t byteRate = 0;
    // Walk the chunks; every size is checked against the bytes left.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = U32(b, at + 4);
        std::size_t body = at + 8;
        if (Tag(b, at, "fmt ")) {
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            byteRate = U32(b, body + 8);
        } else if (Tag(b, at, "data")) {
            // The length needs the byte rate, so a data chunk met before the fmt chunk gives none.
            if (byteRate == 0) return std::nullopt;
            std::size_t available = b.size() - body;
            // A data size beyond the file's end is cut to the bytes present: at 176400 bytes a
            // second, 88200 present bytes give 0.5 s.
            std::size_t bytes = size < available ? size : available;
            return static_cast<float>(static_cast<double>(bytes) / byteRate);
        }
        if (size > b.size() - body) return std::nullopt;
        // Chunks are padded to an even length, so a size of 5 moves on by 6.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

std::optional<AudioDevice::ClipId> NullAudioDevice::LoadClip(std::string_view assetName) {
    // A clip loaded before keeps its id; failed loads are not stored, so they are tried again.
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == assetName) return static_cast<ClipId>(i);
    auto bytes = Assets::LoadBytes(assetName);
    if (!bytes) {
        Log::Error(Str("audio clip ", assetName, ": not found"));
        return std::nullopt;
    }
    auto seconds = WavSeconds(*bytes);
    if (!seconds) {
        Log::Error(Str("audio clip ", assetName, ": not a PCM WAV file"));
        return std::nullopt;
    }
    clips_.push_back({std::string(assetName), *seconds});
    return static_cast<ClipId>(clips_.size() - 1);
}

float NullAudioDevice::ClipSeconds(ClipId clip) const {
    if (clip < 0 || clip >= static_cast<ClipId>(clips_.size())) return 0.f;
    return clips_[clip].seconds;
}

std::optional<AudioDevice::VoiceId> NullAudioDevice::Play(ClipId clip, float gain, bool loop) {
    if (clip < 0 || clip >= static_cast<ClipId>(clips_.size())) return std::nullopt;
    // Ids only count up, so the id of an ended voice does not come to mean a newer one.
    VoiceId id = nextVoice_++;
    voices_[id] = Voice{clip, gain, loop, false, 0.f};
    played_.push_back(clips_[clip].name);
    return id;
}

void NullAudioDevice::Pause(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void NullAudioDevice::Resume(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void NullAudioDevice::SetGain(VoiceId voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

bool NullAudioDevice::IsPaused(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

void NullAudioDevice::Update(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) v.time += dt;
        // A looping voice's time grows past the clip's length without wrapping; it stays until
        // Stop.
        if (!v.loop && v.time >= ClipSeconds(v.clip)) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

// The pointer holds until that voice is erased; adding others to the map does not move it.
const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
