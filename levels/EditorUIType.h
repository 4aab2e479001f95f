// Which interaction, panels and cursors a game scene uses.
#pragma once

namespace TamselPuzzle {

enum class EditorUIType { Touch = 0, Mouse = 1 };

}  // namespace TamselPuzzle
