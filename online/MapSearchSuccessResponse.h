// One page of cloud maps and the number of maps that match.
#pragma once

#include <string>
#include <vector>

#include "online/BaseResponse.h"
#include "online/MapItemData.h"

namespace TamselPuzzle {

struct MapSearchSuccessResponse : BaseResponse {
    struct Data {
        std::vector<MapItemData> data;
        int totalCount = 0;

        template <typename S, typename V>
        static void Fields(S& s, V& v) {
            v("data", s.data);
            v("totalCount", s.totalCount);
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
