// The service's own sensitive-word check and replacement.
#pragma once

#include "online/BaseModule.h"
#include "online/CheckSensitiveResponse.h"
#include "online/ReplaceSensitiveResponse.h"
#include "online/SensitiveWordPostForm.h"

namespace TamselPuzzle {

// Sends a text to one of two service routes through PostData, which gets both callbacks. The two
// methods take the same form and differ in route and in the response type named as template
// argument, which is what the success handler receives. The class adds no state of its own.
class SensitiveModule : public BaseModule {
  public:
    void CheckSensitiveWords(const SensitiveWordPostForm& data,
                             SuccessHandle<CheckSensitiveResponse> successHandle,
                             FailHandle failHandle) const {
        // The handles are taken by value and moved on, so neither may be used after this call.
        PostData<CheckSensitiveResponse>("checkSensitiveWords", data, std::move(successHandle),
                                         std::move(failHandle));
    }
    void ReplaceSensitiveWords(const SensitiveWordPostForm& data,
                               SuccessHandle<ReplaceSensitiveResponse> successHandle,
                               FailHandle failHandle) const {
        PostData<ReplaceSensitiveResponse>("replaceSensitiveWords", data, std::move(successHandle),
                                           std::move(failHandle));
    }
};

}  // namespace TamselPuzzle
