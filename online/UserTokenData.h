// A token with its user.
#pragma once

#include <string>
#include <vector>

#include "online/UserInfoData.h"

namespace TamselPuzzle {

struct UserTokenData {
    std::string token;
    UserInfoData user;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("token", s.token);
        v("user", s.user);
    }
};

}  // namespace TamselPuzzle
