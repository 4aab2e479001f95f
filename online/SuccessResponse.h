// A web-service answer that succeeded.
#pragma once

#include <string>

namespace TamselPuzzle {

struct SuccessResponse {
    std::string responseText;  // the raw response
};

}  // namespace TamselPuzzle
