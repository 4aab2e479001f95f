// Platform services (stand-in).
#include "platform/PlatformManager.h"

#include <stdexcept>

namespace TamselPuzzle {

bool PlatformManager::IsMobile() {
    if (!Inst) return false;
    auto p = Inst->build.targetPlatform;
    return p == BuildTargetPlatform::Android || p == BuildTargetPlatform::IOS;
}

int PlatformManager::VibrationMilliseconds(VibrationType type) {
    switch (type) {
        case VibrationType::None:
            return 0;
        case VibrationType::ToyFinished:
            return 500;
        case VibrationType::ShowPanel:
        case VibrationType::Crash:
        case VibrationType::EndOfTrack:
        case VibrationType::TriggerCrash:
            return 300;
        case VibrationType::ShowContext:
            return 200;
    }
    throw std::out_of_range("type");
}

void PlatformManager::Vibrate(VibrationType type) {
    int ms = VibrationMilliseconds(type);
    if (ms > 0 && IsMobile()) LastVibrationMs = ms;
}

}  // namespace TamselPuzzle
