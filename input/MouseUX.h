// The desktop pointer control of the game scene: each frame it casts the floor, block and highlight rays
// from the pointer, publishes what lies under it in static fields (the editor, the cursors and the panels
// read them), and turns buttons, wheel and keys into editor actions and into named events of the desktop
// editor graph, which calls back through the Mouse_/UX_ commands, the track drawer's FSM_ steps and the
// camera steps. Tool buttons reach it through CheckToolEvent.
//
// Block objects travel with graph events as "#x,y" (their cell); ObjectFromArg turns such an argument
// back into the block object.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "editor/ContextType.h"
#include "engine/core/Component.h"
#include "world/hex/HexCoordinates.h"
#include "world/objects/ToolCatalog.h"
#include "world/objects/ToolType.h"

namespace engine {
class FsmRunner;
class GameObject;
}  // namespace engine

namespace TamselPuzzle {

class LandBlock;

class MouseUX : public engine::Component {
  public:
    enum class MouseAction { ButtonUp = 0, ClickBlock = 1, DragOnBlock = 2 };

    // The graph's events.
    static constexpr const char* EventGoSelectionMode = "Go Selection Mode";
    static constexpr const char* EventGoTrackDrawMode = "Enter Track Create Mode";
    static constexpr const char* EventGoToolMode = "go tool mode";
    static constexpr const char* EventReset = "Reset";
    static constexpr const char* EventStart = "Start UX";
    static constexpr const char* EventOnAutomatonPlay = "On Automaton Play";
    static constexpr const char* EventOnRedoFinished = "On Redo Finished";
    static constexpr const char* EventOnUndoFinished = "On Undo Finished";
    static constexpr const char* EventSelectionExit = "Exit Selection Mode";
    static constexpr const char* EventSelectionMoveFinished = "Move Finished";
    static constexpr const char* EventSelectionStartMove = "Start Move Selection";
    static constexpr const char* EventMouseWheel = "On Mouse Wheel";
    static constexpr const char* EventFirstClickOnGrid = "First Click On Grid";
    static constexpr const char* EventHoveringNewBlock = "Hover New Block";
    static constexpr const char* EventHoveringNewGrid = "Hover New Grid";
    static constexpr const char* TrackDrawStartBlockNotValid = "Block Not Valid";
    static constexpr const char* TrackDrawStartDraw = "Start Draw";
    static constexpr const char* TrackDrawForceExit = "force exit track draw";
    static constexpr const char* EventCameraAnimationFinished = "Camera Animation Finished";
    static constexpr const char* EventUIBreakToolMode = "UI break tool mode";
    static constexpr const char* EventRmbFastRelease = "RMB Fast Release";
    static constexpr const char* EventOnClickCurrentToolButton = "OnClickCurrentToolButton";
    static constexpr const char* EventInstantSelectAndMove = "Instant Select And Move";
    static constexpr const char* EventFirstClickOnBlock = "First Click On Block";
    static constexpr const char* EventUpOnBlockForContext = "Up On Block For Context";
    static constexpr const char* EventPointerClickNoneUI = "Pointer Click None UI";
    static constexpr const char* EventPointerUp = "Pointer Up";
    static constexpr const char* EventCancelAction = "Cancel Action";
    static constexpr const char* EventDragOnBlock = "Drag On Block";

    static constexpr float DoubleClickTime = 0.1f;
    static constexpr int BlockLayerMask = 1 << 10;
    static constexpr int HighlightLayerMask = 1 << 12;
    static constexpr float RayDistance = 100.f;

    // Where the context menu is shown (moved onto the block whose menu opens).
    engine::GameObject* contextHook = nullptr;
    int _toolDirection = 0;
    engine::FsmRunner* _fsmOwner = nullptr;
    bool _doubleClickStarted = false;
    engine::GameObject* _doubleClickFirstBlock = nullptr;
    float _lmbTime = 0.f;
    float rightMouseReleaseDistance = 0.2f;
    glm::vec3 _rmbPos{0.f};
    glm::vec3 _lmbPos{0.f};
    engine::GameObject* _currentPickBlock = nullptr;
    engine::GameObject* _lastPickBlock = nullptr;

