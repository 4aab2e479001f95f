// The answer envelope: `code` and `message` from the service, the body kept by the client.
#pragma once

#include <string>

#include "engine/io/Files.h"

namespace TamselPuzzle {

struct BaseResponse {
    std::string code;
    std::string message;
    std::string responseText;
    engine::Bytes responseBytes;

    // Only the service's fields are read from an answer; the client fills the other two.
    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("code", s.code);
        v("message", s.message);
    }
};

}  // namespace TamselPuzzle
