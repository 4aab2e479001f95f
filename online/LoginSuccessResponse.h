// The answer of a login: the token and the user.
#pragma once

#include <string>
#include <vector>

#include "online/SuccessResponse.h"
#include "online/UserInfoData.h"

namespace TamselPuzzle {

struct LoginSuccessResponse : SuccessResponse {
    struct Data {
        std::string token;
        UserInfoData data;

        template <typename S, typename V>
        static void Fields(S& s, V& v) {
            v("token", s.token);
            v("data", s.data);
        }
    };

    Data data;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        SuccessResponse::Fields(s, v);
        v("data", s.data);
    }
};

}  // namespace TamselPuzzle
