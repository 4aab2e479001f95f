// What a cloud search text names; sent as its number.
#pragma once

namespace TamselPuzzle {

enum class MapSearchType {
    MapId = 0,
    MapName = 1,
    AuthorId = 2,
    AuthorName = 3,
};

}  // namespace TamselPuzzle
