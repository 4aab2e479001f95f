// The build switch: with anti-addiction on, the title start runs the kit (its windows and the title's
// age-tip and privacy buttons); without it the game starts as before and nothing of the kit exists.
#include "ComplianceFixture.h"
#include "engine/core/SceneManager.h"
#include "levels/SceneBuilders.h"
#include "levels/SceneLocal.h"
#include "levels/TitleScene.h"
#include "online/NetworkManager.h"
#include "platform/KitAntiAddictionSystem.h"
#include "platform/NullAntiAddictionSystem.h"
#include "platform/antiaddiction/AddictionPrivacyWindow.h"

namespace OrvelGame::AntiAddiction {
namespace {

using TamselPuzzle::PlatformManager;

// The platform's state is static and would pass from one case to the next, so the fixture resets
// it around each case. The cases then go through Title, which sets the build settings, runs the
// platform's start and loads the title scene.
class BuildSwitchTest : public ComplianceTest {
  protected:
    void SetUp() override {
        ComplianceTest::SetUp();
        PlatformManager::AntiAddiction.reset();
        PlatformManager::AntiAddictionStarted = false;
        PlatformManager::StartAgeTipShowed = false;
        TamselPuzzle::TitleScene::_firstEnterCheckLoginFlag = true;
        TamselPuzzle::TamselGame::user.CurrentUserInfo.reset();
        TamselPuzzle::SceneBuilders::RegisterAll(false);
    }
    void TearDown() override {
        // The base goes first: it destroys the engine while the platform's system still exists.
        ComplianceTest::TearDown();
        PlatformManager::AntiAddiction.reset();
        PlatformManager::AntiAddictionStarted = false;
    }
    // Takes the members of the settings object without their braces, so an empty string gives {}
    // and leaves the switch unset. The override must stand before Init and the scene load. The 90
    // frames outlast the kit's delayed check, for which the base's Start allows 70.
    void Title(const std::string& buildMembers) {
        engine::Assets::SetOverride(TamselPuzzle::BuildSettings::kAssetName, "{" + buildMembers + "}");
        PlatformManager::Init();
        engine::SceneManager::LoadNow(PlatformManager::GetTitleSceneName());
        Frames(90);
    }
};

TEST_F(BuildSwitchTest, WithTheSwitchOnTheTitleStartAsksForConsentAndRegistration) {
    Title(R"("enableAntiAddiction": true)");
    EXPECT_NE(dynamic_cast<TamselPuzzle::KitAntiAddictionSystem*>(PlatformManager::AntiAddiction.get()),
              nullptr);
    ASSERT_NE(AntiAddictionSystem::Existing(), nullptr);
    EXPECT_TRUE(AntiAddictionSystem::Existing()->HasInit());
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), AddictionPrivacyWindow::WINDOW_NAME);
    EXPECT_TRUE(AntiGUIControl::IsWindowShow(AddictionWarningWindow::WINDOW_NAME));
    auto* local = TamselPuzzle::SceneLocal::Inst;
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->ageTipButton->activeSelf());
    EXPECT_TRUE(local->privacyButton->activeSelf());
}

TEST_F(BuildSwitchTest, ForcedStartClearsTheStoredRegistration) {
    // Born in 1990, the player is an adult on the fixture's 2026 clock. Saving before the title
    // gives the forced start a stored registration to clear.
    Registered("1990-01-01");
    AntiSaveDB::SaveNow();
    Title(R"("enableAntiAddiction": true, "forceAntiAddictionStart": true)");
    EXPECT_TRUE(log.Contains("强制启动防沉迷(清空认证)"));
    EXPECT_EQ(AntiSaveDB::BirthDay(), "");
    EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy());
    // WarningType gives -1 for a window that is not open, so a match also proves that the warning
    // is showing.
    EXPECT_EQ(WarningType(), static_cast<int>(AddictionWarningWindow::WarningType::warning));
}

TEST_F(BuildSwitchTest, WithoutTheSwitchTheTitleStartsAsBefore) {
    Title("");
    // The cast works on a pointer because a failed one then gives null, where a cast of the
    // reference would throw.
    EXPECT_NE(dynamic_cast<TamselPuzzle::NullAntiAddictionSystem*>(&PlatformManager::AntiAddictionSystem()),
              nullptr);
    EXPECT_EQ(AntiAddictionSystem::Existing(), nullptr);
    EXPECT_FALSE(AntiAddictionSystem::IsBusy());
    auto* local = TamselPuzzle::SceneLocal::Inst;
    ASSERT_NE(local, nullptr);
    EXPECT_FALSE(local->ageTipButton->activeSelf());
    EXPECT_FALSE(local->privacyButton->activeSelf());
}

}  // namespace
}  // namespace OrvelGame::AntiAddiction
