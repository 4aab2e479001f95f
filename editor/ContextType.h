// The kinds of context pop-up an object opens.
#pragma once

namespace TamselPuzzle {

enum class ContextType {
    None = 0,
    Track = 1,
    Portal = 2,
    Gate = 3,
    Trigger = 4,
    Train = 5,
    Store = 6,
    ClockTower = 7,
    Paint = 8,
    Solo = 9,
    Factory = 10,
    Manufacture = 11,
    Village = 12,
    Rotator = 13,
    Block = 14,
};

}  // namespace TamselPuzzle
