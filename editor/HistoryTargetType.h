// What an undo step touched.
#pragma once

namespace TamselPuzzle {

enum class HistoryTargetType {
    UnKnow = 0,
    Track = 1,
    ManyTracks = 2,
    Trigger = 3,
    Train = 4,
    Station = 5,
    RotatableBlock = 6,
    Solo = 7,
    Block = 8,
    Goal = 9,
};

}  // namespace TamselPuzzle
