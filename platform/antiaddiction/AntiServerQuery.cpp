/*
 * Sends one GET and turns the engine's response into a Result, handing it to the callback. An
 * address that fails the https or loopback check never reaches the network.
 */
#include "platform/antiaddiction/AntiServerQuery.h"

#include <memory>

#include "engine/core/MainThread.h"
#include "engine/io/Http.h"
#include "engine/io/UrlEncode.h"

namespace OrvelGame::AntiAddiction {

void AntiServerQuery::Get(const std::string& url, const Params& params,
                          std::function<void(const Result&)> done) {
    if (!engine::UrlEncode::IsSecureOrLoopback(url)) {
        // Posted instead of called directly, so the callback does not run inside Get.
        engine::MainThread::Post([done = std::move(done)] {
            done(Result{false, {}, "refused: the address is not https"});
        });
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Get;
    request.url = engine::UrlEncode::WithQuery(url, params);
    // Caps the answer at 1 MiB (1,048,576 bytes).
    request.maxResponseBytes = 1u << 20;
    request.timeoutSeconds = 30;
    engine::Http::Send(std::move(request), [done = std::move(done)](engine::HttpResponse& r) {
        Result result;
        result.body.assign(r.body.begin(), r.body.end());
        result.ok = r.answered && r.status >= 200 && r.status < 300;
        result.serverDate = r.serverDate;
        // No answer gives the transport's error; a 404 gives "HTTP 404", with the body still
        // filled in.
        if (!r.answered) {
            result.error = r.error;
        } else if (!result.ok) {
            result.error = "HTTP " + std::to_string(r.status);
        }
        done(result);
    });
}

}  // namespace OrvelGame::AntiAddiction
