// Platform services (scene component, in the title and the game scene): the build settings, screen
// resolutions, landscape holding, analytics switches, the Android store's start-up, vibration, scene
// names, the anti-addiction start and the evening age tip. Every build switch is read through
// `PlatformManager::Inst->build`.
//
// The build settings are read from their asset when the component wakes (tests put the asset in memory
// with engine::Assets::SetOverride to wake it with another build).
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/Display.h"
#include "engine/core/Component.h"
#include "levels/BuildSettings.h"
#include "platform/DeviceOrientation.h"
#include "platform/DeviceVibrator.h"
#include "platform/IAntiAddictionSystem.h"
#include "platform/IStoreService.h"
#include "platform/VibrationType.h"

namespace TamselPuzzle {

class PlatformManager : public engine::Component {
  public:
    static inline PlatformManager* Inst = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The application went to the background (true) or came back (false).
    void OnApplicationPause(bool paused) override;

    // Reads the build settings asset into `build`; errors are logged. True without an error.
    bool LoadBuildSettings();

    // True when the build targets Android or iOS; false without an instance.
    static bool IsMobile();
    static bool IsCN();
    static bool IsTapTap();
    // Vibrates once for the type's length on a phone with vibration switched on in the settings.
    // Throws std::invalid_argument for a value outside the enumeration.
    static void Vibrate(VibrationType type);
    // Milliseconds of a vibration kind (0 for None); std::invalid_argument outside the enumeration.
    static int VibrationMilliseconds(VibrationType type);

    // Swaps a portrait size into landscape (logged).
    static void NormalizeLandscapeResolution(int& width, int& height);
    // Phones and tablets: automatic rotation between the two landscape sides only.
    static void ApplyMobileLandscapeOrientation();
    static const char* GetTitleSceneName() { return "Title_SmallScreen"; }
    static const char* GetGameSceneName() { return "Game_Touch"; }

    // At each title start: starts the anti-addiction system when the build asks for it (once per
    // process, or every time with the forced start).
    static void CheckAndStartAntiAddiction();
    // Once per process: the under-age notice for a registered minor in the Friday-to-Sunday evening hour.
    static void CheckAgeTipTime();
    // Before the first scene loads: the resolution list and the store start are done again.
    static void Init();
    static void _log(std::string_view message);

    // With the logged-in player's record (online record file) or without (preferences record file).
    void StartAntiAddictionSystem(const std::optional<std::string>& netAntiAddictionInfo);
    void ShowPrivacy();

    void InitTapTap();
    void TapTapCheckLogin();
    void TapTapCheckCompliance();
    // The one cached handler registered with the store's compliance service.
    static const IStoreService::ComplianceCallback& TapTapComplianceCallback();
    // The log line of a compliance code, empty for a code without one.
    static std::string_view ComplianceCodeLine(int code);

    static void DisableCameraPostEffect();
    void InitMigu() {}

    // ---- state shared by both scenes for the whole process

    static inline bool ResolutionChecked = false;
    static inline std::vector<engine::Resolution> AvailableResolutions;
    static inline int resMaxWidth = 1280;
    static inline int resMaxHeight = 720;
    static inline bool StartAgeTipShowed = false;
    static inline bool MiguInited = false;
    static inline bool TapTapInited = false;
    static inline bool AntiAddictionStarted = false;

    // ---- the platform behind the services

    // The platform the game runs on (the build's target may differ when a phone build is tried on a
    // desktop).
    static BuildTargetPlatform HostPlatform();
    static inline std::optional<BuildTargetPlatform> RunningPlatformOverride;
    static BuildTargetPlatform RunningPlatform() {
        return RunningPlatformOverride ? *RunningPlatformOverride : HostPlatform();
    }
    static inline std::shared_ptr<IStoreService> Store;
    static inline std::shared_ptr<IAntiAddictionSystem> AntiAddiction;
    static IStoreService& StoreService();
    static IAntiAddictionSystem& AntiAddictionSystem();
    // The local date and time; tests fix it.
    static inline std::function<std::tm()> LocalTime;
    static std::tm Now();

    // Length of the last vibration started.
    static inline int LastVibrationMs = 0;

    BuildSettings build;
    DeviceOrientation _deviceOrientation = DeviceOrientation::Unknown;

  private:
    void _listResolutions();
    void _applyTitleSwitches();
    static void _refreshAntiAddictionButtons();
};

}  // namespace TamselPuzzle
