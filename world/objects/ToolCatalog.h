// The groups of editor tools.
#pragma once

namespace TamselPuzzle {

enum class ToolCatalog {
    None = 0,
    TrackDraw = 1,
    TrackAdd = 2,
    Block = 3,
    Train = 4,
    Erase = 5,
    Solution = 6,
    Marker = 7,
    Crane = 8,
    Factory = 9,
    Creature = 10,
    Village = 11,
    ToolLand = 12,
    Route = 13,
};

}  // namespace TamselPuzzle
