// The desktop interaction. Stand-in: the pointer statics the world reads and the operations the scene
// flow's commands call; the state machine comes later.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "editor/ContextType.h"
#include "engine/core/Log.h"
#include "world/hex/HexCoordinates.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class LandBlock;

class MouseUX {
  public:
    // Frame number of the most recent left button press; 0 until the first press.
    static inline int LeftClickFrame = 0;
    // The pointer's ray hits the floor grid, in this cell (the block tools add blocks there).
    static inline bool IsOnFloorGrid = false;
    static inline HexMapTools::HexCoordinates FloorCoords{0, 0};
    // Where the ray meets the floor, and that point snapped to its cell's centre.
    static inline glm::vec3 FloorHitPos{0.f};
    static inline glm::vec3 FloorSnapPos{0.f};
    // The highlight object under the pointer (none when the pointer is over none).
    static inline engine::GameObject* HighlightCom = nullptr;
    static inline bool HighlightingObject = false;
    // The block object under the pointer, if any.
    static inline engine::GameObject* HoveringBlock = nullptr;
    static inline bool IsHoverBlock = false;

    // A box selection ended, with or without objects taken.
    static void OnBoxSelection(bool hasSelection) {
        LastBoxSelection = hasSelection;
        ++BoxSelectionCount;
    }
    static inline bool LastBoxSelection = false;
    static inline int BoxSelectionCount = 0;

    // An undo or redo rebuilt the map while a context was open.
    static void OnUndoFinished() { ++UndoFinishedCount; }
    static void OnRedoFinished() { ++RedoFinishedCount; }
    static inline int UndoFinishedCount = 0;
    static inline int RedoFinishedCount = 0;
    // The pointer is over a UI element this frame.
    static inline bool IsOnUI = false;

    // Nothing without the interaction; each logs its name.
    static void CancelToolMode() { engine::Log::Debug("MouseUX.CancelToolMode"); }
    static void EnterIdleMode() { engine::Log::Debug("MouseUX.EnterIdleMode"); }
    static void EnterContextMode(ContextType contextType) {
        (void)contextType;
        engine::Log::Debug("MouseUX.EnterContextMode");
    }
    static void ToolFirstClickOnBlock(engine::GameObject* selectedBlockObject, bool& applied,
                                      bool& showContext) {
        (void)selectedBlockObject;
        applied = false;
        showContext = false;
    }
    // Without the interaction no object opens a context.
    static ContextType GetClickContextType(engine::GameObject* obj) {
        (void)obj;
        return ContextType::None;
    }
    static void ShowContext(engine::GameObject* selectedBlock, ContextType contextType) {
        (void)selectedBlock;
        (void)contextType;
        engine::Log::Debug("MouseUX.ShowContext");
    }

    // Cursor refresh and pending input; nothing without the interaction.
    static void UpdateUIState() { engine::Log::Debug("MouseUX.UpdateUIState"); }
    static void ResetInput() { engine::Log::Debug("MouseUX.ResetInput"); }
    // Events of the track drawer to the desktop editor graph; counted until the graph exists.
    static void TrackDrawEvent_StartDraw() { ++TrackDrawStartCount; }
    static void TrackDrawEvent_BlockNotValid() { ++TrackDrawBlockNotValidCount; }
    static void TrackDrawEvent_ForceExit() { ++TrackDrawForceExitCount; }
    static inline int TrackDrawStartCount = 0;
    static inline int TrackDrawBlockNotValidCount = 0;
    static inline int TrackDrawForceExitCount = 0;

    // Whether it took a tool button's name; without the state machine it takes none.
    static bool CheckToolEvent(const std::string& eventName) {
        engine::Log::Debug("MouseUX.CheckToolEvent(" + eventName + ")");
        return false;
    }
    static void OnStartUx() { engine::Log::Debug("MouseUX.OnStartUx"); }
    static void UIBreakToolMode() { engine::Log::Debug("MouseUX.UIBreakToolMode"); }
    static void OnSceneReload() { engine::Log::Debug("MouseUX.OnSceneReload"); }
    static void OnAutomatonPlay() { engine::Log::Debug("MouseUX.OnAutomatonPlay"); }
    // A camera focus or centre tween ended.
    static void OnCameraAnimationFinished() { engine::Log::Debug("MouseUX.OnCameraAnimationFinished"); }
};

}  // namespace TamselPuzzle
