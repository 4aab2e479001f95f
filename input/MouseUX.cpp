// The desktop pointer control: rays, clicks, drags, wheel and the tool buttons.
#include "input/MouseUX.h"

#include <charconv>
#include <cstdlib>

#include "editor/ActionCursor.h"
#include "editor/ContextPopup.h"
#include "editor/EditorCore.h"
#include "editor/LayerManager.h"
#include "editor/ObjectHighlightManager.h"
#include "editor/SelectionBox.h"
#include "editor/TrackDrawer.h"
#include "editor/TrackDrawerCursor.h"
#include "editor/TrackDrawerHoverModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmCommands.h"
#include "engine/fsm/FsmContext.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/scene3d/PlaneCollider.h"
#include "input/CameraControler.h"
#include "input/ControlManager.h"
#include "input/HoverModel.h"
#include "input/InputManager.h"
#include "input/LayerManagerUI.h"
#include "input/MouseCursorManager.h"
#include "input/ToolCursorModelController.h"
#include "input/TouchPointCursor.h"
#include "levels/AudioManager.h"
#include "levels/DZView.h"
#include "levels/GameSceneLocal.h"
#include "levels/LevelManager.h"
#include "platform/PlatformManager.h"
#include "ui/AutomatonPanel.h"
#include "ui/ConnerToolBar.h"
#include "ui/HoverMessenger.h"
#include "ui/MainToolPanel.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/objects/AttachObject.h"
#include "world/objects/Def.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/Train.h"

