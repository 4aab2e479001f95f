// Platform start-up by build, resolutions, orientation, vibration, the store's start-up, the
// anti-addiction start and the evening age tip.
#include <gtest/gtest.h>

#include <stdexcept>

#include "PlatformFixture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/PostProcessLayer.h"
#include "engine/scene3d/PostProcessVolume.h"
#include "levels/SystemTool.h"

namespace TamselPuzzle {
namespace {

// Drives the platform services mostly through tables, where each row begins with Fresh() and then
// sets the fakes' answers, static hooks and build members before Wake(). Results are read from
// static members, display and screen state, the fakes' call lists and the log. Fresh() replaces
// the fakes and clears the hooks, so a row's own settings have to come after it. What happens once
// per process is tested by waking or calling again without Fresh().
TEST_F(PlatformTest, StartUpSwitchesFollowTheBuild) {
    struct Case {
        const char* build;
        bool loginButton, freePlay, editor, analytics, storeStarted;
    };
    // The first row gives the defaults: the three menu entries on, analytics and the store off.
    // The other rows name only the members they change, so the remaining columns show that one
    // switch does not move another.
    const Case cases[] = {
        {"", true, true, true, false, false},
        {R"("enableAnalytics": true)", true, true, true, true, false},
        {R"("enableTamselLoginSystem": false, "enableFreePlay": false)", false, false, true, false, false},
        {R"("enableEditorMode": false, "isTapTap": true)", true, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.build);
        Fresh();
        SceneLocal* local = TitleButtons();
        // The pointers are taken before waking because start-up may remove the login button from
        // what Find() returns. The check for it compares addresses only and does not touch the
        // object, while the other two buttons are asked for their active state.
        engine::GameObject* login = local->uiRefNetLoginButton;
        engine::GameObject* freePlay = local->mainMenuFreePlayButton;
        engine::GameObject* editor = local->mainMenuEditorButton;
        Wake(c.build);
        Frames(1);
        EXPECT_EQ(engine::GameObject::Find("Login Button") == login, c.loginButton);
        EXPECT_EQ(freePlay->activeSelf(), c.freePlay);
        EXPECT_EQ(editor->activeSelf(), c.editor);
        EXPECT_EQ(Analytics::enabled && Analytics::performanceReportingEnabled, c.analytics);
        EXPECT_EQ(PlatformManager::TapTapInited, c.storeStarted);
    }
}

TEST_F(PlatformTest, ResolutionsAreListedOnceWithTheLargestInBothSides) {
    using R = engine::Resolution;
    struct Case {
        const char* name;
        const char* build;
        std::vector<R> reported;
        std::size_t listed;
        int maxW, maxH;
    };
    // In the first row six modes shrink to three sizes, as 60 and 144 Hz count as one. The maximum
    // stays 1920 by 1080 there, since 1920 by 1200 is no wider. The second row stays at 1280 by
    // 720, and the phone's 1080 by 2340 is turned into 2340 by 1080.
    const Case cases[] = {
        {"refresh rates do not count; taller is not wider",
         "",
         {{1280, 720, 60},
          {1280, 720, 144},
          {1920, 1080, 60},
          {1920, 1080, 144},
          {1920, 1200, 60},
          {1920, 1200, 144}},
         3,
         1920,
         1080},
        {"nothing above the default", "", {{1024, 768, 60}, {1280, 720, 60}}, 2, 1280, 720},
        {"wider first", "", {{2560, 1080, 60}, {1920, 1200, 60}}, 2, 2560, 1080},
        {"a phone turns it to landscape",
         R"("targetPlatform": "Android")",
         {{1080, 2340, 60}},
         1,
         2340,
         1080},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Set before waking, because the list is built during start-up and checked without a
        // frame.
        engine::Display::reportedResolutions = c.reported;
        Wake(c.build);
        EXPECT_EQ(PlatformManager::AvailableResolutions.size(), c.listed);
        EXPECT_EQ(PlatformManager::resMaxWidth, c.maxW);
        EXPECT_EQ(PlatformManager::resMaxHeight, c.maxH);
        // The next scene keeps the list of the process.
        engine::Display::reportedResolutions = {{3840, 2160, 60}};
        // Reading the display again would raise the width to 3840; an unchanged maximum shows that
        // the first list is kept.
        Wake(c.build);
        EXPECT_EQ(PlatformManager::resMaxWidth, c.maxW);
    }
}

TEST_F(PlatformTest, AndroidFirstFrameRunsAt60AndMaySwitchPostEffectsOff) {
    struct Case {
        bool android, disablePost;
        int frameRate;
        bool effects;
    };
    // The build asset says Android in all three rows, but the first one does not run on Android.
    // Its frame rate stays at -1 and its effects stay on although the build asks to disable them,
    // so the running platform decides.
    const Case cases[] = {{false, true, -1, true}, {true, false, 60, true}, {true, true, 60, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.android << c.disablePost);
        Fresh();
        // Has to follow Fresh(), which resets the override.
        if (c.android) PlatformManager::RunningPlatformOverride = BuildTargetPlatform::Android;
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->AddComponent<engine::Camera>()->isMainCamera = true;
        auto* layer = cam->AddComponent<engine::PostProcessLayer>();
        auto* volume = cam->AddComponent<engine::PostProcessVolume>();
        Wake(c.disablePost ? R"("targetPlatform": "Android", "disableCameraPostEffectOnMobile": true)"
                           : R"("targetPlatform": "Android")");
        Frames(1);
        EXPECT_EQ(engine::Display::targetFrameRate, c.frameRate);
        EXPECT_EQ(layer->enabled(), c.effects);
        EXPECT_EQ(volume->enabled(), c.effects);
    }
    // A new scene without a camera: the call must log the absence and return.
    Fresh();
    PlatformManager::DisableCameraPostEffect();
    EXPECT_TRUE(log.Contains("[PlatformManger] Main Camera Not Found"));
}

TEST_F(PlatformTest, APhoneFollowsOnlyTheLandscapeSides) {
    DeviceScreen::deviceOrientation = DeviceOrientation::LandscapeLeft;
    Wake(R"("targetPlatform": "Android")");
    EXPECT_FALSE(DeviceScreen::autorotateToPortrait || DeviceScreen::autorotateToPortraitUpsideDown);
    EXPECT_TRUE(DeviceScreen::autorotateToLandscapeLeft && DeviceScreen::autorotateToLandscapeRight);
    // The device already lies in landscape left when the manager wakes, yet start-up leaves the
    // screen on auto-rotation; a fixed side comes only with a later turn.
    EXPECT_EQ(DeviceScreen::orientation, ScreenOrientation::AutoRotation);
    // The rows build on each other, so their order matters. Portrait leaves the auto-rotation from
    // start-up, face up keeps the landscape right of the row before, and upside-down portrait
    // keeps landscape left.
    const std::pair<DeviceOrientation, ScreenOrientation> turns[] = {
        {DeviceOrientation::Portrait, ScreenOrientation::AutoRotation},
        {DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeRight},
        {DeviceOrientation::FaceUp, ScreenOrientation::LandscapeRight},
        {DeviceOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft},
        {DeviceOrientation::PortraitUpsideDown, ScreenOrientation::LandscapeLeft},
    };
    for (const auto& [device, screen] : turns) {
        DeviceScreen::deviceOrientation = device;
        Frames(1);
        EXPECT_EQ(DeviceScreen::orientation, screen) << static_cast<int>(device);
    }
}

TEST_F(PlatformTest, VibrationByTypeOnPhonesWithTheSwitchOn) {
    struct Case {
        const char* build;
        bool settingOn, supported;
        VibrationType type;
        int ms;  // 0: no vibration
    };
    const char* phone = R"("targetPlatform": "Android")";
    // Three conditions must hold together: a phone build, the player's setting and a device that
    // can vibrate. The last three rows each break one of them. The None row passes all three and
    // still gives nothing, because the type itself asks for no vibration.
    const Case cases[] = {
        {phone, true, true, VibrationType::ToyFinished, 500},
        {phone, true, true, VibrationType::ShowPanel, 300},
        {phone, true, true, VibrationType::ShowContext, 200},
        {phone, true, true, VibrationType::TriggerCrash, 300},
        {R"("targetPlatform": "IOS")", true, true, VibrationType::Crash, 300},
        {phone, true, true, VibrationType::None, 0},
        {phone, false, true, VibrationType::ShowContext, 0},
        {phone, true, false, VibrationType::ShowContext, 0},
        {R"("targetPlatform": "Windows")", true, true, VibrationType::ToyFinished, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.build << " type " << static_cast<int>(c.type));
        Fresh();
        Wake(c.build);
        auto* storage = engine::GameObject::Create("Storage")->AddComponent<SystemTool>();
        storage->CurrentSettings.Vibration = c.settingOn;
        DeviceVibrator::supported = c.supported;
        PlatformManager::Vibrate(c.type);
        // The count is checked beside the duration, so a vibration of 0 ms would not pass for no
        // vibration.
        EXPECT_EQ(DeviceVibrator::Count, c.ms > 0 ? 1 : 0);
        EXPECT_EQ(DeviceVibrator::LastMilliseconds, c.ms);
    }
    Fresh();
    // No manager has been woken since Fresh(), so an unknown type is rejected without any build or
    // player setting to go by.
    EXPECT_THROW(PlatformManager::Vibrate(static_cast<VibrationType>(7)), std::invalid_argument);
}

TEST_F(PlatformTest, SceneNamesAreTheSmallScreenTitleAndTheTouchGame) {
    // Compares the text, not the pointers, of the returned C strings. No manager is woken, so the
    // names do not depend on the build.
    EXPECT_STREQ(PlatformManager::GetTitleSceneName(), "Title_SmallScreen");
    EXPECT_STREQ(PlatformManager::GetGameSceneName(), "Game_Touch");
}

TEST_F(PlatformTest, StoreLoginAnyOutcomeGoesOnToComplianceForTheCurrentAccount) {
    struct Case {
        IStoreService::LoginOutcome outcome;
        bool account;
        const char* line;
    };
    // Cancelling does not end the sequence: the second row still starts compliance for the current
    // account. Only the missing account in the third row stops it, one step before the end.
    const Case cases[] = {
        {IStoreService::LoginOutcome::Success, true, "登录成功，当前用户 ID：union-7"},
        {IStoreService::LoginOutcome::Cancelled, true, "用户取消登录"},
        {IStoreService::LoginOutcome::Failed, false, "登录失败，出现异常：no network"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Fresh();
        // All rows carry the same error text, but only the failed outcome is expected to print it.
        store->loginResult = {c.outcome, {"union-7"}, "no network"};
        if (!c.account) store->account.reset();
        Wake(R"("isTapTap": true, "tapTapClientId": "id18", "tapTapClientToken": "token40")");
        EXPECT_TRUE(PlatformManager::TapTapInited);
        EXPECT_EQ(store->options.clientId, "id18");
        EXPECT_EQ(store->options.clientToken, "token40");
        EXPECT_FALSE(store->options.sdkLogging || store->options.complianceSwitchAccount);
        EXPECT_TRUE(log.Contains(c.line));
        // The callback is registered before the account is requested and before compliance starts,
        // so a code reported early already has a receiver.
        std::vector<std::string> expected = {"Init", "Login basic_info", "RegisterComplianceCallback",
                                             "GetCurrentAccount"};
        if (c.account) expected.push_back("StartCompliance union-7");
        EXPECT_EQ(store->calls, expected);
        // Both sides are compared as booleans: the message must appear without an account and must
        // be absent with one.
        EXPECT_EQ(log.Contains("无法获取当前 TapTap 账号信息，无法启动合规认证"), !c.account);
        // Started once per process.
        Wake(R"("isTapTap": true)");
        // The second manager wakes in the same process, and the unchanged length shows that it
        // sent the store no further request.
        EXPECT_EQ(store->calls.size(), expected.size());
    }
}

TEST_F(PlatformTest, ComplianceCodesAreOnlyLogged) {
    // Without an account compliance is not started, but the callback is registered earlier in the
    // sequence, so it can still be called below.
    store->account.reset();
    Wake(R"("isTapTap": true)");
    // Calling an empty std::function throws, so the test stops here if nothing was registered.
    ASSERT_TRUE(store->compliance);
    store->compliance(500, "ok");
    EXPECT_TRUE(log.Contains("<TapTap> LOGIN_SUCCESS 玩家未受到限制，正常进入游戏"));
    EXPECT_TRUE(log.Contains("<TapTap> 合规认证额外信息 : ok"));
    log.Clear();
    store->compliance(42, "odd");
    // The log was cleared just before, so this counts only what code 42 wrote: a single entry,
    // where code 500 gives a meaning and the extra information.
    EXPECT_EQ(log.Count("<TapTap>"), 1);
}

TEST_F(PlatformTest, WithoutAStoreNothingIsStartedOrAwaited) {
    PlatformManager::Store.reset();  // the desktop's store
    Wake(R"("isTapTap": true)");
    // Gives a login check that runs in later frames the time to show itself; its log line must not
    // appear.
    Frames(2);
    EXPECT_FALSE(PlatformManager::TapTapInited);
    EXPECT_TRUE(log.Contains("<TapTap> store SDK not available"));
    EXPECT_FALSE(log.Contains("<TapTap> 检查用户登录"));
}

TEST_F(PlatformTest, AntiAddictionStartsOncePerProcessWithTheRecordFileOfTheLogin) {
    SceneLocal* local = TitleButtons();
    Wake("");
    // The default build leaves the system off, so this call only logs that. The age tip and
    // privacy buttons are hidden and the fake receives nothing.
    PlatformManager::CheckAndStartAntiAddiction();
    Frames(1);
    EXPECT_TRUE(log.Contains("导出包的设置是不未启动防沉迷系统"));
    EXPECT_TRUE(anti->calls.empty());
    EXPECT_FALSE(local->ageTipButton->activeSelf() || local->privacyButton->activeSelf());
    // A login starts it whatever the build says, with the online record.
    TamselGame::user.CurrentUserInfo = UserInfoData{};
    anti->registered = true;
    // Calls the start directly, past the check of the build switch, which is still off from the
    // Wake() above. The earlier refused check must not have used up the single start.
    PlatformManager::Inst->StartAntiAddictionSystem(std::string("{\"Anti_IsGuest\":0}"));
    EXPECT_EQ(anti->calls, (std::vector<std::string>{"online file {\"Anti_IsGuest\":0}", "start"}));
    EXPECT_TRUE(log.Contains("此用户已成功验证"));
    EXPECT_FALSE(log.Contains("Anti_IsGuest"));  // the record is not logged

    Fresh();
    // The old holder went down with the previous engine, so the pointer has to be taken again.
    local = TitleButtons();
    Wake(R"("enableAntiAddiction": true)");
    PlatformManager::CheckAndStartAntiAddiction();
    PlatformManager::CheckAndStartAntiAddiction();
    Frames(1);
    // Two checks give one start. No record was passed in, so the preferences are the source.
    EXPECT_EQ(anti->calls, (std::vector<std::string>{"preferences file", "start"}));
    EXPECT_TRUE(log.Contains("已经认证过了"));
    EXPECT_TRUE(local->ageTipButton->activeSelf() && local->privacyButton->activeSelf());

    Fresh();
    Wake(R"("enableAntiAddiction": true, "forceAntiAddictionStart": true)");
    PlatformManager::CheckAndStartAntiAddiction();
    PlatformManager::CheckAndStartAntiAddiction();
    // The forced start ignores the once-only rule: each of the two calls cleans, selects the
    // preferences and starts, which makes six entries.
    EXPECT_EQ(anti->calls, (std::vector<std::string>{"clean", "preferences file", "start", "clean",
                                                     "preferences file", "start"}));
}

TEST_F(PlatformTest, UnderAgeNoticeOnlyForARegisteredMinorInTheWeekendEveningHour) {
    struct Case {
        const char* name;
        int weekday, hour;  // weekday: 0 Sunday
        bool registered, adult, shown;
    };
    // The first three rows show the notice on Friday, Saturday and Sunday in hour 20. Each later
    // row changes one thing that must prevent it: the hour, the weekday, the age or the
    // registration.
    const Case cases[] = {
        {"Saturday 20:30 minor", 6, 20, true, false, true}, {"Friday 20:00 minor", 5, 20, true, false, true},
        {"Sunday 20:59 minor", 0, 20, true, false, true},   {"Saturday 21:00", 6, 21, true, false, false},
        {"Thursday 20:30", 4, 20, true, false, false},      {"adult", 6, 20, true, true, false},
        {"unregistered", 6, 20, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Captures the row by reference, which holds because the clock is only read within this
        // pass of the loop. It is set after Fresh(), which clears it.
        PlatformManager::LocalTime = [&c] {
            std::tm t{};
            t.tm_wday = c.weekday;
            t.tm_hour = c.hour;
            t.tm_min = 30;
            return t;
        };
        anti->registered = c.registered;
        anti->adult = c.adult;
        PlatformManager::CheckAgeTipTime();
        // The second check falls in the same hour and would show the notice again if the first had
        // not set the flag, so the count must stay at 1.
        PlatformManager::CheckAgeTipTime();
        const auto shown = std::count(anti->calls.begin(), anti->calls.end(), "under-age warning");
        EXPECT_EQ(shown, c.shown ? 1 : 0);
        // The flag stays false when nothing was shown, so a check at an unsuitable time does not
        // use up the notice.
        EXPECT_EQ(PlatformManager::StartAgeTipShowed, c.shown);
    }
}

}  // namespace
}  // namespace TamselPuzzle
