// The two ends of a track piece.
#pragma once

namespace TamselPuzzle {

enum class TrackSide { Start = 0, End = 1 };

}  // namespace TamselPuzzle
