// HTTP requests on one worker thread (libcurl); every completion runs on the main thread.
//
//   engine::HttpRequest req;
//   req.method = engine::HttpRequest::Method::Post;
//   req.url = "https://service.example.invalid/game/playerLogin";
//   req.contentType = "application/json";
//   req.body = ...;
//   auto id = engine::Http::Send(std::move(req), [](engine::HttpResponse& r) { ... });  // main thread
//   engine::Http::Cancel(id);   // the callback will not run
//
// The callback runs exactly once, from the frame loop's main-thread queue, unless the request is
// cancelled first or Shutdown is called (the engine does so when it is destroyed): then it never runs.
// Server certificates are always verified; only http and https are spoken; bodies are capped at
// `maxResponseBytes`. Requests overlap freely and finish in any order. Send, Cancel and Shutdown are
// main-thread calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;  // an empty value is sent as a header with an empty value
};

// One part of a multipart/form-data body; sent without a file name.
struct HttpPart {
    std::string name;
    Bytes data;
    std::string contentType;
};

struct HttpRequest {
    enum class Method { Get, Post };
    static constexpr std::size_t kDefaultMaxResponseBytes = 64u << 20;

    Method method = Method::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    std::string contentType;      // of `body`
    Bytes body;                   // POST body, unless `parts` is not empty
    std::vector<HttpPart> parts;  // not empty: the body is multipart/form-data of these parts
    std::size_t maxResponseBytes = kDefaultMaxResponseBytes;
    long timeoutSeconds = 100;
    bool followRedirects = false;  // never for requests that carry credentials in headers
    // When `saveName` is set, a 2xx body is written atomically to saveFolder/saveName (not kept in
    // `body`). The name must be one safe file name (Paths::IsSafeName), or the request fails unsent.
    std::filesystem::path saveFolder;
    std::string saveName;
};

struct HttpResponse {
    bool answered = false;  // a complete HTTP answer arrived; `status` is its status
    int status = 0;
    Bytes body;
    std::filesystem::path savedFile;  // the written file, when one was asked for and written
    std::string error;                // why the exchange failed; empty when answered
    std::int64_t serverDate = 0;      // the answer's Date header in Unix seconds; 0 without one
};

class Http {
  public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(HttpResponse&)>;

    static RequestId Send(HttpRequest request, Callback done);
    // True when the request was still pending; its callback will not run.
    static bool Cancel(RequestId id);
    // Cancels every request and stops the worker thread; the next Send starts a new one.
    static void Shutdown();

    // Requests whose callback has neither run nor been cancelled.
    static std::size_t Pending();
    static bool WorkerRunning();

    // True when every byte may stand in a header value: visible ASCII, space, tab and bytes of 0x80 and
    // up; no control byte (CR, LF, NUL ...). Check values that come from outside before sending them.
    static bool IsHeaderValue(std::string_view value);

    // The status code's name in words without spaces ("NotFound"); the number for an unknown code.
    static std::string StatusName(int status);
    // "scheme://host:port" in lower case with the default port filled in; none for an unusable URL.
    static std::optional<std::string> Origin(std::string_view url);
};

}  // namespace engine
