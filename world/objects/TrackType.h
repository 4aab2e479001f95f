// The five shapes of a track piece.
#pragma once

namespace TamselPuzzle {

enum class TrackType { Straight = 0, Conner = 1, Slope = 2, SlopeConner = 3, SlopeConnerCounter = 4 };

}  // namespace TamselPuzzle
