// The answer of a login with a stored token.
#pragma once

#include <string>
#include <vector>

#include "online/BaseResponse.h"
#include "online/UserInfoData.h"

namespace TamselPuzzle {

struct TokenLoginResponse : BaseResponse {
    struct Data {
        UserInfoData data;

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
