// The raw outcome of one exchange with the service.
#pragma once

#include <optional>
#include <string>

#include "engine/io/Files.h"

namespace TamselPuzzle {

struct RequestOverData {
    struct ResponseMessage {
        int statusCode = 0;
        bool IsSuccessStatusCode() const { return statusCode >= 200 && statusCode <= 299; }
    };

    std::optional<ResponseMessage> message;  // none when the exchange failed before an answer
    std::string responseText;
    std::optional<engine::Bytes> responseBytes;
    std::string error;

    // Empty when the outcome is usable: else the failure text, the error body or the status name.
    std::string ErrorMessage() const;
    // True when ErrorMessage is empty.
    bool IsError() const { return ErrorMessage().empty(); }
};

}  // namespace TamselPuzzle
