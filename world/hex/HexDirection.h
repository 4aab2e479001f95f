// The six directions of a cell, numbered as stored in maps; a track port uses the same number.
#pragma once

namespace HexMapTools {

enum class HexDirection { NE = 0, E = 1, SE = 2, SW = 3, W = 4, NW = 5 };

}  // namespace HexMapTools
