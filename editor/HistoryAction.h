// What an undo step did.
#pragma once

namespace TamselPuzzle {

enum class HistoryAction {
    UnKnow = 0,
    Add = 1,
    Remove = 2,
    Show = 3,
    Hide = 4,
    Raise = 5,
    Lower = 6,
    SetWater = 7,
    SetEarth = 8,
    Change = 9,
};

}  // namespace TamselPuzzle
