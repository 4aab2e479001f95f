// The editor core (game-scene component). Stand-in: the state the map reads and what the scene flow and
// the UI coordinator call; tools, placement and undo come with the editor.
//
// Stand-in for the play test: entering and leaving only switch TestMode; the snapshot of the map and its
// rebuild come with the editor.
#pragma once

#include "editor/EditorState.h"
#include "engine/core/Component.h"
#include "world/objects/ToolCatalog.h"

namespace TamselPuzzle {

class EditorCore : public engine::Component {
  public:
    static inline EditorCore* Inst = nullptr;
    // The editor is test-running its map: objects from the map file are then as fixed as in a level.
    static bool TestMode;
    // The current interaction state.
    static inline EditorState State = EditorState::Select;
    // The tool group in use.
    static inline ToolCatalog CurrToolCatalog = ToolCatalog::None;

    // A new scene: fresh undo history, speed back to its normal step.
    void Awake() override;
    void OnDestroy() override;

    // Clears the map and the per-map editor state (speed, play bar speed display, level state).
    static void ResetMap();
    // Back to plain selection: no tool, no catalog.
    static void SetSelectMode();
    // Whether the current tool opens its context after use; no tool is current without the editor.
    static bool IsToolShowContextAfterExit() { return false; }

    static void EnterTestMode() { TestMode = true; }
    static void ExitTestMode() { TestMode = false; }

    // State query and the UI coordinator's calls (logged).
    static bool IsInState(EditorState state) { return State == state; }
    static void Undo();
    static void Redo();
    static void NewStart();

    // Calls so far (stand-in; tests read them).
    static inline int ResetMapCount = 0;
    static inline int SelectModeCount = 0;
};

}  // namespace TamselPuzzle
