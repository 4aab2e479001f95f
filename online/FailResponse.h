// A failed request. An empty `code` means the service did not answer or answered with an HTTP error
// (or an answer that could not be read); otherwise it is the service's own code.
#pragma once

#include <string>

#include "online/BaseResponse.h"

namespace TamselPuzzle {

struct FailResponse : BaseResponse {
    FailResponse() = default;
    FailResponse(std::string code_, std::string message_) {
        code = std::move(code_);
        message = std::move(message_);
    }
};

}  // namespace TamselPuzzle
