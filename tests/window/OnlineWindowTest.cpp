// Logging in, browsing, selecting and liking cloud maps in the real window, against the stand-in service on a
// free loopback port, by clicks and typed text pushed into SDL's queue. Skipped when there is no display.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "SdlEvents.h"
#include "SmallWindow.h"
#include "StandinService.h"
#include "WidgetClicks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/io/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "levels/save/GameSaveData.h"
#include "levels/save/SaveFormat.h"
#include "online/AccountManagePanel.h"
#include "online/AccountMapPanel.h"
#include "online/AccountRegisterForm.h"
#include "online/CloudMapManager.h"
#include "online/MapUploadForm.h"
#include "online/NetworkLoginPanel.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/ServiceConfig.h"
#include "online/UserModule.h"
#include "ui/FreePlayPanel.h"
#include "ui/MapInfoPanel.h"
#include "ui/ModalOverlay.h"
#include "ui/NetAccountButtonPanel.h"
#include "ui/TitleMainMenu.h"

namespace TamselPuzzle {
namespace {

namespace fs = std::filesystem;

class OnlineWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        dataDir = fs::temp_directory_path() / ("tp_online_window_" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        engine::Paths::SetDataDir(dataDir);
        ASSERT_TRUE(service.Start());
        setenv("TAMSEL_SERVICE_URL", service.Url().c_str(), 1);
        ServiceConfig::Unload();
        TamselGame::user.Logout();
        LevelManager::Mode = LevelEditorMode::Editor;
        engine::EngineConfig config = SmallWindow("online");
        config.screenWidth = 1280;
        config.screenHeight = 720;
        eng = std::make_unique<engine::Engine>(config);
        SceneBuilders::RegisterAll(false);
    }
    void TearDown() override {
        if (!eng) return;
        TamselGame::user.Logout();
        eng.reset();
        unsetenv("TAMSEL_SERVICE_URL");
        ServiceConfig::Unload();
        engine::Paths::SetDataDir({});
        fs::remove_all(dataDir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(1.f / 60.f);
    }
    bool RunUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    static engine::GameObject* Under(const char* root, const std::string& name) {
        return WidgetClicks::Under(root, name);
    }
    void Click(engine::GameObject* widget) {
        WidgetClicks::Click(widget, [this](int n) { Frames(n); });
    }
    void Type(const std::string& text) {
        SdlEvents::Text(text);
        Frames(2);
    }
    // An account with one uploaded map, made through the game's own client; then logged out.
    void Seed() {
        bool done = false;
        TamselGame::user.Register(
            AccountRegisterForm("", "windowp1", "password1", "Windy", 0),
            [&](const SuccessResponse&) { done = true; }, [&](const FailResponse&) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        done = false;
        TamselGame::user.Login(
            AccountPasswordForm("windowp1", "password1", 0, ""),
            [&](const LoginSuccessResponse&) { done = true; }, [&](const FailResponse&) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        done = false;
        GameSaveData map;
        map.info_title = "Window map";
        NetworkManager::ServiceModule.UploadMapFile(
            SaveFormat::Encode(map), engine::Image(16, 9).EncodePng().value_or(engine::Bytes{}),
            MapUploadForm(2, "Window map", "by the window test"),
            [&](const SuccessResponse&) { done = true; }, [&](const FailResponse&) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        NetworkMessagePanel::Hide();  // the upload's wait board; the upload dialog would hide it
        TamselGame::user.Logout();
    }

    fs::path dataDir;
    standin::StandinService service;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(OnlineWindow, LogInByClicksAndBrowseTheCloudMaps) {
    engine::LogCapture log;
    engine::SceneManager::LoadNow("Title_SmallScreen");
    Frames(3);
    Seed();
    ASSERT_FALSE(NetworkManager::IsLogin());

    Click(Under(NetAccountButtonPanel::kViewName, "Login"));
    ASSERT_TRUE(RunUntil([] { return NetworkLoginPanel::IsVisible(); }));
    Frames(2);
    Click(Under(NetworkLoginPanel::kViewName, "Account Field"));
    Type("windowp1");
    Click(Under(NetworkLoginPanel::kViewName, "Password Field"));
    Type("password1");
    EXPECT_EQ(NetworkLoginPanel::_inst->accountLoginUI->passwordInput->InputStr(), "password1");
    Click(Under(NetworkLoginPanel::kViewName, "Login Button"));
    ASSERT_TRUE(RunUntil([] { return NetworkManager::CurrentUserInfo.nickName == "Windy"; }));
    EXPECT_FALSE(NetworkLoginPanel::IsVisible());

    // The free play browser opens on its cloud tab once logged in.
    Click(Under(TitleMainMenu::kViewName, "Free Play"));
    ASSERT_TRUE(RunUntil([] {
        return CloudMapManager::Inst && CloudMapManager::Inst->_thumbListById.size() == 1 &&
               CloudMapManager::Inst->PendingThumbnails() == 0;
    }));
    const std::string id = CloudMapManager::Inst->_thumbListById.begin()->first;
    Click(Under(FreePlayPanel::kViewName, "Cloud Thumb " + id));
    EXPECT_EQ(CloudMapManager::SelectedMapId, id);
    EXPECT_EQ(FreePlayPanel::Inst->mapInfoPanel->titleField->text, "Window map");
    Click(Under("Cloud Content", "Like"));
    ASSERT_TRUE(RunUntil([&] { return CloudMapManager::Inst->_itemListById[id].whetherStar; }));
    EXPECT_FALSE(CloudMapManager::Inst->titleButtons->likeButton->interactable);
    Click(Under(FreePlayPanel::kViewName, "Close"));
    Frames(5);

    // The account button leads to the player's own maps.
    Click(Under(NetAccountButtonPanel::kViewName, "Account"));
    ASSERT_TRUE(RunUntil([] { return AccountManagePanel::IsVisible(); }));
    Click(Under(AccountManagePanel::kViewName, "Manage Maps"));
    ASSERT_TRUE(RunUntil([&] {
        return AccountMapPanel::IsVisible() && CloudMapManager::Inst->_thumbListById.size() == 1 &&
               CloudMapManager::Inst->PendingThumbnails() == 0 && !NetworkMessagePanel::Waiting;
    }));
    Click(Under(AccountMapPanel::kViewName, "Cloud Thumb " + id));
    EXPECT_EQ(AccountMapPanel::Inst->titleInput->text(), "Window map");
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0) << log.Errors();
}

}  // namespace
}  // namespace TamselPuzzle
