// Query values percent-encoded as UTF-8, and the addresses personal data may go to.
#include <gtest/gtest.h>

#include "engine/io/UrlEncode.h"

namespace engine {
namespace {

// Covers two jobs: turning text into query strings byte by byte, and judging from a URL's scheme
// and host whether it is acceptable.
TEST(UrlEncode, EscapesEverythingButUnreservedBytes) {
    // 张 is three bytes in UTF-8 (E5 BC A0), so it gives three escapes; a space becomes %20, never
    // +.
    EXPECT_EQ(UrlEncode::Escape("张 三&x=1?#/+"), "%E5%BC%A0%20%E4%B8%89%26x%3D1%3F%23%2F%2B");
    EXPECT_EQ(UrlEncode::Escape("Az09-._~"), "Az09-._~");
    EXPECT_EQ(UrlEncode::Escape(""), "");
    EXPECT_EQ(UrlEncode::WithQuery("https://h/p", {{"a", "1 2"}, {"b", ""}}), "https://h/p?a=1%202&b=");
    // A URL that already has a query is extended with &, not a second ?.
    EXPECT_EQ(UrlEncode::WithQuery("https://h/p?k=v", {{"a", "1"}}), "https://h/p?k=v&a=1");
}

TEST(UrlEncode, OnlyHttpsOrLoopbackHttp) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://service.example.invalid:3000/VerifyIdcard", true},
        {"HTTPS://service.example.invalid/x", true},
        {"http://service.example.invalid:3000/VerifyIdcard", false},
        {"http://127.0.0.1:4000/VerifyIdcard", true},
        {"http://localhost/x", true},
        {"http://[::1]:80/x", true},
        {"http://127.0.0.1.example.invalid/x", false},
        {"http://127.0.0.1@service.example.invalid/x", false},
        {"ftp://127.0.0.1/x", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlEncode::IsSecureOrLoopback(c.url), c.ok) << c.url;
}

}  // namespace
}  // namespace engine
