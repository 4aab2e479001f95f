// A login answer whose token could not be sent back in a request header is a failed login: never stored.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "engine/io/Http.h"
#include "online/TamselGame.h"

namespace TamselPuzzle {
namespace {

using LoginTokenTest = OnlineTest;

TEST_F(LoginTokenTest, TokenThatCannotStandInAHeaderIsRefusedAndNotStored) {
    // JSON escapes of CR LF, NUL, another control byte and DEL.
    const char* tokens[] = {"abc\\r\\nX-Injected: 1", "abc\\u0000def", "abc\\u0007", "abc\\u007f"};
    for (const char* token : tokens) {
        const std::string answer =
            std::string(R"({"code":"200","data":{"token":")") + token + R"(","data":{"userId":"u3"}}})";
        server.server.Post("/tamsel/playerLogin", [answer](const httplib::Request&, httplib::Response& res) {
            res.set_content(answer, "application/json");
        });
        UserModule::SetToken("");
        TamselGame::user.CurrentUserInfo.reset();
        std::optional<FailResponse> failure;
        TamselGame::user.Login(
            AccountPasswordForm("me", "pw", 0, ""), [](const LoginSuccessResponse&) { ADD_FAILURE(); },
            [&](const FailResponse& f) { failure = f; });
        ASSERT_TRUE(RunUntil([&] { return failure.has_value(); })) << token;
        EXPECT_EQ(failure->code, "") << token;  // shown as the service failure it is
        EXPECT_EQ(UserModule::Token(), "") << token;
        EXPECT_FALSE(TamselGame::user.CurrentUserInfo) << token;
    }
}

TEST(HeaderValues, ControlBytesCannotStandInAHeader) {
    EXPECT_TRUE(engine::Http::IsHeaderValue("eyJhbGciOi.J9-_+/= x\t\xe4\xb8\xad"));
    EXPECT_TRUE(engine::Http::IsHeaderValue(""));
    for (const char* bad : {"a\rb", "a\nb", "a\x7f", "a\x01"})
        EXPECT_FALSE(engine::Http::IsHeaderValue(bad)) << bad;
    EXPECT_FALSE(engine::Http::IsHeaderValue(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace TamselPuzzle
