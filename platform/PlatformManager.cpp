// Platform services.
#include "platform/PlatformManager.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/PostProcessLayer.h"
#include "engine/scene3d/PostProcessVolume.h"
#include "levels/SceneLocal.h"
#include "levels/SettingsAsset.h"
#include "levels/SystemTool.h"
#include "online/NetworkManager.h"
#include "online/TamselGame.h"
#include "platform/Analytics.h"
#include "platform/DeviceScreen.h"
#include "platform/KitAntiAddictionSystem.h"
#include "platform/NullAntiAddictionSystem.h"
#include "platform/NullStoreService.h"
#include "platform/antiaddiction/AntiAddictionKit.h"
#include "platform/antiaddiction/AntiClock.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {

namespace {
const char* PlatformName(BuildTargetPlatform p) {
    switch (p) {
        case BuildTargetPlatform::Windows:
            return "Windows";
        case BuildTargetPlatform::Osx:
            return "Osx";
        case BuildTargetPlatform::Linux:
            return "Linux";
        case BuildTargetPlatform::Android:
            return "Android";
        case BuildTargetPlatform::IOS:
            return "IOS";
        case BuildTargetPlatform::Switch:
            return "Switch";
    }
    return "?";
}

const char* YesNo(bool b) {
    return b ? "True" : "False";
}
}  // namespace

void PlatformManager::_log(std::string_view message) {
    engine::Log::Info(std::string("[PlatformManger] ").append(message));
}

// Logs the asset's errors, then takes over its value even when there were some, so `build` is
// replaced in either case. Awake ignores the result and goes on with what was loaded.
bool PlatformManager::LoadBuildSettings() {
    auto loaded = SettingsAsset::Load<BuildSettings>(BuildSettings::kAssetName);
    for (const auto& e : loaded.errors) engine::Log::Error(e);
    build = std::move(loaded.value);
    return loaded.Ok();
}

// ---- platform

BuildTargetPlatform PlatformManager::HostPlatform() {
#if defined(_WIN32)
    return BuildTargetPlatform::Windows;
#elif defined(__APPLE__)
    return BuildTargetPlatform::Osx;
#elif defined(__ANDROID__)
    return BuildTargetPlatform::Android;
#else
    return BuildTargetPlatform::Linux;
#endif
}

IStoreService& PlatformManager::StoreService() {
    // Made on first use and kept. A store placed in Store beforehand is used instead of the null
    // one.
    if (!Store) Store = std::make_shared<NullStoreService>();
    return *Store;
}

IAntiAddictionSystem& PlatformManager::AntiAddictionSystem() {
    // The build switch picks the kit; a build without it keeps the null system, also for the login
    // keeper's start after a login.
    if (!AntiAddiction) {
        // The choice is made at the first call and then cached. A call with no live instance also
        // settles on the null system, and a later build with the switch on does not change that
        // until the pointer is cleared.
        if (Inst && Inst->build.enableAntiAddiction) {
            AntiAddiction = std::make_shared<KitAntiAddictionSystem>();
        } else {
            AntiAddiction = std::make_shared<NullAntiAddictionSystem>();
        }
        // Clearing the pointer at engine shutdown makes the next call choose again from the build
        // of that time.
        if (auto* eng = engine::Engine::Inst()) eng->AddShutdownHook([] { AntiAddiction.reset(); });
    }
    return *AntiAddiction;
}

std::tm PlatformManager::Now() {
    return OrvelGame::AntiAddiction::AntiClock::Now();
}

// Judged by the build's target and not by RunningPlatform: an Android build tried on a desktop
// counts as mobile here, while the Android branch in Start is skipped unless the running platform
// is overridden.
bool PlatformManager::IsMobile() {
    if (!Inst) return false;
    auto p = Inst->build.targetPlatform;
    return p == BuildTargetPlatform::Android || p == BuildTargetPlatform::IOS;
}

bool PlatformManager::IsCN() {
    return Inst && Inst->build.isCN;
}
bool PlatformManager::IsTapTap() {
    return Inst && Inst->build.isTapTap;
}

// ---- life cycle

