// Http: requests over loopback complete once on the main thread; caps, refusals, downloads to a file,
// cancellation and shutdown with requests in flight.
#include "engine/io/Http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "engine/data/DataTestSupport.h"
#include "engine/io/Files.h"

using engine::Bytes;
using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

Bytes ToBytes(std::string_view s) {
    return Bytes(s.begin(), s.end());
}
std::string ToText(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

class HttpTest : public EngineTest {
  protected:
    // Sends and drives frames until the callback ran; the callback's thread and frame are recorded.
    HttpResponse Exchange(HttpRequest req) {
        int calls = 0;
        HttpResponse out;
        Http::Send(std::move(req), [&](HttpResponse& r) {
            ++calls;
            out = r;
            calledOnMain = std::this_thread::get_id() == mainThread && eng->InFrame();
        });
        EXPECT_TRUE(FramesUntil(*eng, [&] { return calls > 0; }));
        Frames(3);
        EXPECT_EQ(calls, 1);
        return out;
    }

    LoopbackServer server;
    std::thread::id mainThread = std::this_thread::get_id();
    bool calledOnMain = false;
};

TEST_F(HttpTest, PostsBodyAndHeadersAndReadsTheAnswerOnTheMainThread) {
    std::string seenType, seenBody, seenToken;
    server.server.Post("/echo", [&](const httplib::Request& req, httplib::Response& res) {
        seenType = req.get_header_value("Content-Type");
        seenBody = req.body;
        seenToken = req.get_header_value("token");
        res.status = 201;
        res.set_content("answer 答", "text/plain");
    });
    HttpRequest req;
    req.method = HttpRequest::Method::Post;
    req.url = server.Url("/echo");
    req.contentType = "application/json";
    req.body = ToBytes(R"({"a":1})");
    req.headers = {{"token", "abc"}};
    HttpResponse r = Exchange(std::move(req));
    EXPECT_TRUE(calledOnMain);
    EXPECT_TRUE(r.answered);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(ToText(r.body), "answer 答");
    EXPECT_EQ(seenType, "application/json");
    EXPECT_EQ(seenBody, R"({"a":1})");
    EXPECT_EQ(seenToken, "abc");
}

TEST_F(HttpTest, AHeaderWithAnEmptyValueIsSent) {
    RawCapture raw("{}");
    HttpRequest req;
    req.method = HttpRequest::Method::Post;
    req.url = raw.Url("/x");
    req.headers = {{"Token", ""}};
    HttpResponse r = Exchange(std::move(req));
    EXPECT_EQ(r.status, 200);
    EXPECT_NE(raw.Head().find("\r\nToken:\r\n"), std::string::npos) << raw.Head();
}

TEST_F(HttpTest, MultipartPartsArriveByNameWithTheirTypesAndNoFileNames) {
    httplib::MultipartFormDataItems parts;
    server.server.Post("/upload", [&](const httplib::Request& req, httplib::Response& res) {
        for (const auto& f : req.files) parts.push_back(f.second);
        res.set_content("{}", "application/json");
    });
    HttpRequest req;
    req.method = HttpRequest::Method::Post;
    req.url = server.Url("/upload");
    const Bytes binary = {0, 1, 2, 0xff, 0};
    req.parts = {{"json", ToBytes("{\"x\":\"y\"}"), "text/plain; charset=utf-8"},
                 {"file", binary, "application/octet-stream"}};
    HttpResponse r = Exchange(std::move(req));
    EXPECT_EQ(r.status, 200);
    ASSERT_EQ(parts.size(), 2u);
    std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.name > b.name; });
    EXPECT_EQ(parts[0].name, "json");
    EXPECT_EQ(parts[0].content, "{\"x\":\"y\"}");
    EXPECT_EQ(parts[0].content_type, "text/plain; charset=utf-8");
    EXPECT_EQ(parts[0].filename, "");
    EXPECT_EQ(parts[1].name, "file");
    EXPECT_EQ(parts[1].content, ToText(binary));
    EXPECT_EQ(parts[1].content_type, "application/octet-stream");
}

TEST_F(HttpTest, FailuresBecomeErrorsWithoutAnAnswer) {
    server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'x'), "text/plain");
    });
    struct Case {
        const char* what;
        std::string url;
        std::size_t cap;
        std::vector<engine::HttpHeader> headers;
        const char* error;  // part of the error text
    };
    const std::vector<Case> cases = {
        {"nobody listens", "http://127.0.0.1:1/x", HttpRequest::kDefaultMaxResponseBytes, {}, ""},
        {"body over the cap", server.Url("/big"), 1000, {}, "larger than 1000 bytes"},
        {"other schemes refused", "file:///etc/passwd", HttpRequest::kDefaultMaxResponseBytes, {}, ""},
        {"header injection", server.Url("/big"), 1000000, {{"token", "a\r\nX-Evil: 1"}}, "bad header"},
    };
    for (const Case& c : cases) {
        HttpRequest req;
        req.url = c.url;
        req.maxResponseBytes = c.cap;
        req.headers = c.headers;
        HttpResponse r = Exchange(std::move(req));
        EXPECT_FALSE(r.answered) << c.what;
        EXPECT_NE(r.error, "") << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
        EXPECT_TRUE(r.body.empty()) << c.what;
    }
}

