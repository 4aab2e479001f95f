// Editor state that the map and its objects read.
//
// Stand-in for the play test: entering and leaving only switch TestMode; the snapshot of the map and its
// rebuild come with the editor.
#pragma once

namespace TamselPuzzle {

class EditorCore {
  public:
    // The editor is test-running its map: objects from the map file are then as fixed as in a level.
    static bool TestMode;

    static void EnterTestMode() { TestMode = true; }
    static void ExitTestMode() { TestMode = false; }
};

}  // namespace TamselPuzzle