void PlatformManager::Init() {
    _log("PlatformManager 重置静态变量");
    // Clearing ResolutionChecked and TapTapInited makes the next Awake list the resolutions and
    // open the store again. AntiAddictionStarted and StartAgeTipShowed are left alone, so their
    // once-per-process rules hold across this call.
    ResolutionChecked = false;
    MiguInited = false;
    TapTapInited = false;
    OrvelGame::AntiAddiction::AntiAddictionKit::OnLoad();
}

// Runs in both scenes, so the one-time work is guarded by static flags. Inst and `build` must be
// set first: IsMobile and IsTapTap read the switches through Inst and would answer false without
// it, which would skip the mobile and store steps below.
void PlatformManager::Awake() {
    Inst = this;
    LoadBuildSettings();
    _log(engine::Str("Running platform: ", PlatformName(RunningPlatform()),
                     " | build target: ", PlatformName(build.targetPlatform)));
    if (!ResolutionChecked) _listResolutions();
    ApplyMobileLandscapeOrientation();
    // The present position is the starting value, so Update sets a screen side only after the
    // device has turned.
    _deviceOrientation = DeviceScreen::deviceOrientation;
    if (!build.enableAnalytics) {
        Analytics::SwitchOff();
        // The switches are process state; a new engine (a test) starts with them on again.
        if (auto* eng = engine::Engine::Inst()) eng->AddShutdownHook([] { Analytics::Reset(); });
    }
    // TapTapInited stays false when the store does not start, so a later Awake tries again. Once
    // it has started, the next scene does not log in a second time.
    if (IsTapTap() && !TapTapInited) InitTapTap();
    _applyTitleSwitches();
}

void PlatformManager::_listResolutions() {
    const bool mobile = IsMobile();
    AvailableResolutions.clear();
    for (engine::Resolution r : engine::Display::resolutions()) {
        // Normalising before the comparison makes both forms of one size count as duplicates: on
        // mobile 1080x1920 becomes 1920x1080 and is dropped if that is already listed. Elsewhere
        // the two stay separate entries.
        if (mobile) NormalizeLandscapeResolution(r.width, r.height);
        bool known = false;
        for (const auto& a : AvailableResolutions)
            known = known || (a.width == r.width && a.height == r.height);
        if (!known) AvailableResolutions.push_back(r);
    }
    resMaxWidth = 1280;
    resMaxHeight = 720;
    for (engine::Resolution r : AvailableResolutions) {
        if (mobile) NormalizeLandscapeResolution(r.width, r.height);
        // 1280x720 is the floor, and an entry replaces the maximum only when it is larger on both
        // axes. From 1280x720, 1920x1080 and 2560x1440 the result is 2560x1440; a list with only
        // 800x600 leaves 1280x720.
        if (r.width > resMaxWidth && r.height > resMaxHeight) {
            resMaxWidth = r.width;
            resMaxHeight = r.height;
        }
    }
    _log(engine::Str("支持分辨率数:", AvailableResolutions.size(), " 检测到的最大分辨率 ", resMaxWidth, " x ",
                     resMaxHeight));
    ResolutionChecked = true;
}

void PlatformManager::_applyTitleSwitches() {
    SceneLocal* local = SceneLocal::Inst;
    if (!local) return;
    _log("检查 SceneLocal");
    if (!build.enableTamselLoginSystem && local->uiRefNetLoginButton) {
        _log("禁用登录按钮界面");
        // This object is destroyed, so the reference is cleared and later code finds no button.
        // The two menu buttons below are only deactivated and keep their references.
        engine::GameObject::Destroy(local->uiRefNetLoginButton);
        local->uiRefNetLoginButton = nullptr;
    }
    if (!build.enableFreePlay && local->mainMenuFreePlayButton) {
        _log("禁用主菜单自由游玩按钮");
        local->mainMenuFreePlayButton->SetActive(false);
    }
    if (!build.enableEditorMode && local->mainMenuEditorButton) {
        _log("禁用主菜单编辑器按钮");
        local->mainMenuEditorButton->SetActive(false);
    }
}

void PlatformManager::Start() {
    if (RunningPlatform() == BuildTargetPlatform::Android) {
        engine::Display::targetFrameRate = 60;
        _log("Application.targetFrameRate = 60;");
        if (build.disableCameraPostEffectOnMobile) DisableCameraPostEffect();
    }
    _refreshAntiAddictionButtons();
    // LANG may be unset or empty; both are logged as "unknown".
    const char* lang = std::getenv("LANG");
    _log(engine::Str("System language = ", lang && *lang ? lang : "unknown",
                     " | LocalizationManager language = ", engine::Localization::CurrentLanguage()));
}

