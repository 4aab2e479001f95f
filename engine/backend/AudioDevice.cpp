// Choosing the audio device.
#include "engine/backend/AudioDevice.h"

#include "engine/backend/NullAudioDevice.h"
#include "engine/backend/SdlAudioDevice.h"

namespace engine {

// SDL is tried only with a window; whenever Open yields nothing the null device is made, so the
// caller gets a device either way.
std::unique_ptr<AudioDevice> AudioDevice::Create(bool withWindow) {
    if (withWindow) {
        if (auto sdl = SdlAudioDevice::Open()) return sdl;
    }
    return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
