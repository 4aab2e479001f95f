// Sending a JSON request.
#include "online/JsonRequest.h"

#include "online/LogUtils.h"

namespace TamselPuzzle {

// Posts the stored JSON text to the given address and leaves the exchange to the base class. The
// address is logged without its query, the body only when IsSecretRoute does not match.
void JsonRequest::OnSendImplement(const std::string& url, Complete complete) {
    const bool logBody = !LogUtils::IsSecretRoute(url);
    LogUtils::Log("[Json]url请求：" + LogUtils::Address(url) +
                  "===" + (logBody ? LogUtils::Mask(_jsonData) : ""));
    engine::HttpRequest req;
    req.method = engine::HttpRequest::Method::Post;
    req.url = url;
    req.contentType = "application/json";
    req.body.assign(_jsonData.begin(), _jsonData.end());
    req.maxResponseBytes = kMaxAnswerBytes;
    // With an empty token the header is left out altogether.
    if (!Token.empty()) req.headers.push_back({"token", Token});
    Exchange(std::move(req), "[Json]", false, logBody, std::move(complete));
}

}  // namespace TamselPuzzle