void PlatformManager::Update() {
    // Repeated on each frame because AntiAddictionStarted can turn true after Start, when
    // CheckAndStartAntiAddiction runs later.
    _refreshAntiAddictionButtons();
    if (!IsMobile()) return;
    const DeviceOrientation now = DeviceScreen::deviceOrientation;
    if (now == _deviceOrientation) return;
    // The new position is stored even when it is neither landscape side, and the screen then stays
    // as it was. Turning from LandscapeLeft to such a position and back sets LandscapeLeft again.
    _deviceOrientation = now;
    if (now == DeviceOrientation::LandscapeLeft) DeviceScreen::orientation = ScreenOrientation::LandscapeLeft;
    if (now == DeviceOrientation::LandscapeRight)
        DeviceScreen::orientation = ScreenOrientation::LandscapeRight;
}

void PlatformManager::OnDestroy() {
    // If another component has already woken and taken over Inst, destroying this one must not
    // clear it.
    if (Inst == this) Inst = nullptr;
}

void PlatformManager::OnApplicationPause(bool paused) {
    if (paused) {
        _log("离开程序进入到后台状态");
        if (AutomatonSystem::Inst) AutomatonSystem::Inst->OnAppUnFocus();
    } else {
        _log("进入程序状态更改为前台");
        if (AutomatonSystem::Inst) AutomatonSystem::Inst->OnAppFocus();
    }
}

void PlatformManager::_refreshAntiAddictionButtons() {
    SceneLocal* local = SceneLocal::Inst;
    if (!local || !Inst) return;
    // Both buttons need the build switch and a started system. The started flag is static, so
    // after a scene change they can show at the first refresh.
    const bool show = Inst->build.enableAntiAddiction && AntiAddictionStarted;
    if (local->ageTipButton) local->ageTipButton->SetActive(show);
    if (local->privacyButton) local->privacyButton->SetActive(show);
}

void PlatformManager::DisableCameraPostEffect() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        _log("Main Camera Not Found");
        return;
    }
    // Either component may be absent; the one that is there is still switched off.
    if (auto* layer = cam->gameObject()->GetComponent<engine::PostProcessLayer>()) layer->SetEnabled(false);
    if (auto* volume = cam->gameObject()->GetComponent<engine::PostProcessVolume>())
        volume->SetEnabled(false);
    _log("DisableCameraPostEffect");
}

// ---- screen

void PlatformManager::NormalizeLandscapeResolution(int& width, int& height) {
    // Works on the caller's values in place and leaves a square size untouched. The message is
    // built before the swap so that it can name both forms: 720x1280 is logged as becoming
    // 1280x720.
    if (width >= height) return;
    _log(engine::Str("校正移动端横屏分辨率: ", width, "x", height, " -> ", height, "x", width));
    std::swap(width, height);
}

void PlatformManager::ApplyMobileLandscapeOrientation() {
    if (!IsMobile()) return;
    DeviceScreen::autorotateToLandscapeLeft = true;
    DeviceScreen::autorotateToLandscapeRight = true;
    DeviceScreen::autorotateToPortrait = false;
    DeviceScreen::autorotateToPortraitUpsideDown = false;
    // Automatic rotation lasts until Update sees the device turn to a landscape side; it then
    // replaces this mode with that fixed side.
    DeviceScreen::orientation = ScreenOrientation::AutoRotation;
}

// ---- vibration

int PlatformManager::VibrationMilliseconds(VibrationType type) {
    // There is no default case: a number cast from outside the enumeration matches nothing and
    // reaches the throw below.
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
    throw std::invalid_argument("VibrationType " + std::to_string(static_cast<int>(type)));
}

void PlatformManager::Vibrate(VibrationType type) {
    // The length is looked up before the switches are tested, so an invalid type throws even on a
    // desktop or with vibration off.
    const int ms = VibrationMilliseconds(type);
    // Without a storage service the settings are the defaults, in which vibration is on.
    const bool switchedOn = !SystemTool::Inst || SystemTool::Inst->CurrentSettings.Vibration;
    if (!switchedOn || !IsMobile() || !DeviceVibrator::supported || ms == 0) return;
    DeviceVibrator::Vibrate(ms);
    // Reached only when a vibration was requested; calls that return above leave the earlier
    // length in place.
    LastVibrationMs = ms;
}

