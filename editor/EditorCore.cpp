// Editor state that the map and its objects read.
#include "editor/EditorCore.h"

namespace TamselPuzzle {

bool EditorCore::TestMode = false;

}  // namespace TamselPuzzle
