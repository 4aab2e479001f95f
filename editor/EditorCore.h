// Editor state that the map and its objects read.
#pragma once

namespace TamselPuzzle {

class EditorCore {
  public:
    // The editor is test-running its map: objects from the map file are then as fixed as in a level.
    static bool TestMode;
};

}  // namespace TamselPuzzle
