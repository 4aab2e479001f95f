// Sending a download.
#include "online/DownLoadRequest.h"

#include "online/LogUtils.h"

namespace TamselPuzzle {

// Fills in a GET for the address and hands it to Exchange with the caller's completion; the body
// is asked for as bytes only for DownLoadType::ByteArray.
void DownLoadRequest::OnSendImplement(const std::string& url, Complete complete) {
    LogUtils::Log("[Download]url请求：" + LogUtils::Address(url));
    engine::HttpRequest req;
    req.method = engine::HttpRequest::Method::Get;
    req.url = url;
    req.followRedirects = true;  // carries no credentials
    Exchange(std::move(req), "[Download]", _downLoadType == DownLoadType::ByteArray, true,
             std::move(complete));
}

}  // namespace TamselPuzzle
