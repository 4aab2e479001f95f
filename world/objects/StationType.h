// The kinds of building a block can hold.
#pragma once

namespace TamselPuzzle {

enum class StationType {
    UnKnow = 0,
    Gate = 1,
    Portal = 2,
    Warehouse = 3,
    ClockTower = 4,
    Scale = 5,
    Squash = 6,
    Pull = 7,
    Polish = 8,
    Cut = 9,
    Paint = 10,
    Subtract = 11,
    Assembly = 12,
    Produce = 13,
    ProduceA = 14,
    ProduceB = 15,
};

}  // namespace TamselPuzzle
