// The order of cloud search results; sent as its number.
#pragma once

namespace TamselPuzzle {

enum class MapSearchSortOrder {
    Latest = 0,
    PlayCount = 1,
    BookmarkCount = 2,
    LikeCount = 3,
    DiffUp = 4,
    DiffDown = 5,
    Trend = 6,
    BookmarkTime = 7,
};

}  // namespace TamselPuzzle