// ---- anti-addiction

void PlatformManager::CheckAndStartAntiAddiction() {
    _log("CheckAndStartAntiAddiction");
    if (!Inst || !Inst->build.enableAntiAddiction) {
        _log("导出包的设置是不未启动防沉迷系统");
        return;
    }
    IAntiAddictionSystem& anti = AntiAddictionSystem();
    // The forced start comes before the AntiAddictionStarted test, so it runs on each call: it
    // wipes the registration, drops the custom record and starts the system anew.
    if (Inst->build.forceAntiAddictionStart) {
        _log("强制启动防沉迷(清空认证)");
        anti.CleanPlayInfoAndRegistration();
        anti.SetCustomSaveFile(std::nullopt);
        anti.StartSystem();
        AntiAddictionStarted = true;
        return;
    }
    if (AntiAddictionStarted) {
        _log("已经认证过了");
        return;
    }
    _log("游戏启动时尝试启动防沉迷系统");
    std::optional<std::string> record;
    if (NetworkManager::IsLogin() && TamselGame::user.CurrentUserInfo)
        record = TamselGame::user.CurrentUserInfo->antiAddictionInfo;
    Inst->StartAntiAddictionSystem(record);
}

// The argument counts only when logged in. There a missing record is passed on as an empty string,
// which keeps it apart from the nullopt of offline play. The record is handed over before
// IsRegistered and StartSystem are called. AntiAddictionStarted is not tested here, so a direct
// call starts the system again; the once-only rule sits in CheckAndStartAntiAddiction.
void PlatformManager::StartAntiAddictionSystem(const std::optional<std::string>& netAntiAddictionInfo) {
    IAntiAddictionSystem& anti = AntiAddictionSystem();
    if (NetworkManager::IsLogin()) {
        // The record itself is never logged.
        _log("网络状态下启动防沉迷系统:");
        anti.SetCustomSaveFile(netAntiAddictionInfo.value_or(std::string()));
        _log(anti.IsRegistered() ? "此用户已成功验证" : "此用户未验证");
    } else {
        _log("单机状态下启动防沉迷系统");
        anti.SetCustomSaveFile(std::nullopt);
    }
    anti.StartSystem();
    AntiAddictionStarted = true;
}

void PlatformManager::ShowPrivacy() {
    _log("显示防沉迷系统的隐私条款");
    AntiAddictionSystem().ShowPrivacy();
}

void PlatformManager::CheckAgeTipTime() {
    _log("CheckAgeTipTime");
    if (StartAgeTipShowed) return;
    const std::tm now = Now();
    // tm_wday: 0 Sunday ... 5 Friday, 6 Saturday.
    const bool weekend = now.tm_wday == 5 || now.tm_wday == 6 || now.tm_wday == 0;
    // Covers 20:00 to 20:59. Friday at 20:15 (tm_wday 5, tm_hour 20) passes both time tests; at
    // 21:00 this one fails.
    const bool eveningHour = now.tm_hour == 20;
    IAntiAddictionSystem& anti = AntiAddictionSystem();
    const bool notAdult = !anti.IsAdult();
    const bool registered = anti.IsRegistered();
    _log(engine::Str("是否周末:", YesNo(weekend), " 是否可玩时间段:", YesNo(eveningHour),
                     " 是否非成人:", YesNo(notAdult), " 是否已认证:", YesNo(registered)));
    // The flag is set only in this branch, so a call at another hour or before registration leaves
    // later calls free to check again. The null system reports nobody as registered, so nothing
    // opens with it.
    if (weekend && eveningHour && notAdult && registered) {
        anti.OpenUnderAgeWarning();
        StartAgeTipShowed = true;
    }
}

// ---- store

