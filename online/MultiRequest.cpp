// Sending a multipart request.
#include "online/MultiRequest.h"

#include "online/LogUtils.h"

namespace TamselPuzzle {

// Turns the stored multipart content into a POST with an answer limit of 8 MiB and hands it to
// Exchange together with the completion callback.
void MultiRequest::OnSendImplement(const std::string& url, Complete complete) {
    LogUtils::Log("[Multi]url请求：" + LogUtils::Address(url));
    // This has to come before the headers are copied into the request below, or the token would
    // stay behind in _content.
    if (!_content.HasHeader("token") && !Token.empty()) _content.AddHeader("token", Token);
    engine::HttpRequest req;
    req.method = engine::HttpRequest::Method::Post;
    req.url = url;
    req.parts = _content.Parts();
    req.headers = _content.Headers();
    req.maxResponseBytes = kMaxAnswerBytes;
    Exchange(std::move(req), "[Multi]", false, !LogUtils::IsSecretRoute(url), std::move(complete));
}

}  // namespace TamselPuzzle
