// The answer with a cloud map's statistics.
#pragma once

#include <string>
#include <vector>

#include "online/BaseResponse.h"
#include "online/MapPassInfo.h"

namespace TamselPuzzle {

struct PassMapResponse : BaseResponse {
    MapPassInfo data;

    template <typename S, typename V>
    static void Fields(S& s, V& v) {
        BaseResponse::Fields(s, v);
        v("data", s.data);
    }
};

}  // namespace TamselPuzzle
