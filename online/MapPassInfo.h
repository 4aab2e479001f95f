// A cloud map's statistics.
#pragma once

#include <string>
#include <vector>

namespace TamselPuzzle {

// Holds the numbers of one map as plain integers, each 0 until a visitor passed to Fields writes
// it under the key of the same name.
struct MapPassInfo {
    int avgDifficult = 0;
    int avgPassTime = 0;
    int passCount = 0;
    int passTime = 0;
    int playCount = 0;
    int starCount = 0;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        v("avgDifficult", s.avgDifficult);
        v("avgPassTime", s.avgPassTime);
        v("passCount", s.passCount);
        v("passTime", s.passTime);
        v("playCount", s.playCount);
        v("starCount", s.starCount);
    }
};

}  // namespace TamselPuzzle
