// Route addresses, the token and sending.
#include "online/RequestManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Http.h"
#include "online/ServiceConfig.h"
#include "online/UserModule.h"

namespace TamselPuzzle {

// Builds the service's addresses, decides whether a request may go out and with which token, and
// sends it. SendRequest joins the address, compares its origin with the configured service, sets
// the token and passes the request to PostTo. PostTo neither checks the address nor touches the
// token. The configuration may be null, so each helper that reads it has a fallback.
std::string RequestManager::ServerUrl() {
    const ServiceConfig* cfg = ServiceConfig::Instance();
    return cfg ? cfg->Url() : std::string();
}

std::string RequestManager::SuccessCode() {
    const ServiceConfig* cfg = ServiceConfig::Instance();
    return cfg ? cfg->responseCode_Success : std::string("200");
}

std::string RequestManager::CombineUrlAndProjectName(const std::string& url) {
    const ServiceConfig* cfg = ServiceConfig::Instance();
    const std::string project = cfg ? cfg->projectName : ServiceConfig{}.projectName;
    std::string out = url;
    if (out.empty() || out.back() != '/') out += '/';
    return out + project + "/";
}

// Adds a slash only if url lacks one: "a" and "a/" with "b" both give "a/b". A slash at the start
// of method is kept.
std::string RequestManager::CombineUrl(const std::string& url, const std::string& method) {
    const bool slash = !url.empty() && url.back() == '/';
    return url + (slash ? "" : "/") + method;
}

void RequestManager::SendRequest(const std::string& url, const std::string& method,
                                 std::shared_ptr<BaseRequest> request, Complete complete) {
    const std::string full = CombineUrl(url, method);
    const ServiceConfig* cfg = ServiceConfig::Instance();
    // Compares the bare method name, so an entry must match it exactly.
    const bool exempt = cfg && std::find(cfg->ignoreTokenMethods.begin(), cfg->ignoreTokenMethods.end(),
                                         method) != cfg->ignoreTokenMethods.end();
    // The token goes to the configured service host only, whatever address a caller names.
    const auto serviceOrigin = engine::Http::Origin(ServerUrl());
    // serviceOrigin is tested first because two empty origins would compare equal, and an
    // unreadable address would then count as the service.
    const bool toService = serviceOrigin && engine::Http::Origin(full) == serviceOrigin;
    // Nothing goes to the service in the clear, except to this machine (the stand-in service).
    if (toService && !IsSafeServiceAddress(full)) {
        engine::Log::Warning("[NetworkManager] refused: the service address " + *serviceOrigin +
                             " is not https; nothing sent");
        // The refusal is posted, not called here, so the callback does not run inside the caller's
        // own SendRequest call.
        engine::MainThread::Post([complete = std::move(complete)] {
            RequestOverData refused;
            refused.error = "the service address is not https";
            if (complete) complete(refused);
        });
        return;
    }
    // Set on every send, so a request object used again does not carry an old token to an exempt
    // route or another host.
    request->Token = (!exempt && toService) ? UserModule::Token() : std::string();
    PostTo(full, std::move(request), std::move(complete));
}

// Judges by the origin alone, so the path plays no part. An address without a readable origin is
// refused.
bool RequestManager::IsSafeServiceAddress(const std::string& url) {
    const auto origin = engine::Http::Origin(url);
    if (!origin) return false;
    if (origin->rfind("https://", 0) == 0) return true;
    if (origin->rfind("http://", 0) != 0) return false;
    const std::string hostPort = origin->substr(7);
    // Cuts at the last colon, since an IPv6 host has colons of its own: "[::1]:8080" leaves
    // "[::1]".
    const std::string host = hostPort.substr(0, hostPort.rfind(':'));
    // 127.0.0.0/8 as a literal address only: a name such as "127.example.com" is anywhere.
    const bool loopbackV4 = host.rfind("127.", 0) == 0 && std::count(host.begin(), host.end(), '.') == 3 &&
                            host.find_first_not_of("0123456789.") == std::string::npos;
    return loopbackV4 || host == "localhost" || host == "[::1]";
}

void RequestManager::PostTo(const std::string& url, std::shared_ptr<BaseRequest> request, Complete complete) {
    // The callback holds this copy, so the request object lives as long as the callback does, even
    // if the caller has let go of it.
    std::shared_ptr<BaseRequest> kept = request;
    request->Send(url, [kept, complete = std::move(complete)](const RequestOverData& outcome) {
        if (complete) complete(outcome);
    });
}

}  // namespace TamselPuzzle
