// A web-service request that failed: the service's code and message.
#pragma once

#include <string>

namespace TamselPuzzle {

struct FailResponse {
    std::string code;
    std::string message;
};

}  // namespace TamselPuzzle
