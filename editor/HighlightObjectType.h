// What kind of map object an outline target belongs to.
#pragma once

namespace TamselPuzzle {

enum class HighlightObjectType {
    NotSet = 0,
    Train = 1,
    Crane = 2,
    Factory = 3,
    Village = 4,
    Creature = 5,
    Trigger = 6,
    Track = 7,
    Block = 8,
};

}  // namespace TamselPuzzle
