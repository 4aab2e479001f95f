// The web client over loopback: addresses, the token header, the completion rules, one callback on the
// main thread, redacted logs, and requests dropped when the engine goes away.
#include "online/RequestManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "OnlineFixture.h"
#include "engine/io/Http.h"
#include "online/MapSearchSuccessResponse.h"
#include "online/SuccessResponse.h"
#include "online/UserModule.h"

namespace TamselPuzzle {
namespace {

// Sends requests through RequestManager to a loopback server and checks what arrives, which
// callback runs and what is logged. The Post helper starts a request, drives engine frames until a
// callback has counted itself in an Outcome, and then runs a few more to catch a second one.
// Callbacks have to come on the main thread inside a frame, so a test must keep driving frames to
// see a result. Several tests change the settings through Configure, which also unloads the old
// ones, and must do so before the request they are meant for.
struct Outcome {
    int successCalls = 0;
    int failCalls = 0;
    // Starts true and is only ever combined with "and", so a single callback on another thread or
    // outside a frame leaves it false.
    bool onMain = true;
    SuccessResponse success;
    FailResponse fail;
    int Calls() const { return successCalls + failCalls; }
};

class RequestManagerTest : public OnlineTest {
  protected:
    // Posts `json` to the route and drives frames until a callback ran, then a few more.
    Outcome Post(const std::string& method, const std::string& json = "{}") {
        Outcome o;
        const auto main = std::this_thread::get_id();
        RequestManager::JsonPostWithCfgUrl<SuccessResponse>(
            method, json,
            [&](const SuccessResponse& r) {
                ++o.successCalls;
                o.success = r;
                // The right thread alone is not enough: the engine must also be in the middle of a
                // frame when the callback runs.
                o.onMain = o.onMain && std::this_thread::get_id() == main && eng->InFrame();
            },
            [&](const FailResponse& f) {
                ++o.failCalls;
                o.fail = f;
                o.onMain = o.onMain && std::this_thread::get_id() == main && eng->InFrame();
            });
        EXPECT_TRUE(RunUntil([&] { return o.Calls() > 0; }));
        // A wrongly repeated callback would come after the first, so the count of exactly one is
        // checked only after three more frames.
        Frames(3);
        EXPECT_EQ(o.Calls(), 1);
        EXPECT_TRUE(o.onMain);
        return o;
    }
};

TEST(RequestManagerUrls, RoutesJoinTheBaseAndProjectWithSingleSlashes) {
    // This test has no fixture, so it sets the asset itself and unloads the settings to make the
    // next read use it.
    engine::Assets::SetOverride(ServiceConfig::kAssetName, R"({"url": "https://service.example.invalid"})");
    ServiceConfig::Unload();
    struct Case {
        std::string url, method, expected;
    };
    const std::vector<Case> cases = {
        {"https://h.invalid", "playerLogin", "https://h.invalid/tamsel/playerLogin"},
        {"https://h.invalid/", "playerLogin", "https://h.invalid/tamsel/playerLogin"},
        {"https://h.invalid/api", "map/increasePlayCount",
         "https://h.invalid/api/tamsel/map/increasePlayCount"},
        {"https://h.invalid", "selMapMsgByCondition?fileName=a b.map",
         "https://h.invalid/tamsel/selMapMsgByCondition?fileName=a b.map"},
    };
    for (const Case& c : cases) {
        // The project goes between base and method. A base with or without a closing slash gives
        // the same address, and the space in the query passes through unchanged.
        EXPECT_EQ(RequestManager::CombineUrl(RequestManager::CombineUrlAndProjectName(c.url), c.method),
                  c.expected);
    }
    EXPECT_EQ(RequestManager::CombineUrl("https://h.invalid/x", "m"), "https://h.invalid/x/m");
    EXPECT_EQ(RequestManager::ServerUrl(), "https://service.example.invalid");

    // An asset that cannot be read: no address, the default success code, and the error says which.
    engine::Assets::SetOverride(ServiceConfig::kAssetName, "not json");
    ServiceConfig::Unload();
    // The capture has to exist before the next call, because that call is the one that reads the
    // broken asset and logs the error.
    engine::LogCapture log;
    EXPECT_EQ(RequestManager::ServerUrl(), "");
    EXPECT_EQ(RequestManager::SuccessCode(), "200");
    EXPECT_NE(log.Errors().find("ServiceConfig"), std::string::npos);
    // No TearDown cleans up here; without these two lines the unreadable asset would stay in force
    // for later tests.
    engine::Assets::ClearOverrides();
    ServiceConfig::Unload();
}

TEST_F(RequestManagerTest, AnswersBecomeOneSuccessOrOneFailure) {
    struct Case {
        const char* route;
        int status;
        std::string body;
        bool success;
        std::string code, message;
    };
    // For a readable answer the code in the body decides, not the HTTP status: "720" under status
    // 200 is a failure, and a numeric 200 counts like "200". With an HTTP error the message is the
    // body if there is one, as for 500, and otherwise the name of the status, as for 404.
    const std::vector<Case> cases = {
        {"ok", 200, R"({"code":"200","message":"fine","extra":[1]})", true, "200", "fine"},
        {"numeric", 200, R"({"code":200,"message":"fine"})", true, "200", "fine"},
        {"refused", 200, R"({"code":"720","message":"token expired"})", false, "720", "token expired"},
        {"missing", 404, "", false, "", "NotFound"},
        {"broken", 500, "server exploded", false, "", "server exploded"},
        // Unreadable answers fail with an empty code and an empty message.
        {"text", 200, "<html>maintenance</html>", false, "", ""},
        {"array", 200, "[1,2]", false, "", ""},
        {"empty", 200, "", false, "", ""},
    };
    for (const Case& c : cases) {
        server.server.Post(std::string("/tamsel/") + c.route,
                           [c](const httplib::Request&, httplib::Response& res) {
                               res.status = c.status;
                               res.set_content(c.body, "application/json");
                           });
    }
    for (const Case& c : cases) {
        // A new capture for each case keeps the log counts below from including earlier cases.
        engine::LogCapture caseLog;
        Outcome o = Post(c.route);
        EXPECT_EQ(o.successCalls, c.success ? 1 : 0) << c.route;
        // The cast gives both branches the common base type, so one set of checks serves whichever
        // callback ran.
        const BaseResponse& r = c.success ? static_cast<const BaseResponse&>(o.success) : o.fail;
        EXPECT_EQ(r.code, c.code) << c.route;
        EXPECT_EQ(r.message, c.message) << c.route;
        // A readable 2xx keeps the whole body; transport and HTTP failures carry none.
        EXPECT_EQ(r.responseText, c.status == 200 ? c.body : "") << c.route;
        // An empty body is unreadable too, but it must not log a parse error; only text that is
        // there and is not a JSON object does.
        const bool unreadable = std::string(c.route) == "text" || std::string(c.route) == "array";
        EXPECT_EQ(caseLog.Count("解析错误:") > 0, unreadable) << c.route;
        EXPECT_EQ(caseLog.Count("maintenance"), 0) << "the parse-error line quotes the answer";
    }
}

TEST_F(RequestManagerTest, NoAnswerIsAFailureWithAnEmptyCode) {
    // Nothing is expected to listen on this port, so the request fails before there is any HTTP
    // status. The message must only be non-empty, since its wording comes from the transport.
    Configure(false, {}, "http://127.0.0.1:1");
    Outcome o = Post("playerLogin");
    EXPECT_EQ(o.fail.code, "");
    EXPECT_NE(o.fail.message, "");
}

TEST_F(RequestManagerTest, TheTokenGoesOnlyToTheServiceHostAndNotOnExemptRoutes) {
    AnswerAll(R"({"code":"200"})");
    struct Case {
        const char* what;
        std::string token;
        std::string base;  // empty: the configured one
        std::string method;
        bool sent;
    };
    // The name localhost reaches the same server under another host text, so the request can still
    // be recorded while the client has to treat the host as foreign.
    const std::string other = "http://localhost:" + std::to_string(server.port());
    const std::vector<Case> cases = {
        {"stored token", "tok-1", "", "search", true},
        {"nothing stored", "", "", "search", false},
        {"exempt route", "tok-1", "", "playerLogin", false},
        {"query part not exempt", "tok-1", "", "playerLogin?x=1", true},
        {"another host", "tok-1", other + "/tamsel/", "search", false},
    };
    // An exemption is compared with the whole method text, so "playerLogin" is exempt while
    // "playerLogin?x=1" still carries the token.
    Configure(false, {"playerLogin"});
    for (const Case& c : cases) {
        UserModule::SetToken(c.token);
        seen.clear();
        int calls = 0;
        const std::string base =
            c.base.empty() ? RequestManager::CombineUrlAndProjectName(server.Url()) : c.base;
        // JsonPost takes the base as given instead of from the settings, which lets a case aim at
        // another host.
        RequestManager::JsonPost<SuccessResponse>(
            base, c.method, "{}", [&](const SuccessResponse&) { ++calls; },
            [&](const FailResponse&) { ++calls; });
        ASSERT_TRUE(RunUntil([&] { return calls > 0; })) << c.what;
        auto got = Requests();
        ASSERT_EQ(got.size(), 1u) << c.what;
        // With no token to send the header is absent altogether, not present with an empty value.
        EXPECT_EQ(got[0].headers.count("token"), c.sent ? 1u : 0u) << c.what;
        if (c.sent) {
            EXPECT_EQ(got[0].headers.find("token")->second, c.token) << c.what;
        }
        EXPECT_EQ(got[0].headers.find("Content-Type")->second, "application/json") << c.what;
    }
}

TEST_F(RequestManagerTest, RequestsStartedInOneFrameCompleteIndependently) {
    server.server.Post("/tamsel/a", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"code":"200","message":"a"})", "application/json");
    });
    server.server.Post("/tamsel/b", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"code":"300","message":"b"})", "application/json");
    });
    std::vector<std::string> got;
    // The same route is posted twice to show that equal requests are not merged, and "b" fails
    // between them without touching the others.
    for (const char* route : {"a", "b", "a"}) {
        RequestManager::JsonPostWithCfgUrl<SuccessResponse>(
            route, "{}", [&](const SuccessResponse& r) { got.push_back("ok " + r.message); },
            [&](const FailResponse& f) { got.push_back("fail " + f.message); });
    }
    ASSERT_TRUE(RunUntil([&] { return got.size() >= 3; }));
    Frames(5);
    // The answers may come back in any order, so they are sorted before the comparison.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"fail b", "ok a", "ok a"}));
    EXPECT_EQ(engine::Http::Pending(), 0u);
}

