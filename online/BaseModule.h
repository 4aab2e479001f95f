// The base of the service modules: posts a form or a ready request to a route and reads records.
#pragma once

#include <memory>
#include <string>

#include "online/BasePostForm.h"
#include "online/RequestManager.h"

namespace TamselPuzzle {

// Turns service calls into RequestManager requests, typed by the answer record T. The PostData
// overloads differ in whether the caller names the url or leaves it to the configuration, and in
// whether the body is a form, serialised here, or a request built beforehand.
class BaseModule {
  public:
    virtual ~BaseModule() = default;

    // The form becomes text before the request is handed on, so `data` need not outlive this call.
    template <typename T>
    void PostData(const std::string& method, const BasePostForm& data, SuccessHandle<T> successHandle,
                  FailHandle failHandle) const {
        RequestManager::JsonPostWithCfgUrl<T>(method, ToJson(data), std::move(successHandle),
                                              std::move(failHandle));
    }
    template <typename T>
    void PostData(const std::string& method, std::shared_ptr<BaseRequest> request,
                  SuccessHandle<T> successHandle, FailHandle failHandle) const {
        RequestManager::PostWithCfgUrl<T>(method, std::move(request), std::move(successHandle),
                                          std::move(failHandle));
    }
    // `url` and `method` are both strings, so swapping them still compiles; the url comes first.
    template <typename T>
    void PostData(const std::string& url, const std::string& method, const BasePostForm& data,
                  SuccessHandle<T> successHandle, FailHandle failHandle) const {
        RequestManager::JsonPost<T>(url, method, ToJson(data), std::move(successHandle),
                                    std::move(failHandle));
    }
    template <typename T>
    void PostData(const std::string& url, const std::string& method, std::shared_ptr<BaseRequest> request,
                  SuccessHandle<T> successHandle, FailHandle failHandle) const {
        RequestManager::Post<T>(url, method, std::move(request), std::move(successHandle),
                                std::move(failHandle));
    }

    // The virtual call picks the override of the form's real class, so derived fields are kept
    // although the parameter is a base reference.
    static std::string ToJson(const BasePostForm& data) { return JsonUtils::Dump(data.ToJson()); }
    template <typename T>
    static T FromJson(const std::string& json) {
        return JsonUtils::FromJson<T>(json);
    }
};

}  // namespace TamselPuzzle