TEST_F(HttpTest, DownloadsAreWrittenWholeIntoTheirFolderUnderSafeNamesOnly) {
    engine::testing::ScratchDir dir;
    server.server.Get("/map", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("map bytes", "application/octet-stream");
    });
    server.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such map", "text/plain");
    });
    struct Case {
        const char* path;
        std::string name;
        bool written;
        int status;
    };
    const std::vector<Case> cases = {
        {"/map", "abc123.map", true, 200},
        {"/missing", "gone.map", false, 404},
        {"/map", "../escape.map", false, 0},
        {"/map", "sub/inner.map", false, 0},
        {"/map", "..", false, 0},
        {"/map", "/etc/passwd", false, 0},
    };
    for (const Case& c : cases) {
        HttpRequest req;
        req.url = server.Url(c.path);
        req.saveFolder = dir.path() / "maps";
        req.saveName = c.name;
        HttpResponse r = Exchange(std::move(req));
        EXPECT_EQ(r.status, c.status) << c.name;
        if (c.written) {
            EXPECT_EQ(r.savedFile, dir.path() / "maps" / c.name);
            EXPECT_EQ(engine::Files::ReadText(r.savedFile).value_or(""), "map bytes");
            EXPECT_TRUE(r.body.empty());
        } else {
            EXPECT_TRUE(r.savedFile.empty()) << c.name;
        }
        if (c.status == 0) {
            EXPECT_NE(r.error, "") << c.name;
        }
    }
    // Only the one good file, and no temporary left beside it.
    EXPECT_EQ(engine::Files::List(dir.path() / "maps").size(), 1u);
    EXPECT_FALSE(engine::Files::Exists(dir.path() / "escape.map"));
}

TEST_F(HttpTest, CancelledRequestsNeverCallBack) {
    server.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        server.Hold();
        res.set_content("late", "text/plain");
    });
    server.server.Get("/fast", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("now", "text/plain");
    });
    int slowCalls = 0, fastCalls = 0;
    HttpRequest slow;
    slow.url = server.Url("/slow");
    const Http::RequestId id = Http::Send(std::move(slow), [&](HttpResponse&) { ++slowCalls; });
    ASSERT_TRUE(server.WaitHeld(1));
    EXPECT_TRUE(Http::Cancel(id));
    EXPECT_FALSE(Http::Cancel(id));
    server.Release();
    HttpRequest fast;
    fast.url = server.Url("/fast");
    Http::Send(std::move(fast), [&](HttpResponse&) { ++fastCalls; });
    EXPECT_TRUE(FramesUntil(*eng, [&] { return fastCalls > 0; }));
    Frames(10);
    EXPECT_EQ(slowCalls, 0);
    EXPECT_EQ(fastCalls, 1);
    EXPECT_EQ(Http::Pending(), 0u);
}

TEST_F(HttpTest, EngineShutdownDropsRequestsInFlightAndStopsTheWorker) {
    server.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        server.Hold();
        res.set_content("late", "text/plain");
    });
    auto alive = std::make_shared<int>(0);
    std::atomic<int> calls{0};
    for (int i = 0; i < 3; ++i) {
        HttpRequest req;
        req.url = server.Url("/slow");
        Http::Send(std::move(req), [&calls, owner = std::weak_ptr<int>(alive)](HttpResponse&) {
            ++calls;
            EXPECT_FALSE(owner.expired());
        });
    }
    ASSERT_TRUE(server.WaitHeld(3));
    alive.reset();
    eng.reset();
    EXPECT_FALSE(Http::WorkerRunning());
    EXPECT_EQ(Http::Pending(), 0u);
    server.Release();
    // A new engine sees nothing of the old requests.
    eng = std::make_unique<engine::Engine>();
    Frames(20);
    EXPECT_EQ(calls.load(), 0);
}

TEST(HttpNames, StatusNamesAndOrigins) {
    EXPECT_EQ(Http::StatusName(404), "NotFound");
    EXPECT_EQ(Http::StatusName(500), "InternalServerError");
    EXPECT_EQ(Http::StatusName(299), "299");
    struct Case {
        const char* url;
        std::optional<std::string> origin;
    };
    const std::vector<Case> cases = {
        {"https://Service.Example.invalid/tamsel/x", "https://service.example.invalid:443"},
        {"https://service.example.invalid:443", "https://service.example.invalid:443"},
        {"http://127.0.0.1:8080/a?b=c", "http://127.0.0.1:8080"},
        {"https://service.example.invalid.evil.test/", "https://service.example.invalid.evil.test:443"},
        {"", std::nullopt},
        {"not a url", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Http::Origin(c.url), c.origin) << c.url;
}

}  // namespace
