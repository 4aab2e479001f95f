// How the player is playing: the editor, a story level, or a free map.
#pragma once

namespace TamselPuzzle {

enum class LevelEditorMode { Editor = 0, Level = 1, Free = 2 };

}  // namespace TamselPuzzle