    static inline MouseUX* _inst = nullptr;
    // Frame number of the most recent left press (also over the UI); 0 until the first press.
    static inline int LeftClickFrame = 0;
    static inline HexMapTools::HexCoordinates _lastDragAddBlockCoord{0, 0};
    static inline bool _blockDragStarted = false;
    // The block object under the pointer, if any, and the one of the previous hit.
    static inline engine::GameObject* HoveringBlock = nullptr;
    static inline engine::GameObject* _lastHoveringBlock = nullptr;
    // The highlight object under the pointer (none when the pointer is over none), whether there is one,
    // and the map block it belongs to.
    static inline engine::GameObject* HighlightCom = nullptr;
    static inline bool HighlightingObject = false;
    static inline engine::GameObject* _highlightingBlock = nullptr;
    // The floor under the pointer: the hit point, its cell, that cell's centre.
    static inline glm::vec3 FloorHitPos{0.f};
    static inline HexMapTools::HexCoordinates FloorCoords{0, 0};
    static inline HexMapTools::HexCoordinates _lastFloorCoords{0, 0};
    static inline glm::vec3 FloorSnapPos{0.f};
    static inline bool IsOnUI = false;
    static inline bool IsOnFloorGrid = false;
    static inline bool IsHoverBlock = false;
    static inline bool IsHoverNewBlock = false;
    static inline bool IsHoveringTrack = false;
    static inline bool IsHoverHighlight = false;
    static inline bool _hoveringBlockHasAttachment = false;
    static inline bool _isHoverNewFloorGrid = false;

    // Events of the track drawer, counted as well as sent (tests of the drawer read them).
    static inline int TrackDrawStartCount = 0;
    static inline int TrackDrawBlockNotValidCount = 0;
    static inline int TrackDrawForceExitCount = 0;
    // Box selections ended, and whether the last took objects.
    static inline bool LastBoxSelection = false;
    static inline int BoxSelectionCount = 0;
    static inline int UndoFinishedCount = 0;
    static inline int RedoFinishedCount = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // ---- the graph's commands and the scene's calls
    static void OnStartUx();
    static void OnSceneReload();
    static void OnAutomatonPlay();
    static void OnUndoFinished();
    static void OnRedoFinished();
    static void UIBreakToolMode();
    static void OnCameraAnimationFinished();
    static void TrackDrawEvent_StartDraw();
    static void TrackDrawEvent_BlockNotValid();
    static void TrackDrawEvent_ForceExit();
    static void OnBoxSelection(bool hasSelection);

    static void EnterIdleMode();
    static void EnterContextMode(ContextType contextType);
    static void ShowContext(engine::GameObject* selectedBlock, ContextType contextType);
    static ContextType GetClickContextType(engine::GameObject* obj);
    static void ToolFirstClickOnBlock(engine::GameObject* selectedBlockObject, bool& goContextMode,
                                      bool& goSelectMode);

    // ---- tool buttons and tool mode
    static bool CheckToolEvent(const std::string& eventName);
    static void UpdateUIState();
    static void CancelToolMode();
    static void ResetInput();
    static void ExecuteMouseAction(MouseAction action, engine::GameObject* block);

    // "#x,y" for a block object ("" for none), and back.
    static std::string BlockArg(const engine::GameObject* blockObject);
    static engine::GameObject* ObjectFromArg(std::string_view arg);
    // The desktop scene's pointer objects: the floor the floor ray hits, the control with its editor and
    // camera graphs, the track drawer, the cursors. `canvas` takes the software cursor, above all panels.
    static MouseUX* BuildSceneObjects(engine::GameObject* canvas, engine::GameObject* map);
    static std::string EditorGraphPath();
    static std::string CameraGraphPath();
    // Registers the track drawer's steps and the selection exit with the graph registry.
    static void RegisterCommands();

    // The rays and the input of one frame, as Update runs them.
    void UpdatePointer();
    void CheckInput();

  private:
    static void _fsmEvent(const char* name, const std::string& arg = "");
    static bool _running();
    void _onPress(const glm::vec3& pointer);
    void _onRelease(const glm::vec3& pointer);
    void _onDrag(const glm::vec3& pointer);
    void _onWheel(float w);
    void _onHover();
    void _firstClickStep(engine::GameObject* block);
    void _startMove();
    engine::GameObject* _pickBlock();
    engine::GameObject* _pickTrackPaintingBlock();
    void _refreshToolModel();
    static void _chooseTool(ToolCatalog catalog, ToolType tool);
    static engine::GameObject* _highlightOnBlock(LandBlock* block);
};

}  // namespace TamselPuzzle
