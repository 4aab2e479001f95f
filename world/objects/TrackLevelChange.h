// Which way one end of a track piece is to move by a level.
#pragma once

namespace TamselPuzzle {

enum class TrackLevelChange { Up = 0, Down = 1 };

}  // namespace TamselPuzzle