void PlatformManager::InitTapTap() {
    _log("<TapTap> 初始化 SDK");
    TapTapInited = false;
    IStoreService::Options options;
    options.clientId = build.tapTapClientId;
    options.clientToken = build.tapTapClientToken;
    options.clientPublicKey = build.tapTapClientPublicKey;
    options.region = "CN";
    options.sdkLogging = false;
    options.complianceSwitchAccount = false;
    options.complianceUseAgeRange = true;
    // NullStoreService returns false here, so with it the start ends after one log line, no login
    // is attempted and TapTapInited stays false.
    if (!StoreService().Init(options)) {
        // No store on this platform: nothing to log in to.
        _log("<TapTap> store SDK not available");
        return;
    }
    TapTapInited = true;
    _log("<TapTap> 初始化完毕.");
    TapTapCheckLogin();
}

void PlatformManager::TapTapCheckLogin() {
    _log("<TapTap> 检查用户登录");
    // The answer may come after this scene is gone; the compliance step needs no component.
    StoreService().Login({"basic_info"}, [](IStoreService::LoginResult result) {
        switch (result.outcome) {
            case IStoreService::LoginOutcome::Success:
                _log("登录成功，当前用户 ID：" + result.account.unionId);
                break;
            case IStoreService::LoginOutcome::Cancelled:
                _log("用户取消登录");
                break;
            case IStoreService::LoginOutcome::Failed:
                _log("登录失败，出现异常：" + result.error);
                break;
        }
        // Each outcome, a cancelled or failed login included, goes on to the compliance check,
        // which looks up the account itself and stops if there is none. Inst is read when the
        // answer arrives: it may be another instance than the one that asked, or null, and then
        // the check is skipped.
        if (Inst) Inst->TapTapCheckCompliance();
    });
}

void PlatformManager::TapTapCheckCompliance() {
    _log("<TapTap> 检查合规认证");
    IStoreService& store = StoreService();
    // Registered before compliance is started, so that the handler is in place for the first code
    // reported.
    store.RegisterComplianceCallback(TapTapComplianceCallback());
    store.GetCurrentAccount([](std::optional<IStoreService::Account> account) {
        if (!account) {
            _log("无法获取当前 TapTap 账号信息，无法启动合规认证");
            return;
        }
        _log("当前账号 " + account->unionId + " 启动合规认证");
        // The store is fetched anew instead of capturing the local reference, so the callback
        // holds nothing that could go out of date.
        StoreService().StartCompliance(account->unionId);
    });
}

// The views point at string literals and stay valid for the whole run. An empty view tells
// TapTapComplianceCallback to skip the line.
std::string_view PlatformManager::ComplianceCodeLine(int code) {
    switch (code) {
        case 500:
            return "<TapTap> LOGIN_SUCCESS 玩家未受到限制，正常进入游戏";
        case 1000:
            return "<TapTap> EXITED 退出防沉迷认证及检查，当开发者调用 Exit 接口时或用户认证信息无效时触发，"
                   "游戏应返回到登录页";
        case 1001:
            return "<TapTap> SWITCH_ACCOUNT 用户点击切换账号，游戏应返回到登录页";
        case 1030:
            return "<TapTap> PERIOD_RESTRICT 用户当前时间无法进行游戏，此时用户只能退出游戏或切换账号";
        case 1050:
            return "<TapTap> DURATION_LIMIT 用户无可玩时长，此时用户只能退出游戏或切换账号";
        case 1100:
            return "<TapTap> AGE_LIMIT 当前用户因触发应用设置的年龄限制无法进入游戏，该回调的优先级高于 "
                   "1030，触发该回调无弹窗提示";
        case 1200:
            return "<TapTap> INVALID_CLIENT_OR_NETWORK_ERROR "
                   "数据请求失败，游戏需检查当前设置的应用信息是否正确及判断当前网络连接是否正常";
        case 9002:
            return "<TapTap> REAL_NAME_STOP 实名过程中点击了关闭实名窗，游戏可重新开始防沉迷认证";
        default:
            return {};
    }
}

const IStoreService::ComplianceCallback& PlatformManager::TapTapComplianceCallback() {
    // Built on the first call and kept, so each registration passes the same object. It captures
    // no instance and therefore outlives a scene change. Code 500 logs its line and then the extra
    // text; a code without a case logs the extra text alone.
    static const IStoreService::ComplianceCallback callback = [](int code, const std::string& text) {
        const std::string_view line = ComplianceCodeLine(code);
        if (!line.empty()) _log(line);
        _log("<TapTap> 合规认证额外信息 : " + text);
    };
    return callback;
}

}  // namespace TamselPuzzle
