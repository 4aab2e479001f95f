// A player's account statistics.
#pragma once

#include <string>
#include <vector>

namespace TamselPuzzle {

// Holds one player's counts and nickname, zero or empty until read; Fields pairs each member with
// its key, so a visitor can walk a const or a mutable object.
struct CloudUserInfo {
    int favoriteCount = 0;
    std::string nickName;
    int playCount = 0;
    int starCount = 0;
    int uploadCount = 0;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("favoriteCount", s.favoriteCount);
        v("nickName", s.nickName);
        v("playCount", s.playCount);
        v("starCount", s.starCount);
        v("uploadCount", s.uploadCount);
    }
};

}  // namespace TamselPuzzle
