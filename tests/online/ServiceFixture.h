// Fixture for end-to-end tests: the stand-in service on a free loopback port, the game's settings
// pointed at it, a fresh data folder and nobody logged in. Call() runs frames until an operation's
// callback has run.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "StandinService.h"
#include "engine/data/Assets.h"
#include "engine/data/DataTestSupport.h"
#include "engine/data/Paths.h"
#include "engine/data/Prefs.h"
#include "engine/io/Image.h"
#include "engine/ui/Canvas.h"
#include "levels/save/GameSaveData.h"
#include "levels/save/SaveFormat.h"
#include "online/AccountPasswordForm.h"
#include "online/AccountRegisterForm.h"
#include "online/FailResponse.h"
#include "online/MapSearchForm.h"
#include "online/MapUploadForm.h"
#include "online/NetworkManager.h"
#include "online/OnlineScene.h"
#include "online/RequestManager.h"
#include "online/ServiceConfig.h"
#include "online/TamselGame.h"
#include "ui/SceneViews.h"

namespace TamselPuzzle {

template <typename T>
struct Outcome {
    std::optional<T> ok;
    std::optional<FailResponse> fail;
    bool Done() const { return ok.has_value() || fail.has_value(); }
};

class ServiceTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetDataDir(data.path());
        ASSERT_TRUE(service.Start());
        PointAt(service.Url());
        TamselGame::user.Logout();
    }
    void TearDown() override {
        TamselGame::user.Logout();
        engine::Assets::ClearOverrides();
        ServiceConfig::Unload();
        EngineTest::TearDown();
        engine::Paths::SetDataDir({});
    }

    void PointAt(const std::string& url, bool showLog = false) {
        nlohmann::json cfg = {{"url", url},
                              {"projectName", "tamsel"},
                              {"responseCode_Success", "200"},
                              {"showLog", showLog},
                              {"ignoreTokenMethods", nlohmann::json::array()}};
        engine::Assets::SetOverride(ServiceConfig::kAssetName, cfg.dump());
        ServiceConfig::Unload();
    }

    // Frames until `done` holds, for at most a generous wall-clock time: the service hashes passwords
    // and answers on its own threads, as slowly as a loaded machine makes it.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60.0) {
        return FramesUntil(*eng, done, seconds);
    }

    // Starts an operation given its two callbacks and waits for the one that runs.
    template <typename T, typename Start>
    Outcome<T> Call(Start start) {
        Outcome<T> out;
        start([&out](const T& r) { out.ok = r; }, [&out](const FailResponse& f) { out.fail = f; });
        EXPECT_TRUE(RunUntil([&] { return out.Done(); })) << "no answer";
        return out;
    }

    // A canvas holding the online screens of the title (or the game) scene, their first frames run.
    void OnlineScreens(bool title) {
        SceneViews::RegisterAll();
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        if (title) {
            OnlineScene::BuildTitle(canvas);
        } else {
            OnlineScene::BuildGame(canvas);
        }
        Frames(2);
    }

    // Registers an account and logs it in through the account module.
    void RegisterAndLogin(const std::string& account, const std::string& password = "password1",
                          const std::string& nick = "");
    engine::Bytes MapBytes(const std::string& title);
    // Uploads a map as the logged-in player; its id as the service lists it.
    std::string Upload(const std::string& title, int difficult = 2, const std::string& desc = "a map");

    engine::testing::ScratchDir data;
    static standin::Options QuickOptions() {
        standin::Options o;
        o.pbkdf2Iterations = 1000;  // hashing speed is not what these tests look at
        return o;
    }
    standin::StandinService service{QuickOptions()};
};

inline void ServiceTest::RegisterAndLogin(const std::string& account, const std::string& password,
                                          const std::string& nick) {
    auto reg = Call<SuccessResponse>([&](auto ok, auto fail) {
        TamselGame::user.Register(
            AccountRegisterForm("", account, password, nick.empty() ? account : nick, 0), ok, fail);
    });
    ASSERT_TRUE(reg.ok) << reg.fail->code << " " << reg.fail->message;
    auto login = Call<LoginSuccessResponse>([&](auto ok, auto fail) {
        TamselGame::user.Login(AccountPasswordForm(account, password, 0, ""), ok, fail);
    });
    ASSERT_TRUE(login.ok) << login.fail->code << " " << login.fail->message;
}

inline engine::Bytes ServiceTest::MapBytes(const std::string& title) {
    GameSaveData map;
    map.info_title = title;
    map.info_desc = "made by a test";
    map.AutomatonPassed = true;
    map.Blocks = {{0, 0}, {1, 0}, {0, 1}};
    return SaveFormat::Encode(map);
}

inline std::string ServiceTest::Upload(const std::string& title, int difficult, const std::string& desc) {
    const engine::Bytes png = engine::Image(16, 9).EncodePng().value_or(engine::Bytes{});
    auto up = Call<SuccessResponse>([&](auto ok, auto fail) {
        NetworkManager::ServiceModule.UploadMapFile(MapBytes(title), png,
                                                    MapUploadForm(difficult, title, desc), ok, fail);
    });
    EXPECT_TRUE(up.ok) << (up.fail ? up.fail->message : "");
    MapSearchForm form;
    form.searchType = MapSearchType::MapName;
    form.search = title;
    auto found = Call<MapSearchSuccessResponse>(
        [&](auto ok, auto fail) { NetworkManager::ServiceModule.SearchMap(form, ok, fail); });
    if (!found.ok || found.ok->data.data.empty()) return "";
    return found.ok->data.data.front().mapId;
}

}  // namespace TamselPuzzle