TEST_F(RequestManagerTest, LogsOnlyWhenAskedAndNeverCarrySecrets) {
    AnswerAll(
        R"({"code":"200","message":"ok","data":{"token":"answer-token-77","data":{"platformId":"p9"}}})");
    UserModule::SetToken("stored-token-55");
    const std::vector<std::string> secrets = {"stored-token-55", "answer-token-77", "pass-word-1",
                                              "1101011990"};
    // Each post hides a secret in a different place: a top-level field, a nested object, and JSON
    // text inside a string value. The generic callback counts successes and failures alike.
    auto sendAll = [&] {
        int calls = 0;
        auto done = [&](const auto&) { ++calls; };
        RequestManager::JsonPostWithCfgUrl<SuccessResponse>(
            "playerLogin", R"({"operateType":0,"proof":"me","password":"pass-word-1","nickName":""})", done,
            done);
        RequestManager::JsonPostWithCfgUrl<SuccessResponse>(
            "selMapMsgByCondition",
            R"({"search":"x","nested":{"password":"pass-word-1","idCard":"1101011990"}})", done, done);
        RequestManager::JsonPostWithCfgUrl<SuccessResponse>(
            "modifyAntiAddictionInfo", R"({"antiAddictionInfo":"{\"idCard\":\"1101011990\"}"})", done, done);
        EXPECT_TRUE(RunUntil([&] { return calls >= 3; }));
    };

    engine::LogCapture quiet;
    sendAll();
    EXPECT_EQ(quiet.Count("[Json]"), 0);

    // The fixture starts with logging off, so the round above ran silent; this reload switches it
    // on for the second.
    Configure(true);
    engine::LogCapture loud;
    sendAll();
    EXPECT_EQ(loud.Count("[Json]url请求："), 3);
    EXPECT_EQ(loud.Count("请求返回："), 3);
    // Only the values of the sensitive fields are masked, at any depth shown here; the other
    // fields and their order stay readable.
    EXPECT_TRUE(
        loud.Contains("selMapMsgByCondition==="
                      R"({"search":"x","nested":{"password":"***","idCard":"***"}})"));
    EXPECT_TRUE(loud.Contains("/tamsel/playerLogin==="));
    for (const auto& line : loud.Lines()) {
        for (const auto& s : secrets) EXPECT_EQ(line.text.find(s), std::string::npos) << line.text;
        // For the login route masking is not enough: neither the body nor the answer is logged, so
        // the line ends right at its marker.
        if (line.text.find("playerLogin") != std::string::npos) {
            EXPECT_TRUE(line.text.ends_with("===") || line.text.ends_with("请求返回：")) << line.text;
        }
    }
}

TEST_F(RequestManagerTest, DestroyingTheEngineDropsRequestsInFlight) {
    server.server.Post("/tamsel/slow", [&](const httplib::Request&, httplib::Response& res) {
        // The handler blocks here until Release, which keeps the request unanswered for as long as
        // the test needs.
        server.Hold();
        res.set_content(R"({"code":"200"})", "application/json");
    });
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        RequestManager::JsonPostWithCfgUrl<SuccessResponse>(
            "slow", "{}", [&](const SuccessResponse&) { ++calls; }, [&](const FailResponse&) { ++calls; });
    }
    // Both requests must have reached the server first, or the engine could go away before
    // anything was in flight.
    ASSERT_TRUE(server.WaitHeld(2));
    // The engine goes before the answers are released. The worker must already have stopped at the
    // next check, so the shutdown cannot have waited for the server.
    eng.reset();
    EXPECT_FALSE(engine::Http::WorkerRunning());
    server.Release();
    // A new engine runs frames after the release to show that the old callbacks are not delivered
    // through it.
    eng = std::make_unique<engine::Engine>();
    Frames(20);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace TamselPuzzle
