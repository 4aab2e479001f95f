// The client's entry points: route addresses, the token, sending, and the rules that turn an outcome
// into exactly one of the two callbacks, on the main thread.
//
//   RequestManager::JsonPostWithCfgUrl<SuccessResponse>("sendSms", json, onSuccess, onFail);
//
// A callback that touches a scene object should hold an engine::Ref to it: the object may be gone by
// the time the answer arrives. Destroying the engine drops every request still in flight unanswered.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/BaseRequest.h"
#include "online/FailResponse.h"
#include "online/JsonRequest.h"
#include "online/JsonUtils.h"

namespace TamselPuzzle {

template <typename T>
using SuccessHandle = std::function<void(const T&)>;
using FailHandle = std::function<void(const FailResponse&)>;

class RequestManager {
  public:
    using Complete = BaseRequest::Complete;

    static std::string ServerUrl();
    static std::string SuccessCode();
    static std::string CombineUrlAndProjectName(const std::string& url);
    static std::string CombineUrl(const std::string& url, const std::string& method);

    // Sends to CombineUrl(url, method), with the stored token unless the route is exempt or the
    // address is not on the configured service host.
    static void SendRequest(const std::string& url, const std::string& method,
                            std::shared_ptr<BaseRequest> request, Complete complete);
    static void SendRequestWithCfgUrl(const std::string& method, std::shared_ptr<BaseRequest> request,
                                      Complete complete) {
        SendRequest(CombineUrlAndProjectName(ServerUrl()), method, std::move(request), std::move(complete));
    }
    static void PostTo(const std::string& url, std::shared_ptr<BaseRequest> request, Complete complete);
    // https, or plain http to this machine only.
    static bool IsSafeServiceAddress(const std::string& url);

    template <typename T>
    static void Post(const std::string& url, const std::string& method, std::shared_ptr<BaseRequest> request,
                     SuccessHandle<T> successHandle, FailHandle failHandle) {
        std::shared_ptr<BaseRequest> kept = request;
        SendRequest(url, method, std::move(request),
                    [kept, successHandle = std::move(successHandle),
                     failHandle = std::move(failHandle)](const RequestOverData& complete) {
                        ResponseDispose<T>(*kept, complete, successHandle, failHandle);
                    });
    }
    template <typename T>
    static void PostWithCfgUrl(const std::string& method, std::shared_ptr<BaseRequest> request,
                               SuccessHandle<T> successHandle, FailHandle failHandle) {
        Post<T>(CombineUrlAndProjectName(ServerUrl()), method, std::move(request), std::move(successHandle),
                std::move(failHandle));
    }
    template <typename T>
    static void JsonPost(const std::string& url, const std::string& method, std::string jsonData,
                         SuccessHandle<T> successHandle, FailHandle failHandle) {
        Post<T>(url, method, std::make_shared<JsonRequest>(std::move(jsonData)), std::move(successHandle),
                std::move(failHandle));
    }
    template <typename T>
    static void JsonPostWithCfgUrl(const std::string& method, std::string jsonData,
                                   SuccessHandle<T> successHandle, FailHandle failHandle) {
        JsonPost<T>(CombineUrlAndProjectName(ServerUrl()), method, std::move(jsonData),
                    std::move(successHandle), std::move(failHandle));
    }

    template <typename T>
    static void ResponseDispose(const BaseRequest& request, const RequestOverData& complete,
                                const SuccessHandle<T>& successHandle, const FailHandle& failHandle) {
        const std::string error = complete.ErrorMessage();
        if (!error.empty()) {
            if (failHandle) failHandle(FailResponse("", error));
            return;
        }
        if (request.Answer() == BaseRequest::AnswerKind::Json) {
            ParserJsonResponse<T>(complete.responseText, successHandle, failHandle);
        } else {
            ParserCommonResponse<T>(complete, successHandle);
        }
    }

    template <typename T>
    static void ParserJsonResponse(const std::string& responseText, const SuccessHandle<T>& successHandle,
                                   const FailHandle& failHandle) {
        bool readable = true;
        T answer = JsonUtils::ParserResponse<T>(responseText, &readable);
        answer.responseText = responseText;
        if (readable && answer.code == SuccessCode()) {
            if (successHandle) successHandle(answer);
            return;
        }
        // An unreadable answer fails with an empty code and an empty message: the panels show a text
        // of their own.
        FailResponse fail = JsonUtils::ParserResponse<FailResponse>(responseText);
        fail.responseText = responseText;
        if (failHandle) failHandle(fail);
    }

    template <typename T>
    static void ParserCommonResponse(const RequestOverData& complete, const SuccessHandle<T>& successHandle) {
        T answer{};
        answer.code = SuccessCode();
        answer.responseText = complete.responseText;
        if (complete.responseBytes) answer.responseBytes = *complete.responseBytes;
        if (successHandle) successHandle(answer);
    }
};

}  // namespace TamselPuzzle
