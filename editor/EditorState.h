// The editor's interaction states.
#pragma once

namespace TamselPuzzle {

enum class EditorState { Select = 0, Tool = 1, Track = 2, Context = 3, Selection = 4, Move = 5 };

}  // namespace TamselPuzzle
