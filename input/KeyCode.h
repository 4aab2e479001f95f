// The keys the game asks about by name.
#pragma once

namespace TamselPuzzle {

enum class KeyCode { UpArrow, DownArrow, LeftArrow, RightArrow, A, B, Escape, Menu, Plus };

}  // namespace TamselPuzzle
