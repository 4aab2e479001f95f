// The exchange shared by the request kinds.
#include "online/BaseRequest.h"

#include "engine/core/Log.h"
#include "online/LogUtils.h"

namespace TamselPuzzle {

// Sends one HTTP request and reduces the result to a RequestOverData for the caller. Without an
// answer just the error is set; with one, whatever its status, the status and either text or bytes
// are filled.
void BaseRequest::Exchange(engine::HttpRequest request, const std::string& tag, bool asBytes, bool logBody,
                           Complete complete) {
    // Read before the request is moved into Send.
    const std::string url = LogUtils::Address(request.url);
    engine::Http::Send(std::move(request), [url, tag, asBytes, logBody,
                                            complete = std::move(complete)](engine::HttpResponse& r) {
        RequestOverData out;
        if (!r.answered) {
            out.error = r.error.empty() ? "no answer" : r.error;
            LogUtils::Log(tag + url + "请求失败：" + out.error);
        } else {
            out.message = RequestOverData::ResponseMessage{r.status};
            if (asBytes) {
                // The size is logged first, because the next line moves the body away.
                LogUtils::Log(engine::Str(tag, url, "请求返回byte数量：", r.body.size()));
                out.responseBytes = std::move(r.body);
            } else {
                out.responseText.assign(r.body.begin(), r.body.end());
                LogUtils::Log(tag + url + "请求返回：" + (logBody ? LogUtils::Mask(out.responseText) : ""));
            }
        }
        if (complete) complete(out);
    });
}

}  // namespace TamselPuzzle
