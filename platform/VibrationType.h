// Kinds of device vibration.
#pragma once

namespace TamselPuzzle {

enum class VibrationType {
    None = 0,
    ToyFinished = 1,
    ShowPanel = 2,
    ShowContext = 3,
    Crash = 4,
    EndOfTrack = 5,
    TriggerCrash = 6
};

}  // namespace TamselPuzzle
