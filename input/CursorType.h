// The pointer's cursor shapes.
#pragma once

namespace TamselPuzzle {

enum class CursorType {
    Normal = 0,
    Delete = 1,
    Add = 2,
    Up = 3,
    Down = 4,
    CameraRotate = 5,
    CameraMove = 6,
    CameraZoom = 7,
    Move = 8,
    DrawTrack = 9,
    Mark = 10,
    UnMark = 11,
};
// One more than the last value, UnMark at 11; a cursor type added to the enum has to raise this
// number too.
inline constexpr int CursorTypeCount = 12;

}  // namespace TamselPuzzle
