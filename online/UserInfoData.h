// The record of the logged-in user.
#pragma once

#include <string>
#include <vector>

namespace TamselPuzzle {

// Holds a user's text fields and pairs each with its key in Fields, which lets one list serve
// different visitors, over a const or a mutable record.
struct UserInfoData {
    std::string nickName;
    std::string platformId;
    std::string userId;
    std::string antiAddictionInfo;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("nickName", s.nickName);
        v("platformId", s.platformId);
        v("userId", s.userId);
        v("antiAddictionInfo", s.antiAddictionInfo);
    }
};

}  // namespace TamselPuzzle
