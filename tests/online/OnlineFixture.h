// Fixture for the web client: a headless engine, a loopback service whose address is the configured
// one, a fresh data folder for the stored token, and nobody logged in.
#pragma once

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "engine/data/Assets.h"
#include "engine/data/DataTestSupport.h"
#include "engine/data/Paths.h"
#include "engine/data/Prefs.h"
#include "online/ServiceConfig.h"
#include "online/TamselGame.h"

namespace TamselPuzzle {

class OnlineTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetDataDir(data.path());
        Configure();
        TamselGame::user.Logout();
    }
    void TearDown() override {
        TamselGame::user.Logout();
        engine::Assets::ClearOverrides();
        ServiceConfig::Unload();
        EngineTest::TearDown();
        engine::Paths::SetDataDir({});
    }

    // Points the settings asset at the loopback service.
    void Configure(bool showLog = false, const std::vector<std::string>& ignoreTokenMethods = {},
                   const std::string& url = "") {
        nlohmann::json cfg = {{"url", url.empty() ? server.Url() : url},
                              {"projectName", "tamsel"},
                              {"responseCode_Success", "200"},
                              {"showLog", showLog},
                              {"ignoreTokenMethods", ignoreTokenMethods}};
        engine::Assets::SetOverride(ServiceConfig::kAssetName, cfg.dump());
        ServiceConfig::Unload();
    }

    // Answers every POST and GET under /tamsel/ with `answer` and records what came in.
    struct Seen {
        std::string path;
        std::string body;
        httplib::Headers headers;
        httplib::Params params;
    };
    void AnswerAll(std::string answer, int status = 200) {
        auto handler = [this, answer, status](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(seenMutex);
                seen.push_back({req.path, req.body, req.headers, req.params});
            }
            res.status = status;
            res.set_content(answer, "application/json");
        };
        server.server.Post("/tamsel/.*", handler);
        server.server.Get("/tamsel/.*", handler);
    }
    std::vector<Seen> Requests() {
        std::lock_guard lock(seenMutex);
        return seen;
    }

    bool RunUntil(const std::function<bool()>& done) { return FramesUntil(*eng, done); }

    engine::testing::ScratchDir data;
    LoopbackServer server;
    std::mutex seenMutex;
    std::vector<Seen> seen;
};

}  // namespace TamselPuzzle
