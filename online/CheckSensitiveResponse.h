// Whether a text holds sensitive words.
#pragma once

#include <string>
#include <vector>

#include "online/BaseResponse.h"

namespace TamselPuzzle {

// Adds a nested data object with one flag to the common answer envelope.
struct CheckSensitiveResponse : BaseResponse {
    struct Data {
        bool isDirty = false;

        template <typename S, typename V>
        static void Fields(S& s, V& v) {
            v("isDirty", s.isDirty);
        }
    };

    Data data;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        // This Fields hides the base's, so without the call code and message would not be visited.
        BaseResponse::Fields(s, v);
        v("data", s.data);
    }
};

}  // namespace TamselPuzzle
