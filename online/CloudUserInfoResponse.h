// The answer with a player's statistics.
#pragma once

#include <string>
#include <vector>

#include "online/BaseResponse.h"
#include "online/CloudUserInfo.h"

namespace TamselPuzzle {

// Wraps the statistics twice, so the counts sit under "data" inside "data"; Fields visits the base
// response's members first and then this outer object.
struct CloudUserInfoResponse : BaseResponse {
    struct Data {
        CloudUserInfo data;

        template <typename S, typename V>
        static void Fields(S& s, V& v) {
            v("data", s.data);
        }
    };

    Data data;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        BaseResponse::Fields(s, v);
        v("data", s.data);
    }
};

}  // namespace TamselPuzzle
