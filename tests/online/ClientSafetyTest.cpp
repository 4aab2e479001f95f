// What the web client keeps out of the log, where it sends the token, and answers built to hurt it.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "online/LogUtils.h"
#include "online/NetworkManager.h"
#include "online/PhoneForm.h"
#include "online/PhoneRegisterForm.h"
#include "online/RequestManager.h"
#include "online/UserModule.h"

namespace TamselPuzzle {
namespace {

// Checks the client from the outside, by what it logs, which addresses it accepts and how it ends
// a request whose answer it cannot take. Fails starts one request with a success and a failure
// callback, runs frames until either is called and returns the failure, or nothing after a
// success, so it also serves simply to wait for a request. Configure has to come before the
// requests, and a LogCapture has to be open before them to catch their lines.
class ClientSafety : public OnlineTest {
  protected:
    // T only names the success type, which cannot be deduced from the lambda passed in; Start is
    // deduced.
    template <typename T, typename Start>
    std::optional<FailResponse> Fails(Start start) {
        bool done = false;
        std::optional<FailResponse> out;
        start([&](const T&) { done = true; },
              [&](const FailResponse& f) {
                  out = f;
                  done = true;
              });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return out;
    }
};

TEST(LogMasking, SecretFieldsAtAnyDepthAreMasked) {
    // The secrets sit at three depths: at the top, inside an object, and in an object within a
    // list.
    const std::string body =
        R"({"phone":"13912345678","captcha":"481516","data":{"idCard":"110101199003074512","realName":"张三",)"
        R"("list":[{"proof":"13900001111"}],"nickName":"Nick"}})";
    const std::string logged = LogUtils::Mask(body);
    for (const char* secret : {"13912345678", "481516", "110101199003074512", "张三", "13900001111"}) {
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    }
    // An ordinary field has to survive, so dropping the whole text would not pass.
    EXPECT_NE(logged.find("Nick"), std::string::npos);
    // Too deep to walk: not logged, and no crash.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    // With 20000 levels the text is left out as a whole: not even one bracket remains.
    EXPECT_EQ(LogUtils::Mask(deep).find('['), std::string::npos);
}

TEST_F(ClientSafety, LogLinesCarryNoSecretsTokensOrQueries) {
    Configure(true);
    const std::string token = "tok-5b2e9d0c1f7a";
    UserModule::SetToken(token);
    // The answer echoes the token in a field of no secret name.
    AnswerAll(R"({"code":"200","message":"ok","data":{"note":"issued tok-5b2e9d0c1f7a"}})");
    engine::LogCapture cap;
    // The return value is ignored because the answer is a success; the request is made for its log
    // lines.
    Fails<SuccessResponse>(
        [](auto ok, auto fail) { TamselGame::user.SendSms(PhoneForm("13912345678"), ok, fail); });
    Fails<SuccessResponse>([](auto ok, auto fail) {
        TamselGame::user.Register(PhoneRegisterForm("481516", "13912345678", "password1", "N", 1), ok, fail);
    });
    Fails<SuccessResponse>([](auto ok, auto fail) {
        NetworkManager::ServiceModule.DownLoadMapFile("private-name.bytes", DownLoadType::String, ok, fail);
    });
    std::string all;
    for (const auto& line : cap.Lines()) all += line.text + "\n";
    // Guards the loop below, which would also pass if nothing had been logged.
    EXPECT_NE(all.find("sendSms"), std::string::npos) << "request lines are written";
    for (const char* secret : {"13912345678", "481516", "password1", "private-name", "tok-5b2e9d0c1f7a"}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
    }
}

TEST(ServiceAddress, OnlyHttpsOrThisMachine) {
    struct Case {
        const char* url;
        bool safe;
    };
    const std::vector<Case> cases = {
        {"https://service.example.com/tamsel/x", true},
        {"http://service.example.com/tamsel/x", false},
        {"http://127.0.0.1:8080/tamsel/x", true},
        {"http://127.8.9.10/x", true},
        {"http://localhost:99/x", true},
        {"http://[::1]:99/x", true},
        {"http://127.example.com/x", false},
        {"ftp://127.0.0.1/x", false},
        {"not an address", false},
    };
    for (const auto& c : cases) EXPECT_EQ(RequestManager::IsSafeServiceAddress(c.url), c.safe) << c.url;
}

TEST_F(ClientSafety, PlainHttpServiceIsRefusedUnsent) {
    Configure(false, {}, "http://service.example.com");
    UserModule::SetToken("tok-abc123456");
    engine::LogCapture cap;
    auto fail = Fails<SuccessResponse>(
        [](auto ok, auto fail) { TamselGame::user.SendSms(PhoneForm("13912345678"), ok, fail); });
    ASSERT_TRUE(fail);
    // Empty because no service answered; the refusal is the client's own.
    EXPECT_EQ(fail->code, "");
    EXPECT_TRUE(cap.Contains("is not https; nothing sent"));
}

TEST_F(ClientSafety, HostileAnswersAreRefusedAtReading) {
    Configure(true);  // masking and logging walk the answer too
    // 10000 nested arrays, correctly closed, so the depth is the problem and not the syntax.
    const std::string deep =
        R"({"code":"200","message":"x","data":)" + std::string(10000, '[') + std::string(10000, ']') + "}";
    // A well-formed login answer whose token alone is 6291456 characters long.
    const std::string hugeToken = R"({"code":"200","message":"ok","data":{"token":")" +
                                  std::string(6u << 20, 'a') +
                                  R"(","data":{"userId":"1","nickName":"n","platformId":"p"}}})";
    server.server.Post("/tamsel/selMapMsgByCondition", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(deep, "application/json");
    });
    server.server.Post("/tamsel/playerLogin", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(hugeToken, "application/json");
    });
    auto search = Fails<MapSearchSuccessResponse>(
        [](auto ok, auto fail) { NetworkManager::ServiceModule.SearchMap(MapSearchForm(), ok, fail); });
    ASSERT_TRUE(search);
    // The body says "200", yet the failure carries no code, so the answer was turned down before
    // its code counted.
    EXPECT_EQ(search->code, "");
    auto login = Fails<LoginSuccessResponse>([](auto ok, auto fail) {
        TamselGame::user.Login(AccountPasswordForm("someone", "password1", 0, ""), ok, fail);
    });
    ASSERT_TRUE(login);
    EXPECT_EQ(login->code, "");
    // A refused login must leave nothing behind, neither a token nor a user.
    EXPECT_TRUE(UserModule::Token().empty());
    EXPECT_FALSE(TamselGame::user.CurrentUserInfo);
}

}  // namespace
}  // namespace TamselPuzzle
