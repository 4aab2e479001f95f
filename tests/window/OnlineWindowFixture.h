// Fixture of the online window tests: the real window, the stand-in service on a free loopback port
// as the game's service address, a fresh data folder, and helpers that click widgets and type text
// through SDL's queue. Skips without a display.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "ScratchDataDir.h"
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

namespace fs = std::filesystem;

class OnlineWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        data.emplace("tp_online_window");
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
        data.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(1.f / 60.f);
    }
    // Frames until `done` holds, for at most `seconds` of wall-clock time: answers of the service
    // come in their own time, however slow a frame is.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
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
    // Registers and logs in through the game's own client.
    void RegisterAndLogin(const std::string& account, const std::string& nick) {
        bool done = false;
        TamselGame::user.Register(
            AccountRegisterForm("", account, "password1", nick, 0),
            [&](const SuccessResponse&) { done = true; }, [&](const FailResponse&) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        done = false;
        TamselGame::user.Login(
            AccountPasswordForm(account, "password1", 0, ""),
            [&](const LoginSuccessResponse&) { done = true; }, [&](const FailResponse&) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    // Uploads a map with that title as the logged-in player.
    void UploadMap(const std::string& title) {
        bool done = false;
        GameSaveData map;
        map.info_title = title;
        NetworkManager::ServiceModule.UploadMapFile(
            SaveFormat::Encode(map), engine::Image(16, 9).EncodePng().value_or(engine::Bytes{}),
            MapUploadForm(2, title, "by the window test"), [&](const SuccessResponse&) { done = true; },
            [&](const FailResponse&) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        NetworkMessagePanel::Hide();  // the upload's wait board; the upload dialog would hide it
    }
    // An account with one uploaded map, made through the game's own client; then logged out.
    void Seed() {
        RegisterAndLogin("windowp1", "Windy");
        UploadMap("Window map");
        TamselGame::user.Logout();
    }

    std::optional<ScratchDataDir> data;
    standin::StandinService service;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace TamselPuzzle
