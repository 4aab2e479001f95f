// The editor core (game-scene component). Stand-in: the state the map reads and what the scene flow calls;
// tools, placement and undo come with the editor.
#pragma once

#include "engine/core/Component.h"

namespace TamselPuzzle {

class EditorCore : public engine::Component {
  public:
    static inline EditorCore* Inst = nullptr;
    // The editor is test-running its map: objects from the map file are then as fixed as in a level.
    static bool TestMode;

    // A new scene: fresh undo history, speed back to its normal step.
    void Awake() override;
    void OnDestroy() override;

    // Clears the map and the per-map editor state (speed, play bar speed display, level state).
    static void ResetMap();
    // Back to plain selection: no tool, no catalog.
    static void SetSelectMode();
    // Whether the current tool opens its context after use; no tool is current without the editor.
    static bool IsToolShowContextAfterExit() { return false; }

    // Calls so far (stand-in; tests read them).
    static inline int ResetMapCount = 0;
    static inline int SelectModeCount = 0;
};

}  // namespace TamselPuzzle
