// Platform services (stand-in).
#include "platform/PlatformManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "levels/SettingsAsset.h"

namespace TamselPuzzle {

bool PlatformManager::LoadBuildSettings() {
    auto loaded = SettingsAsset::Load<BuildSettings>(BuildSettings::kAssetName);
    for (const auto& e : loaded.errors) engine::Log::Error(e);
    build = std::move(loaded.value);
    return loaded.Ok();
}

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

void PlatformManager::ApplyMobileLandscapeOrientation() {
    if (IsMobile()) LandscapeOrientationApplied = true;
}

void PlatformManager::CheckAgeTipTime() {
    if (AgeTipChecked) return;
    AgeTipChecked = true;
}

void PlatformManager::CheckAndStartAntiAddiction() {
    if (!Inst || !Inst->build.enableAntiAddiction) {
        engine::Log::Info("[PlatformManager] anti-addiction disabled by the build");
        return;
    }
    if (Inst->build.forceAntiAddictionStart) {
        engine::Log::Info("[PlatformManager] anti-addiction forced start with a cleared record");
        AntiAddictionStarted = true;
        return;
    }
    if (AntiAddictionStarted) return;
    engine::Log::Info("[PlatformManager] anti-addiction start");
    AntiAddictionStarted = true;
}

void PlatformManager::NormalizeLandscapeResolution(int& width, int& height) {
    if (width >= height) return;
    engine::Log::Info(
        engine::Str("[PlatformManager] resolution ", width, "x", height, " turned to landscape"));
    std::swap(width, height);
}

void PlatformManager::ResetProcessFlags() {
    AgeTipChecked = false;
    AntiAddictionStarted = false;
}

}  // namespace TamselPuzzle
