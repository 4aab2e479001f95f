// Which maps a cloud search looks at; sent as its number.
#pragma once

namespace TamselPuzzle {

enum class MapSearchFilterType {
    All = 0,
    Bookmarked = 1,
    Passed = 2,
};

}  // namespace TamselPuzzle
