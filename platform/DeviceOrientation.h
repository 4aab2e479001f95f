// How the device is held, as its sensors report it.
#pragma once

namespace TamselPuzzle {

enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6
};

}  // namespace TamselPuzzle
