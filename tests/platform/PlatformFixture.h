// Test fixture: a headless engine with the platform services' process state cleared, a build asset in
// memory, a store and an anti-addiction system that note what they are asked.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/backend/Display.h"
#include "engine/core/MainThread.h"
#include "engine/data/Assets.h"
#include "levels/SceneLocal.h"
#include "online/NetworkManager.h"
#include "online/TamselGame.h"
#include "platform/Analytics.h"
#include "platform/DeviceScreen.h"
#include "platform/PlatformManager.h"

namespace TamselPuzzle {

// Puts recorders in place of the two outside services that PlatformManager talks to, and resets
// process-wide state around each test. Both fakes add a line per recorded request to their call
// list, so a test can check order and arguments with one vector. SetUp() hands new fakes to the
// manager's static pointers and keeps its own references, through which a test sets the answers.
// The order is fakes and scene objects first, then Wake(), then frames.
class FakeStore : public IStoreService {
  public:
    bool available = true;
    LoginResult loginResult{LoginOutcome::Success, {"union-7"}, ""};
    std::optional<Account> account = Account{"union-7"};
    std::vector<std::string> calls;
    Options options;
    ComplianceCallback compliance;

    bool Init(const Options& o) override {
        calls.push_back("Init");
        options = o;
        return available;
    }
    void Login(const std::vector<std::string>& scopes, std::function<void(LoginResult)> done) override {
        // Only the first scope is noted: basic_info gives "Login basic_info", and an empty list
        // gives "Login " with nothing after it.
        calls.push_back("Login " + (scopes.empty() ? std::string() : scopes[0]));
        // The answer arrives inside the call, so the steps that follow a login can run without a
        // frame in between.
        done(loginResult);
    }
    void GetCurrentAccount(std::function<void(std::optional<Account>)> done) override {
        calls.push_back("GetCurrentAccount");
        done(account);
    }
    void RegisterComplianceCallback(ComplianceCallback c) override {
        calls.push_back("RegisterComplianceCallback");
        // Kept, not run, so that a test can send compliance codes itself when it wants to.
        compliance = std::move(c);
    }
    void StartCompliance(const std::string& unionId) override {
        calls.push_back("StartCompliance " + unionId);
    }
};

// The two flags are the answers to IsRegistered() and IsAdult(). Those queries are not recorded,
// so expected call lists hold only commands.
class FakeAntiAddiction : public IAntiAddictionSystem {
  public:
    bool registered = false;
    bool adult = false;
    std::vector<std::string> calls;

    void SetCustomSaveFile(std::optional<std::string> json) override {
        // Tells the two record sources apart: no value means the preferences, any text is appended
        // to the line as given.
        calls.push_back(json ? "online file " + *json : "preferences file");
    }
    void CleanPlayInfoAndRegistration() override { calls.push_back("clean"); }
    void StartSystem() override { calls.push_back("start"); }
    bool IsRegistered() const override { return registered; }
    bool IsAdult() const override { return adult; }
    void ShowPrivacy() override { calls.push_back("privacy"); }
    bool OpenUnderAgeWarning() override {
        calls.push_back("under-age warning");
        return true;
    }
};

class PlatformTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlatformManager::Init();
        // These members are static and outlive a test; a start flag left true would make a later
        // test's once-only start do nothing.
        PlatformManager::AntiAddictionStarted = false;
        PlatformManager::StartAgeTipShowed = false;
        PlatformManager::RunningPlatformOverride.reset();
        PlatformManager::LocalTime = nullptr;
        store = std::make_shared<FakeStore>();
        anti = std::make_shared<FakeAntiAddiction>();
        // The manager and the fixture share one object, so a change made through the fixture's
        // pointer is what the manager sees.
        PlatformManager::Store = store;
        PlatformManager::AntiAddiction = anti;
        DeviceScreen::Reset();
        DeviceVibrator::Reset();
        engine::Display::Reset();
        Analytics::Reset();
        TamselGame::user.CurrentUserInfo.reset();
    }
    void TearDown() override {
        // The engine goes down while both fakes are still installed, so scene objects that end
        // with it do not lose their services first.
        EngineTest::TearDown();
        engine::Assets::ClearOverrides();
        engine::MainThread::Clear();
        PlatformManager::Store.reset();
        PlatformManager::AntiAddiction.reset();
        PlatformManager::RunningPlatformOverride.reset();
        PlatformManager::LocalTime = nullptr;
        engine::Display::Reset();
        TamselGame::user.CurrentUserInfo.reset();
    }

    // A new engine and cleared state for the next case of a table.
    void Fresh() {
        // Pointers to the last case's objects and fakes must not be used after this. The log is
        // cleared so that an old line cannot satisfy the next case's checks.
        TearDown();
        log.Clear();
        SetUp();
    }
    // Wakes the platform services with the build asset's members given as JSON text ("" for defaults).
    PlatformManager* Wake(const std::string& buildMembers) {
        // The braces are added here: an empty string becomes {}, and several members need their
        // own commas. The asset is set before the component is added, because start-up reads it.
        engine::Assets::SetOverride(BuildSettings::kAssetName, "{" + buildMembers + "}");
        return engine::GameObject::Create("Platform")->AddComponent<PlatformManager>();
    }
    // The title scene's reference holder with its five buttons.
    SceneLocal* TitleButtons() {
        auto* local = engine::GameObject::Create("Scene Local")->AddComponent<SceneLocal>();
        local->uiRefNetLoginButton = engine::GameObject::Create("Login Button");
        local->mainMenuFreePlayButton = engine::GameObject::Create("Free Play Button");
        local->mainMenuEditorButton = engine::GameObject::Create("Editor Button");
        local->ageTipButton = engine::GameObject::Create("Age Tip Button");
        local->privacyButton = engine::GameObject::Create("Privacy Button");
        return local;
    }

    std::shared_ptr<FakeStore> store;
    std::shared_ptr<FakeAntiAddiction> anti;
};

}  // namespace TamselPuzzle
