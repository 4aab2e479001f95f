// A text with its sensitive words replaced.
#pragma once

#include <string>
#include <vector>

#include "online/BaseResponse.h"

namespace TamselPuzzle {

// Holds the answer to a text check: the fields of BaseResponse plus a nested object with a flag
// and the text.
struct ReplaceSensitiveResponse : BaseResponse {
    struct Data {
        bool isDirty = false;
        std::string content;

        template <typename S, typename V>
        static void Fields(S& s, V& v) {
            v("isDirty", s.isDirty);
            v("content", s.content);
        }
    };

    Data data;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        BaseResponse::Fields(s, v);
        // Data has a Fields of its own, so its two values are listed there and not here.
        v("data", s.data);
    }
};

}  // namespace TamselPuzzle