namespace TamselPuzzle {

using engine::GameObject;

namespace {

// Turns pointer, button and wheel input into editor actions and into named events for a state
// graph. Each frame Update first casts rays and publishes what the pointer is over as shared
// static state; CheckInput then picks one branch among press, release, wheel, drag and hover, and
// that branch reads this state. Events go to the graph runner on the same object, with blocks
// passed as coordinate text, and the graph can call back through registered commands. Tool buttons
// enter by name and set the tool, its model and its direction before the graph is told.
constexpr const char* kRunningRefusal = "正在运行不可使用工具";
// A block at level 0 is flush with the floor; the floor may win the tie.
constexpr float kFloorTieDistance = 0.05f;

// A button whose event name stands for one fixed tool; the name has to match the event text
// exactly.
struct ToolButton {
    const char* name;
    ToolCatalog catalog;
    ToolType tool;
};

constexpr ToolButton kToolButtons[] = {
    {"single_straight", ToolCatalog::TrackAdd, ToolType::TrackSingleStraight},
    {"single_conner", ToolCatalog::TrackAdd, ToolType::TrackSingleConner},
    {"single_slope", ToolCatalog::TrackAdd, ToolType::TrackSingleSlope},
    {"single_slope_conner1", ToolCatalog::TrackAdd, ToolType::TrackSingleSlopeConner1},
    {"single_slope_conner2", ToolCatalog::TrackAdd, ToolType::TrackSingleSlopeConner2},
    {"Tool Lower Block", ToolCatalog::Block, ToolType::BlockLower},
    {"Tool Raise Block", ToolCatalog::Block, ToolType::BlockRaise},
    {"Tool Water Block", ToolCatalog::Block, ToolType::BlockWater},
    {"Tool Earth Block", ToolCatalog::Block, ToolType::BlockEarth},
    {"Tool Hide Block", ToolCatalog::Block, ToolType::BlockHide},
    {"Tool Show Block", ToolCatalog::Block, ToolType::BlockShow},
    {"Train", ToolCatalog::Train, ToolType::TrainAdd},
    {"Tool Erase", ToolCatalog::Erase, ToolType::Erase},
    {"Solution Mark", ToolCatalog::Solution, ToolType::Mark},
    {"Solution Unmark", ToolCatalog::Solution, ToolType::UnMark},
    {"Set Active Block", ToolCatalog::Marker, ToolType::BlockSetActive},
    {"Add Trigger", ToolCatalog::Marker, ToolType::TriggerAdd},
    {"ClockTower", ToolCatalog::Crane, ToolType::CraneClockTower},
    {"Portal", ToolCatalog::Crane, ToolType::CranePortal},
    {"Gate", ToolCatalog::Crane, ToolType::CraneGate},
    {"Warehouse", ToolCatalog::Crane, ToolType::CraneWarehouse},
    {"manufacture_a", ToolCatalog::Factory, ToolType::FactoryManufactureA},
    {"manufacture_b", ToolCatalog::Factory, ToolType::FactoryManufactureB},
    {"assembly", ToolCatalog::Factory, ToolType::FactoryAssembly},
};

// Buttons whose names share a beginning: the prefix gives the catalog, and Def::Name2ToolType
// finds the tool from the whole name.
struct PrefixButton {
    std::string_view prefix;
    ToolCatalog catalog;
};
constexpr PrefixButton kPrefixButtons[] = {
    {"creature", ToolCatalog::Creature},
    {"village", ToolCatalog::Village},
    {"factory", ToolCatalog::Factory},
};

// Looks only on the object itself, and gives null for a null object or one that is no block.
LandBlock* BlockOf(GameObject* obj) {
    return obj ? obj->GetComponent<LandBlock>() : nullptr;
}

bool IsTool(std::initializer_list<ToolType> tools) {
    for (ToolType t : tools)
        if (EditorCore::CurrToolType == t) return true;
    return false;
}

// With these tools a press in the Tool state also acts on the floor cell under the pointer,
// through AddBlockOnEmpty, so it needs no block there.
bool BlockAddingTool() {
    return IsTool({ToolType::BlockWater, ToolType::BlockEarth, ToolType::BlockShow});
}

// Without a platform manager dragging is allowed; otherwise the build settings decide.
bool DragEditEnabled() {
    return PlatformManager::Inst ? PlatformManager::Inst->build.enableDragEdit : true;
}

// The float a graph event carries ("" is 0).
float FloatOf(const std::string& s) {
    // Text that does not begin with a number gives 0 as well, because strtof's end pointer is not
    // checked.
    return s.empty() ? 0.f : std::strtof(s.c_str(), nullptr);
}

}  // namespace

// ---- lifecycle

void MouseUX::Awake() {
    _inst = this;
    _fsmOwner = gameObject()->GetComponent<engine::FsmRunner>();
}

void MouseUX::OnDestroy() {
    if (_inst == this) _inst = nullptr;
    // The published objects die with the scene.
    HoveringBlock = _lastHoveringBlock = HighlightCom = _highlightingBlock = nullptr;
    // The flags are cleared together with the pointers, or code that tests IsHoverBlock first
    // would go on to use a null block.
    HighlightingObject = IsHoverHighlight = IsHoverBlock = IsHoverNewBlock = IsHoveringTrack = false;
}

void MouseUX::Update() {
    // The rays come before CheckInput, or a click would act on the block of the previous frame.
    UpdatePointer();
    if (EditorCore::IsInState(EditorState::Selection)) MouseCursorManager::UpdateInSelectionMode();
    CheckInput();
}

// ---- rays

GameObject* MouseUX::_highlightOnBlock(LandBlock* block) {
    // Without a block or a land there is nothing to search. Below, an object that has no highlight
    // does not end the search: a station without one still lets the track on the same block
    // answer.
    Land* land = Land::Inst;
    if (!block || !land) return nullptr;
    // The topmost object on the block answers for it: a car, a building, a village or creature, a
    // trigger, the track, a turnable block.
    if (Train* train = land->GetTrainAt(block->Coords))
        if (GameObject* h = ObjectHighlightManager::HighlightOf(train->GetPartAt(block->Coords))) return h;
    if (block->Station)
        if (GameObject* h = ObjectHighlightManager::HighlightOf(block->Station.get())) return h;
    if (block->HasSoloObject())
        if (GameObject* h = ObjectHighlightManager::HighlightOf(block->AttachObject->GetSoloObject()))
            return h;
    if (land->HasTrigger(block))
        if (GameObject* h = ObjectHighlightManager::HighlightOf(land->GetTrigger(block->Coords))) return h;
    if (block->HasTrack())
        if (GameObject* h = ObjectHighlightManager::HighlightOf(block->GetTrack())) return h;
    if (land->IsRotatable(block)) return ObjectHighlightManager::HighlightOf(block);
    return nullptr;
}

// Writes the hover state afresh each frame from two rays: one gives the floor cell for placing,
// the other the block under the pointer. The "new" flags are true only in the frame in which the
// cell or block changes.
void MouseUX::UpdatePointer() {
    IsOnUI = ControlManager::IsPointerOverGameObject();
    const glm::vec2 pointer = glm::vec2(ControlManager::GetPointerPos());
    Land* land = Land::Inst;

    const engine::RaycastHit floor =
        CameraControler::RayPickFloorPoint(pointer, RayDistance, CameraControler::FloorTestLayer);
    if (floor.gameObject && land && land->HexCalculator) {
        IsOnFloorGrid = true;
        FloorHitPos = floor.point;
        // The hit is brought into the land's local space first, since HexFromLocalPosition expects
        // local coordinates.
        FloorCoords =
            land->HexCalculator->HexFromLocalPosition(land->transform()->InverseTransformPoint(floor.point));
        _isHoverNewFloorGrid = FloorCoords != _lastFloorCoords;
        _lastFloorCoords = FloorCoords;
        FloorSnapPos = land->HexCalculator->HexToPosition(FloorCoords);
    } else {
        // FloorCoords and the two floor positions keep their last values here, so readers have to
        // test IsOnFloorGrid first.
        IsOnFloorGrid = false;
        _isHoverNewFloorGrid = false;
    }

    // The floor ray tests the blocks too: when its nearest hit is a block, that is the block ray's hit.
    // Otherwise only blocks nearer than the floor count (a column below the floor is not seen).
    engine::RaycastHit blockHit;
    // For example, a floor hit at distance 12 limits the second ray to 12.05: a block at 12.03
    // still counts, one at 13 does not. With no floor hit the ray runs the full RayDistance.
    if (floor.gameObject && floor.gameObject->layer() == CameraControler::BlockLayer)
        blockHit = floor;
    else
        blockHit = CameraControler::RayPickFloorPoint(
            pointer, floor.gameObject ? floor.distance + kFloorTieDistance : RayDistance, BlockLayerMask);
    // The collider that was hit may sit on a child of the block, so the parents are searched too.
    LandBlock* block = blockHit.gameObject ? blockHit.gameObject->GetComponentInParent<LandBlock>() : nullptr;
    if (block) {
        IsHoverBlock = true;
        HoveringBlock = block->gameObject();
        IsHoverNewBlock = HoveringBlock != _lastHoveringBlock;
        // Not cleared when the pointer leaves all blocks, so coming back to the same block does
        // not count as new.
        _lastHoveringBlock = HoveringBlock;
        _hoveringBlockHasAttachment = block->AttachObject && !block->AttachObject->IsEmpty();
        IsHoveringTrack = block->AttachObject && block->AttachObject->IsTrack();
    } else {
        IsHoverBlock = false;
        HoveringBlock = nullptr;
        IsHoverNewBlock = false;
        IsHoveringTrack = false;
        _hoveringBlockHasAttachment = false;
    }

    // Highlight objects are found through the block they stand on, which the block ray gave.
    GameObject* highlight = _highlightOnBlock(block);
    IsHoverHighlight = HighlightingObject = highlight != nullptr;
    HighlightCom = highlight;
    // A highlight implies a block, because _highlightOnBlock gives null for a null one; the
    // pointer can be followed here.
    _highlightingBlock = highlight ? block->gameObject() : nullptr;
}

// ---- input

bool MouseUX::_running() {
    return AutomatonSystem::IsRunning();
}

// Space and the short right click are tested on their own; after them one branch runs per frame,
// in the order press, release, right press, wheel, drag, hover. A wheel notch during a drag
// therefore takes that frame from the drag. The button states are read once at the top, so all the
// tests see the same values.
void MouseUX::CheckInput() {
    const bool acceptHeld = ControlManager::IsButtonPress_Accept();
    const bool acceptUp = ControlManager::IsButtonUp_Accept();
    const bool acceptDown = ControlManager::IsButtonDown_Accept();
    const bool cancelUp = ControlManager::IsButtonUp_Cancel();
    const bool cancelDown = ControlManager::IsButtonDown_Cancel();
    const glm::vec3 pointer = ControlManager::GetPointerPos();
    const float wheel = ControlManager::GetWheel();

    // Space starts a stopped run and stops a running or paused one; it does not resume from a
    // pause.
    if (InputControl::InputManager::GetKeyDown(KeyCode::Space)) {
        if (AutomatonSystem::IsRunning())
            AutomatonSystem::OnUiStop();
        else if (AutomatonSystem::IsStopped())
            AutomatonSystem::OnUiPlay();
        else if (AutomatonSystem::IsPaused())
            AutomatonSystem::OnUiStop();
    }

    // Pointer timings follow the real clock, whatever the run's speed.
    if (!acceptHeld && _doubleClickStarted && _lmbTime < DoubleClickTime) {
        // The clock runs only while the button is up. Passing the limit drops the waiting first
        // click, so the next press on a block counts as a first one again.
        _lmbTime += engine::Time::unscaledDeltaTime;
        if (_lmbTime > DoubleClickTime) _doubleClickStarted = false;
    }

    // _rmbPos was stored at the right press. A release close to it is a click; one farther away
    // ends a camera turn and sends nothing from here.
    if (cancelUp && glm::length(pointer - _rmbPos) < rightMouseReleaseDistance) {
        if (AutomatonSystem::IsStopped())
            _fsmEvent(EventRmbFastRelease);
        else
            engine::Log::Info("automaton is running _onRmbShortRelease -> not working");
    }

    if (acceptDown) {
        _onPress(pointer);
    } else if (acceptUp) {
        // Runs before _onRelease, which may leave the Move state or end the selection.
        EditorCore::CheckHistoryOnReleaseLMB();
        _onRelease(pointer);
        _doubleClickStarted = true;
        _blockDragStarted = false;
    } else if (cancelDown) {
        if (AutomatonSystem::IsStopped()) {
            // Forgetting the last pick lets the same block be offered again by
            // _pickTrackPaintingBlock, which refuses repeats.
            _currentPickBlock = _lastPickBlock = nullptr;
            if (!EditorCore::IsInState(EditorState::Context)) ObjectHighlightManager::ContextCleanSelection();
            _fsmEvent(EventCancelAction);
        }
        _rmbPos = pointer;
    } else if (wheel != 0.f) {
        // The threshold in _onWheel applies to the scaled value: a raw 0.1 arrives as 1, and raw
        // values under 0.001 do not turn the tool.
        _onWheel(wheel * 10.f);
    } else if (acceptHeld) {
        _onDrag(pointer);
    } else {
        _onHover();
    }
}

// A new visible block goes before a new floor cell, and at most one of the two events is sent per
// frame. If the block is hidden, or was the last one picked, a new floor cell can still be
// reported.
void MouseUX::_onHover() {
    if (IsHoverBlock && IsHoverNewBlock) {
        GameObject* b = _pickTrackPaintingBlock();
        LandBlock* lb = BlockOf(b);
        if (lb && lb->Visible) {
            _fsmEvent(EventHoveringNewBlock, BlockArg(b));
            _refreshToolModel();
            return;
        }
    }
    if (IsOnFloorGrid && _isHoverNewFloorGrid) {
        _fsmEvent(EventHoveringNewGrid);
        _refreshToolModel();
    }
}

void MouseUX::_onWheel(float w) {
    const bool capturing = DZView::IsVisible(DZView::ScreenCapture_View);
    if (!IsOnUI || capturing) {
        if (w >= 0.01f || w <= -0.01f) {
            // Over a track, a valid tool model turns by 3 of the 6 directions, half a turn, so
            // both wheel ways give the same result. Track pieces, creatures and villages keep
            // single steps.
            const bool bigStep = IsHoveringTrack && ToolCursorModelController::ToolValid &&
                                 EditorCore::CurrToolCatalog != ToolCatalog::TrackAdd &&
                                 EditorCore::CurrToolCatalog != ToolCatalog::Creature &&
                                 EditorCore::CurrToolCatalog != ToolCatalog::Village;
            const int step = bigStep ? 3 : 1;
            // The added 6 keeps the left side of % from going negative: wheel up from 0 gives (0 -
            // 1 + 6) % 6 = 5, wheel down from 5 gives (5 + 1 + 6) % 6 = 0, and a step of 3 takes 1
            // to 4.
            _toolDirection = w > 0.f ? (_toolDirection - step + 6) % 6 : (_toolDirection + step + 6) % 6;
            _refreshToolModel();
            if (EditorCore::IsInState(EditorState::Tool)) AudioManager::PlaySoundSpinModel();
        }
        // Sent in any editor state and also for values under the threshold; the graph decides what
        // the wheel means. The number travels as text, which FloatOf reads back for the track
        // drawer.
        _fsmEvent(EventMouseWheel, std::to_string(w));
    }
}

void MouseUX::_onPress(const glm::vec3& pointer) {
    // Taken before the UI check, so presses on panels are recorded too.
    LeftClickFrame = engine::Time::frameCount;
    if (IsOnUI) return;
    // _onRelease measures from this point to tell a click from a drag.
    _lmbPos = pointer;
    EditorCore::CheckHistoryOnClickLMB();

    if (EditorCore::IsInState(EditorState::Tool) && IsOnFloorGrid && BlockAddingTool()) {
        _blockDragStarted = true;
        EditorCore::CheckSaveHistory(HistoryTargetType::Block, HistoryAction::UnKnow, true);
        EditorCore::AddBlockOnEmpty();
        // Remembering the cell keeps _onDrag from adding again in the cell where the press already
        // did.
        _lastDragAddBlockCoord = FloorCoords;
    }

    GameObject* b = _pickBlock();
    if (b) {
        // Sent for each press on a block while the automaton is stopped, besides the click step
        // below, so one press can give the graph two events.
        if (AutomatonSystem::IsStopped()) _fsmEvent(EventPointerClickNoneUI, BlockArg(b));
        if (!_doubleClickStarted) {
            _doubleClickStarted = true;
            _firstClickStep(b);
            _doubleClickFirstBlock = b;
            _lmbTime = 0.f;
        } else if (_lmbTime >= DoubleClickTime) {
            // A release sets _doubleClickStarted even if its press hit no block, which can leave
            // the clock at an old, expired value. Such a press counts as a first click, not as the
            // second half of a pair.
            _lmbTime = 0.f;
            _firstClickStep(b);
        } else if (b == _doubleClickFirstBlock) {
            // The second press on the same block in time closes the pair and drops the selection;
            // no first-click event is sent for it.
            _doubleClickStarted = false;
            SelectionBox::ExitSelection();
            _lmbTime = 0.f;
        }
    } else if (IsOnFloorGrid) {
        _fsmEvent(EventFirstClickOnGrid);
    }

    // Asked after the click step, which may have changed the selection. Moving goes before box
    // selection, so pressing on something movable does not open a box.
    if (SelectionBox::CanMove())
        _startMove();
    else if (SelectionBox::CanBoxSelect())
        SelectionBox::OnClickStart();
}

// Does nothing unless the automaton is stopped or paused. In the Select state a highlighted object
// takes the click: if it can be moved, it is selected and the move begins with this same press.
// Otherwise the block is reported as a first click.
void MouseUX::_firstClickStep(GameObject* b) {
    if (_running()) return;
    if (EditorCore::IsInState(EditorState::Select) && HighlightCom) {
        if (SelectionBox::CheckQuickMovableAndSelect(HighlightCom) && DragEditEnabled()) {
            _fsmEvent(EventInstantSelectAndMove);
            _startMove();
        }
        // No first-click event for a highlighted object, moved or not; if the pointer hardly
        // moves, _onRelease reports the block for its context.
        return;
    }
    _fsmEvent(EventFirstClickOnBlock, BlockArg(b));
}

void MouseUX::_onRelease(const glm::vec3& pointer) {
    if (!AutomatonSystem::IsStopped()) return;
    const float d = glm::length(pointer - _lmbPos);
    if (EditorCore::IsInState(EditorState::Move)) {
        // The move is finished before the selection is dropped, whichever of the two endings below
        // follows.
        SelectionBox::MoveFinished();
        SelectionBox::ExitSelection();
        // A quick-select press enters the Move state at once, so a plain click also ends here. The
        // short distance shows that it was a click: the editor goes back to idle and the block is
        // reported for its context.
        if (d < rightMouseReleaseDistance) {
            EnterIdleMode();
            _fsmEvent(EventUpOnBlockForContext, BlockArg(_pickBlock()));
        } else {
            _fsmEvent(EventSelectionMoveFinished);
        }
        return;
    }
    // Does not return: a short click in the Select state still goes through the shared release
    // steps below, which end with EventPointerUp.
    if (EditorCore::IsInState(EditorState::Select) && d < rightMouseReleaseDistance)
        _fsmEvent(EventUpOnBlockForContext, BlockArg(_pickBlock()));
    // These tools can add, hide or erase blocks, and with that shift the centre of the map's
    // visible extent.
    if (IsTool({ToolType::BlockWater, ToolType::BlockEarth, ToolType::BlockHide, ToolType::BlockShow,
                ToolType::Erase}))
        CameraControler::UpdateCameraCenterToMapBoundCenter();
    ExecuteMouseAction(MouseAction::ButtonUp, nullptr);
    _refreshToolModel();
    SelectionBox::OnRelease();
    _fsmEvent(EventPointerUp);
}

// Over the UI no tool action runs. Clicks and drags also need the instance, which holds the tool
// direction, while a button release does not. With an EditorCore present, a value outside the
// three cases throws std::out_of_range.
void MouseUX::ExecuteMouseAction(MouseAction action, GameObject* block) {
    if (!EditorCore::Inst) return;
    switch (action) {
        case MouseAction::ButtonUp:
            if (!IsOnUI) EditorCore::ActionReleaseTool();
            return;
        case MouseAction::ClickBlock:
            if (!IsOnUI && _inst) EditorCore::ActionOnBlock(block, _inst->_toolDirection);
            return;
        case MouseAction::DragOnBlock:
            if (!IsOnUI && _inst) EditorCore::ActionDragOnBlock(block, _inst->_toolDirection);
            return;
    }
    throw std::out_of_range("MouseUX.ExecuteMouseAction: action");
}

void MouseUX::_onDrag(const glm::vec3& pointer) {
    const float h = static_cast<float>(engine::Screen::height);
    // Scaled to a screen 1080 high: on a height of 2160, x 1000 becomes 500. The test avoids a
    // division by zero.
    if (h > 0.f) TouchPointCursor::SetTouchPoint({pointer.x * 1080.f / h, pointer.y * 1080.f / h});
    if (EditorCore::IsInState(EditorState::Tool)) {
        if (_blockDragStarted && EditorCore::IsDraggableBlockTool()) {
            if (!IsOnFloorGrid) return;
            if (LayerManager::IsLocking(EditorLayer::Block)) {
                engine::Log::Info("MouseUX : Block Layer Locked");
                return;
            }
            // The pointer may rest in a cell for many frames; only entering another cell adds a
            // block.
            if (FloorCoords != _lastDragAddBlockCoord) {
                EditorCore::AddBlockOnEmpty();
                _lastDragAddBlockCoord = FloorCoords;
            }
            return;
        }
        if (IsTool({ToolType::Erase, ToolType::Mark, ToolType::UnMark}) ||
            EditorCore::IsDraggableCreateTool()) {
            // IsHoverNewBlock limits the tool to one run per block entered, not one per frame. The
            // last argument is false here and true in ToolFirstClickOnBlock, which tells a drag
            // from a first click.
            if (IsHoverNewBlock)
                if (GameObject* b = _pickBlock())
                    EditorCore::ExecuteCurrentTool(b, static_cast<float>(_toolDirection), false);
        }
        return;
    }
    if (EditorCore::IsInState(EditorState::Track)) {
        // The pick refuses a repeat, so a pointer resting on one block sends a single event.
        if (GameObject* b = _pickTrackPaintingBlock()) _fsmEvent(EventDragOnBlock, BlockArg(b));
        return;
    }
    // States other than Tool and Track end here, Move included.
    SelectionBox::UpdateRect();
}

GameObject* MouseUX::_pickBlock() {
    if (IsOnUI) return nullptr;
    // Erase and the two mark tools may pick through the highlighted object; the other tools always
    // take the hovered block.
    const bool toolOnBlock = EditorCore::IsInState(EditorState::Tool) &&
                             !IsTool({ToolType::Erase, ToolType::Mark, ToolType::UnMark});
    GameObject* candidate = (HighlightCom && !EditorCore::IsInState(EditorState::Track) && !toolOnBlock)
                                ? _highlightingBlock
                                : HoveringBlock;
    _currentPickBlock = candidate;
    // With nothing under the pointer _lastPickBlock stays as it was, so returning to that block
    // still counts as a repeat for the track painting pick.
    if (candidate != _lastPickBlock && !candidate) return nullptr;
    _lastPickBlock = candidate;
    return candidate;
}

// Unlike _pickBlock this refuses the block given last, which turns a question asked every frame
// into one answer per block entered. The two share _lastPickBlock, so a block just pressed is not
// offered again until another has been picked or a right press has cleared it.
GameObject* MouseUX::_pickTrackPaintingBlock() {
    if (IsOnUI || !HoveringBlock || HoveringBlock == _lastPickBlock) return nullptr;
    _lastPickBlock = HoveringBlock;
    return HoveringBlock;
}

void MouseUX::_refreshToolModel() {
    ToolCursorModelController::UpdateModel(_toolDirection);
}

void MouseUX::_startMove() {
    // Tested here as well, because _onPress calls this without the check that _firstClickStep
    // makes.
    if (!DragEditEnabled()) {
        engine::Log::Info("拖拽功能已禁用");
        return;
    }
    ResetInput();
    // The mode changes before the selection box and the graph are told, so both already find the
    // editor in the Move state. _onRelease relies on that state to finish the move.
    EditorCore::SetMoveMode();
    SelectionBox::OnStartMove();
    _fsmEvent(EventSelectionStartMove);
}

// Records each result, then handles two transitions: from Select into Selection when the box
// caught something, outside level mode and with the automaton stopped, and out of Selection when a
// box caught nothing. A box that catches something while already in Selection sends no event.
void MouseUX::OnBoxSelection(bool hasSelection) {
    LastBoxSelection = hasSelection;
    ++BoxSelectionCount;
    if (EditorCore::IsInState(EditorState::Select)) {
        if (!LevelManager::IsLevelMode() && hasSelection && AutomatonSystem::IsStopped()) {
            EditorCore::SetSelectionMode();
            ResetInput();
            _fsmEvent(EventGoSelectionMode);
        }
    } else if (EditorCore::IsInState(EditorState::Selection) && !hasSelection) {
        SelectionBox::ExitSelection();
        _fsmEvent(EventSelectionExit);
    }
}

// ---- graph events and commands

void MouseUX::_fsmEvent(const char* name, const std::string& arg) {
    // Without an instance or a runner the event is dropped silently, so static callers need no
    // check of their own.
    if (_inst && _inst->_fsmOwner) _inst->_fsmOwner->SendEvent(name, arg);
}

// A block at (3, -2) becomes "#3,-2". Passing coordinates instead of a pointer means that
// ObjectFromArg looks the block up again when the command runs.
std::string MouseUX::BlockArg(const GameObject* blockObject) {
    const LandBlock* b = blockObject ? blockObject->GetComponent<LandBlock>() : nullptr;
    if (!b) return "";
    return "#" + std::to_string(b->Coords.x) + "," + std::to_string(b->Coords.y);
}

GameObject* MouseUX::ObjectFromArg(std::string_view arg) {
    // The shortest valid text is "#0,0", four characters.
    if (arg.size() < 4 || arg[0] != '#' || !Land::Inst) return nullptr;
    const auto comma = arg.find(',');
    if (comma == std::string_view::npos) return nullptr;
    int x = 0, y = 0;
    const char* end = arg.data() + arg.size();
    // Each number is read only within its own part of the text. No digits or an overflow gives
    // null, but characters after a number are ignored, so "#3x,4" reads as (3, 4).
    if (std::from_chars(arg.data() + 1, arg.data() + comma, x).ec != std::errc{}) return nullptr;
    if (std::from_chars(arg.data() + comma + 1, end, y).ec != std::errc{}) return nullptr;
    LandBlock* b = Land::Inst->GetBlock({x, y});
    return b ? b->gameObject() : nullptr;
}

void MouseUX::OnStartUx() {
    _fsmEvent(EventStart);
}
void MouseUX::OnSceneReload() {
    // The double-click state may point at a block of the old scene, so it is dropped, along with
    // an unfinished track, before the graph resets.
    ResetInput();
    TrackDrawer::BreakExit();
    _fsmEvent(EventReset);
}
void MouseUX::OnAutomatonPlay() {
    _fsmEvent(EventOnAutomatonPlay);
}
void MouseUX::OnUndoFinished() {
    // The counter goes up even when there is no instance or graph and the event is dropped.
    ++UndoFinishedCount;
    engine::Log::Info("MouseUX : OnUndoFinished");
    _fsmEvent(EventOnUndoFinished);
}
void MouseUX::OnRedoFinished() {
    ++RedoFinishedCount;
    engine::Log::Info("MouseUX : OnRedoFinished");
    _fsmEvent(EventOnRedoFinished);
}
void MouseUX::UIBreakToolMode() {
    _fsmEvent(EventUIBreakToolMode);
}
void MouseUX::OnCameraAnimationFinished() {
    engine::Log::Debug("MouseUX.OnCameraAnimationFinished");
    if (_inst) _fsmEvent(EventCameraAnimationFinished);
}
void MouseUX::TrackDrawEvent_StartDraw() {
    ++TrackDrawStartCount;
    _fsmEvent(TrackDrawStartDraw);
}
void MouseUX::TrackDrawEvent_BlockNotValid() {
    ++TrackDrawBlockNotValidCount;
    _fsmEvent(TrackDrawStartBlockNotValid);
}
void MouseUX::TrackDrawEvent_ForceExit() {
    ++TrackDrawForceExitCount;
    _fsmEvent(TrackDrawForceExit);
}

void MouseUX::EnterIdleMode() {
    ContextPopup::HideAll(false);
    // UpdateUIState at the end reads this state to choose the cursor and hide the tool model, so
    // it has to be set before.
    EditorCore::SetSelectMode();
    ObjectHighlightManager::ContextCleanSelection();
    ToolCursorModelController::SetVisible(false);
    // Takes back what _chooseTool does for the placing tools, which switch the hover highlight
    // off.
    ObjectHighlightManager::EnableMouseHoverHighlight();
    UpdateUIState();
}

void MouseUX::EnterContextMode(ContextType contextType) {
    ContextPopup::HideAll(true);
    EditorCore::SetContextMode(contextType);
    // With the editor now in the Context state this updates the cursor and returns before its
    // popup handling.
    UpdateUIState();
}

void MouseUX::ShowContext(GameObject* selectedBlock, ContextType contextType) {
    // The hook takes the block's position before the popup is shown; with no block it stays where
    // it was.
    if (_inst && _inst->contextHook && selectedBlock)
        _inst->contextHook->transform()->SetPosition(selectedBlock->transform()->position());
    // Has to come before the popup is shown: outside the Context state this call hides the popups
    // and would close it again.
    UpdateUIState();
    ContextPopup::ShowContextUIByType(contextType);
}

// No context while the automaton is running or paused, nor right after a crash, even if it already
// counts as stopped.
ContextType MouseUX::GetClickContextType(GameObject* obj) {
    if (!AutomatonSystem::IsStopped() || AutomatonSystem::JustCrashed()) return ContextType::None;
    return ContextPopup::GetContextType(obj);
}

void MouseUX::ToolFirstClickOnBlock(GameObject* selectedBlockObject, bool& goContextMode,
                                    bool& goSelectMode) {
    goContextMode = goSelectMode = false;
    if (EditorCore::CurrToolType == ToolType::Erase) {
        LandBlock* b = BlockOf(selectedBlockObject);
        // Remembers whether the erase began on a bare block, with no attachment or an empty one; a
        // null block gives false. Set before the tool runs below.
        EditorCore::EraseToolFirstClickOnEmptyBlock = b && (!b->AttachObject || b->AttachObject->IsEmpty());
        if (EditorCore::EraseToolFirstClickOnEmptyBlock)
            engine::Log::Info("<color=yellow>Tool is erase and first click on empty block</color>");
    }
    const float dir = static_cast<float>(_inst ? _inst->_toolDirection : 0);
    EditorCore::ExecuteCurrentTool(selectedBlockObject, dir, true);
}

// ---- tool buttons and tool mode

bool MouseUX::CheckToolEvent(const std::string& eventName) {
    // Exact names are tried first, then prefixes, then track mode. True means that the name
    // belonged to a tool button, even if the tool was refused because of a run; false means the
    // event is not for this code.
    for (const ToolButton& b : kToolButtons) {
        if (eventName == b.name) {
            _chooseTool(b.catalog, b.tool);
            return true;
        }
    }
    for (const PrefixButton& p : kPrefixButtons) {
        if (eventName.starts_with(p.prefix)) {
            _chooseTool(p.catalog, Def::Name2ToolType(eventName));
            return true;
        }
    }
    // Does not go through _chooseTool, so the tool model and direction stay as they are and the
    // graph takes the mode from the event.
    if (eventName == "Track Create Mode") {
        if (AutomatonSystem::IsStopped()) {
            SelectionBox::ExitSelection();
            MainToolPanel::OnToolChanged(ToolType::TrackCreate);
            _fsmEvent(EventGoTrackDrawMode);
        } else {
            engine::Log::Info(kRunningRefusal);
        }
        return true;
    }
    return false;
}

void MouseUX::_chooseTool(ToolCatalog catalog, ToolType tool) {
    if (!AutomatonSystem::IsStopped()) {
        engine::Log::Info(kRunningRefusal);
        return;
    }
    // A track being drawn is ended first, and the graph hears of that before it gets
    // EventGoToolMode below.
    if (EditorCore::IsInState(EditorState::Track)) {
        TrackDrawer::BreakExit();
        _fsmEvent(EventOnClickCurrentToolButton);
    }
    // Set before the model and UI updates, since UpdateUIState reads the state and tool from
    // EditorCore.
    EditorCore::SetToolMode(catalog, tool);
    MainToolPanel::OnToolChanged(tool);
    // A new tool does not inherit the direction the wheel gave the last one: it starts at 0, or at
    // 3 for a trigger.
    const int direction = tool == ToolType::TriggerAdd ? 3 : 0;
    if (_inst) _inst->_toolDirection = direction;
    // The model is switched before it is turned, so the direction is applied to the new one.
    ToolCursorModelController::SwitchModel(Def::ToolType2Name(tool));
    ToolCursorModelController::UpdateModel(direction);
    SelectionBox::ExitSelection();
    ResetInput();
    // Erase and the two mark tools keep the hover highlight, because _pickBlock lets them work
    // through the highlighted object.
    if (tool != ToolType::Erase && tool != ToolType::Mark && tool != ToolType::UnMark)
        ObjectHighlightManager::DisableMouseHoverHighlight();
    UpdateUIState();
    if (LevelManager::IsEditorMode()) ConnerToolBar::HideTestModeSwitchButton();
    // Sent last, so the graph's steps find the tool, its direction and the UI already set.
    _fsmEvent(EventGoToolMode);
}

void MouseUX::UpdateUIState() {
    if (MouseCursorManager::Inst) MouseCursorManager::UpdateWithTool();
    // The cursor above is updated in any case. The rest is skipped while a run is on, and in the
    // Context state, where hiding the popups would close the one on show.
    if (!AutomatonSystem::IsStopped() || EditorCore::IsInState(EditorState::Context)) return;
    ContextPopup::HideAll(false);
    if (EditorCore::IsInState(EditorState::Tool)) {
        ToolCursorModelController::SetVisible(true);
        ToolCursorModelController::SwitchModel(Def::ToolType2Name(EditorCore::CurrToolType));
    } else {
        ToolCursorModelController::SetVisible(false);
    }
}

void MouseUX::CancelToolMode() {
    if (IsTool({ToolType::TrainAdd, ToolType::Erase})) MainToolPanel::ShowToolBar(false);
    if (LevelManager::IsEditorMode()) ConnerToolBar::UpdateTestModeSwitchButton();
    AutomatonPanel::ShowView(false);
    MainToolPanel::OnToolChanged(ToolType::None);
    // The layer panel comes back only for the mouse UI in editor mode, and not where the build
    // turns the layer module off. Without a platform manager the module counts as on.
    const bool layersOff = PlatformManager::Inst && PlatformManager::Inst->build.disableLayerModule;
    if (GameSceneLocal::IsMouseUI() && LevelManager::Mode == LevelEditorMode::Editor && !layersOff)
        LayerManagerUI::ShowView(true);
}

// Clears only the double-click state; press positions and picked blocks stay.
void MouseUX::ResetInput() {
    if (!_inst) return;
    _inst->_doubleClickFirstBlock = nullptr;
    _inst->_doubleClickStarted = false;
    _inst->_lmbTime = 0.f;
}

namespace {
// The runner is added before the file is read, so a graph that fails to load leaves a runner
// without one and an error in the log, while the scene build goes on.
void LoadGraph(engine::GameObject* owner, const std::string& path) {
    auto* runner = owner->AddComponent<engine::FsmRunner>();
    auto loaded = engine::FsmGraph::LoadFile(path);
    if (!loaded) {
        engine::Log::Error("scene graph " + path + ": " + loaded.error);
        return;
    }
    runner->SetGraph(loaded.graph);
}
}  // namespace

std::string MouseUX::EditorGraphPath() {
    return (engine::Paths::AssetsDir() / "graphs" / "desktop_editor.json").string();
}
std::string MouseUX::CameraGraphPath() {
    return (engine::Paths::AssetsDir() / "graphs" / "desktop_camera.json").string();
}

MouseUX* MouseUX::BuildSceneObjects(GameObject* canvas, GameObject* map) {
    // The floor: the world's x/z plane, under every cell with or without a block.
    auto* floor = GameObject::Create("Mouse Floor Grid");
    // Its own layer lets UpdatePointer tell a floor hit from a block hit of the same ray.
    floor->SetLayer(CameraControler::MouseFloorGridLayer);
    floor->AddComponent<engine::PlaneCollider>();

    auto* owner = GameObject::Create("Mouse UX");
    // Adds the runner, so it has to come before MouseUX, whose Awake looks for a runner on this
    // object and keeps what it finds.
    LoadGraph(owner, EditorGraphPath());
    auto* ux = owner->AddComponent<MouseUX>();
    ux->contextHook = GameObject::Create("Context Hook");
    LoadGraph(GameObject::Create("Mouse Camera"), CameraGraphPath());

    (void)map;
    auto* cursor = GameObject::Create("Track Cursor");
    cursor->AddComponent<ActionCursor>();
    cursor->AddComponent<TrackDrawerCursor>();
    GameObject::Create("Track Hover Model")->AddComponent<TrackDrawerHoverModel>();
    GameObject::Create("Track Drawer")->AddComponent<TrackDrawer>();
    auto* hover = GameObject::Create("Hover Model")->AddComponent<HoverModel>();
    hover->toolModelObject = ToolCursorModelController::Build(hover->transform())->gameObject();
    // Without a canvas there is no cursor manager, which is why callers test
    // MouseCursorManager::Inst before using it.
    if (canvas) MouseCursorManager::Build(owner, canvas);
    if (canvas) HoverMessenger::Build(canvas);
    return ux;
}

void MouseUX::RegisterCommands() {
    using engine::FsmCommands;
    using engine::FsmContext;
    // The track drawer's steps; a block argument is "#x,y" or "" (none), a wheel argument a float.
    auto drawer = [](void (TrackDrawer::*step)()) {
        // Only the member pointer is captured. The drawer is looked up when the command runs, so
        // commands can be registered before one exists, and they do nothing while there is none.
        return [step] {
            if (TrackDrawer::_inst) (TrackDrawer::_inst->*step)();
        };
    };
    auto drawerBlock = [](void (TrackDrawer::*step)(GameObject*)) {
        // An empty or malformed argument reaches the step as a null block, so each step registered
        // this way has to accept null.
        return [step](FsmContext& ctx) {
            if (TrackDrawer::_inst) (TrackDrawer::_inst->*step)(ObjectFromArg(ctx.StringArg(0)));
        };
    };
    auto drawerAxis = [](void (TrackDrawer::*step)(float)) {
        // For a value sent by _onWheel the number is already scaled by 10.
        return [step](FsmContext& ctx) {
            if (TrackDrawer::_inst) (TrackDrawer::_inst->*step)(FloatOf(ctx.StringArg(0)));
        };
    };
    FsmCommands::Register("TrackDrawer.FSM_OnEnterDrawMode", drawer(&TrackDrawer::FSM_OnEnterDrawMode));
    FsmCommands::Register("TrackDrawer.FSM_DrawConfirm", drawer(&TrackDrawer::FSM_DrawConfirm));
    FsmCommands::Register("TrackDrawer.FSM_DrawCancel", drawer(&TrackDrawer::FSM_DrawCancel));
    FsmCommands::Register("TrackDrawer.FSM_OnInputCancel", drawer(&TrackDrawer::FSM_OnInputCancel));
    FsmCommands::Register("TrackDrawer.FSM_HoverOnNewBlock", drawerBlock(&TrackDrawer::FSM_HoverOnNewBlock));
    FsmCommands::Register("TrackDrawer.FSM_HoverOnClickBlock",
                          drawerBlock(&TrackDrawer::FSM_HoverOnClickBlock));
    FsmCommands::Register("TrackDrawer.FSM_DrawOnNewBlock", drawerBlock(&TrackDrawer::FSM_DrawOnNewBlock));
    FsmCommands::Register("TrackDrawer.FSM_DrawUpdateCursor",
                          drawerBlock(&TrackDrawer::FSM_DrawUpdateCursor));
    FsmCommands::Register("TrackDrawer.FSM_HoverOnMouseWheel",
                          drawerAxis(&TrackDrawer::FSM_HoverOnMouseWheel));
    FsmCommands::Register("TrackDrawer.FSM_DrawOnMouseWheel", drawerAxis(&TrackDrawer::FSM_DrawOnMouseWheel));
    FsmCommands::Register("SelectionBox.ExitSelection", [] { SelectionBox::ExitSelection(); });
}

}  // namespace TamselPuzzle
