// The editor core: states and tool dispatch, placement, erase and block editing, marks, undo hooks and
// the play test.
#include "editor/EditorCore.h"

#include <array>
#include <cmath>
#include <string>

#include "editor/History.h"
#include "editor/LayerManager.h"
#include "editor/ObjectHighlightManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "input/LayerManagerUI.h"
#include "input/MouseUX.h"
#include "levels/AudioManager.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/MessageManager.h"
#include "levels/SystemTool.h"
#include "levels/TimeScaleManager.h"
#include "ui/AutomatonPanel.h"
#include "ui/MainToolPanel.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/hex/HexUtility.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/AttachObject.h"
#include "world/objects/Def.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"
#include "world/views/StationObject.h"

namespace TamselPuzzle {

// Turns a click with the current tool into a change of the map, and answers beforehand whether a
// tool would fit a block. The state setters choose tool and catalog, ExecuteCurrentTool does the
// shared checks and dispatches, and the ToolAdd and erase functions test, save an undo step, clear
// the block and then place or remove. Tool, catalog, state and TestMode are shared by the whole
// editor, so a change to one is felt in many functions. Testing comes before saving and clearing,
// which lets a refused click leave the map alone. The play test keeps two snapshots, one to go
// back to and one telling undo which objects are fixed.
bool EditorCore::TestMode = false;

namespace {

using HexMapTools::HexUtility;

void log(const std::string& text) {
    engine::Log::Debug("[EditorCore] " + text);
}

// C++ keeps the sign of the dividend in a remainder, so a plain % would give a negative port for a
// negative value. Adding 6 and taking the remainder again brings every input into 0..5: -1 gives
// -1, then 5; 14 gives 2.
int mod6(long long v) {
    return static_cast<int>(((v % 6) + 6) % 6);
}

LandBlock* blockOf(engine::GameObject* obj) {
    return obj ? obj->GetComponent<LandBlock>() : nullptr;
}

// A refusal the player sees: the term over the block for 2 seconds.
void pop(const char* term, LandBlock* block) {
    if (MessageManager::Inst)
        MessageManager::Inst->Pop_Common_Message(term, 0.f, 0.f, 2.f, block ? block->transform() : nullptr);
}

bool designing() {
    return LevelManager::IsEditorMode() && !EditorCore::TestMode;
}
// The counterpart of designing() for resource limits: they hold in the play test even though the
// editor mode is still on, and outside the editor. While designing, _beginCountedAdd skips the
// limit.
bool limitsApply() {
    return !LevelManager::IsEditorMode() || EditorCore::TestMode;
}
bool levelOrFree() {
    return LevelManager::IsLevelMode() || LevelManager::IsFreeMode();
}

// Which way of the track an object faces: 0 for start ports 1 and 4, 1 for 0 and 3, 2 for 2 and 5.
int trackKey(int startPort) {
    // The two candidates differ by 3, so exactly one of them lies in 0..2 and the minimum picks
    // it. Port 5 gives 2 and 5, hence 2; port 2 gives 5 and 2, hence also 2. A start port and the
    // one opposite therefore share a key.
    return std::min(mod6(7 - startPort), mod6(10 - startPort));
}

// Trains, triggers, gates, portals, warehouses and clock towers.
int singleRule(const LandBlock* block, int d) {
    // Snaps the cursor to one of two opposite directions that suit the track; without a track the
    // cursor passes unchanged. With start port 1 the key is 0, so cursor 2 becomes 3 and cursor 5
    // becomes 0. The result plus one is the track's start port or the port opposite, which
    // ToolAddTrigger and ToolAddTrain rely on.
    const TrackObject* t = block ? block->GetTrack() : nullptr;
    if (!t) return d;
    switch (trackKey(t->StartPort)) {
        case 0:
            return (d >= 1 && d <= 3) ? 3 : 0;
        case 1:
            return (d >= 0 && d <= 2) ? 2 : 5;
        default:
            return (d >= 0 && d <= 2) ? 1 : 4;
    }
}

// Shops, producers and assembly buildings.
int stationRule(const LandBlock* block, int d) {
    // Chooses between the same two directions per track as singleRule, but splits the cursor range
    // elsewhere. With start port 1, cursor 2 gives 0 here and 3 there, while cursor 3 gives 3 in
    // both. Exchanging the two rules would turn some buildings round.
    const TrackObject* t = block ? block->GetTrack() : nullptr;
    if (!t) return d;
    switch (trackKey(t->StartPort)) {
        case 0:
            return (d >= 0 && d <= 2) ? 0 : 3;
        case 1:
            return (d >= 1 && d <= 3) ? 5 : 2;
        default:
            return (d >= 2 && d <= 4) ? 4 : 1;
    }
}

// Turns the block's track so its start faces port p; a port outside 0..5 (no direction) turns by the
// plain remainder, as a stored map does.
void rotateStartToPort(LandBlock* block, int p) {
    // For a port outside 0..5 the block's own Direction is subtracted here before the remainder is
    // taken. With p = -2 and Direction 1 that is mod6(-3) = 3.
    if (!block->HasTrack()) return;
    if (p >= 0 && p <= 5)
        block->RotateRouteStartToPort(p);
    else
        block->AttachObject->RotateTrackStartToPort(mod6(static_cast<long long>(p) - block->Direction));
}

// The port of a piece laid with the cursor direction: the direction plus one, -2 for none.
int trackPort(float direction) {
    // Cursor 5 becomes 6 and wraps to port 0, cursor 2 gives port 3. The infinite and NaN cases
    // must leave before the cast, because converting them to int is undefined.
    const float next = direction + 1.f;
    if (std::isinf(next) || std::isnan(next)) return -2;
    return static_cast<int>(std::fmod(next, 6.f));
}

// The stored direction of a village or creature: the cursor mirrored, -2 for none.
int mirrored(float direction) {
    if (std::isinf(direction) || std::isnan(direction)) return -2;
    // Twelve is a multiple of six, so it changes nothing but the sign of the intermediate value:
    // cursor 2 gives 10 and then 4, cursor 0 stays 0. Applying the function twice returns the
    // first direction, which AddVillage and AddCreature use.
    return mod6(12 - static_cast<long long>(direction));
}

// An empty result means the tool lays no single piece. ToolAddTrack refuses such a tool, whereas
// CreateTrack goes on to test for TrackStraight and TrackConner, which are absent from this list.
std::optional<TrackType> singlePieceKind(ToolType tool) {
    switch (tool) {
        case ToolType::TrackSingleStraight:
            return TrackType::Straight;
        case ToolType::TrackSingleConner:
            return TrackType::Conner;
        case ToolType::TrackSingleSlope:
            return TrackType::Slope;
        case ToolType::TrackSingleSlopeConner1:
            return TrackType::SlopeConner;
        case ToolType::TrackSingleSlopeConner2:
            return TrackType::SlopeConnerCounter;
        default:
            return std::nullopt;
    }
}

TriggerObject* triggerOn(const Land& land, const LandBlock* block) {
    // The registry is asked with HasTrigger before the trigger is fetched by its cell, and callers
    // get null for a block without one. That lets them test and use the trigger in one condition.
    return land.HasTrigger(block) ? land.GetTrigger(block->Coords) : nullptr;
}

// The building a mark tool acts on: a subtract shop's, when the block is its far side, else the block's own.
StationObject* markBuilding(const Land& land, const LandBlock* block) {
    if (Station* shop = land.GetSubtractShopSideTrackUsing(block->Coords)) return shop->GetStationView();
    return block->Station->IsEmpty() ? nullptr : block->Station->GetStationView();
}

// Used by the eraser, so outside the editor mode a layer lock does not hold back erasing. The
// placement tools ask LayerManager directly and have their own conditions.
bool lockedInEditor(EditorLayer layer) {
    return LevelManager::IsEditorMode() && LayerManager::IsLocking(layer);
}

// Raises or lowers one block by itself; true when its level changed.
bool stepHeight(Land& land, LandBlock* block, bool raise) {
    const bool changed = raise ? block->Raise() : block->Lower();
    // The animation and the height fix of the connected tracks run just for a real change. A block
    // that could not move reports false and leaves its neighbours' tracks as they are.
    if (changed) {
        block->AnimateLevelChange();
        land.FixConnectedTrackHeight(block);
    }
    return changed;
}

engine::Routine resetTrainsNextFrame() {
    // Control comes back one frame later, when the land may have been destroyed, so Land::Inst is
    // read after the wait and not captured before it.
    co_await engine::NextFrame();
    if (Land::Inst) Land::Inst->ResetAllTrainToDesignState();
}

}  // namespace

// ---- lifecycle ----

void EditorCore::Awake() {
    // Inst is set first, so whatever the following calls reach can already find the core. Start
    // later puts TestMode back to false, because the flag is static and would otherwise keep its
    // value from an earlier scene.
    Inst = this;
    History::Init();
    SetSelectMode();
    TimeScaleManager::SetScaleIndex(1);
}

void EditorCore::Start() {
    SystemTool::InitList();
    TestMode = false;
}

void EditorCore::OnDestroy() {
    TimeScaleManager::SetScaleIndex(1);
    // The pointer is cleared only while it still names this component. If a newer core has already
    // taken over in its Awake, destroying the old one leaves the newer one registered.
    if (Inst == this) Inst = nullptr;
}

int EditorCore::_dirToInt(float direction) {
    // Infinity and NaN stand for no direction and are caught before the cast, which is undefined
    // for them. Other values lose their fraction towards zero, so 2.9 becomes 2.
    if (std::isinf(direction) || std::isnan(direction)) return NoDirectionInt;
    return static_cast<int>(direction);
}

void EditorCore::_recount() {
    // The counts are refreshed before the change is announced, so listeners read the new numbers.
    // Placement and erase call this after the map has changed, not before.
    LevelManager::UpdateCurrentSceneResource();
    LevelManager::OnResourceChanged();
}

// ---- states ----

void EditorCore::SetSelectMode() {
    // Tool and catalog go back to None together with the state. IsToolShowContextAfterExit looks
    // at CurrToolType, so it has to be asked before this call, or it answers false.
    CurrToolType = ToolType::None;
    CurrToolCatalog = ToolCatalog::None;
    _currentState = EditorState::Select;
    ObjectHighlightManager::UpdateExecutable();
}

void EditorCore::SetToolMode(ToolCatalog toolType, ToolType tool) {
    // The first parameter is the catalog in spite of its name, the second the tool. All three
    // fields are set before the panels are hidden and the context is left, so the code called
    // there meets the new tool state.
    CurrToolType = tool;
    CurrToolCatalog = toolType;
    _currentState = EditorState::Tool;
    AutomatonPanel::HideView(false);
    EditorUIManager::ForceExitContext();
    ObjectHighlightManager::UpdateExecutable();
    LayerManagerUI::HideView(true);
}

void EditorCore::SetTrackCreateMode() {
    // The catalog here is TrackDraw, for which ExecuteCurrentTool has no case and so changes
    // nothing on the block. Drawn pieces have their own entry in CreateTrack, which takes the tool
    // as an argument.
    CurrToolType = ToolType::TrackCreate;
    CurrToolCatalog = ToolCatalog::TrackDraw;
    _currentState = EditorState::Track;
    ObjectHighlightManager::UpdateExecutable();
}

void EditorCore::SetContextMode(ContextType context) {
    // Tool and catalog stay as they were, unlike in the setters for select, selection and move, so
    // the tool that placed an object can still be read while its pop-up is open.
    _currentState = EditorState::Context;
    // The paint shop's pop-up is the factory pop-up with the colour panel on top.
    CurrContext = context == ContextType::Paint ? ContextType::Factory : context;
}

void EditorCore::SetSelectionMode() {
    CurrToolType = ToolType::None;
    CurrToolCatalog = ToolCatalog::None;
    _currentState = EditorState::Selection;
    ObjectHighlightManager::UpdateExecutable();
}

void EditorCore::SetMoveMode() {
    CurrToolType = ToolType::None;
    CurrToolCatalog = ToolCatalog::None;
    _currentState = EditorState::Move;
    engine::Log::Debug("EditorCore.SetMoveMode");
    ObjectHighlightManager::UpdateExecutable();
}

bool EditorCore::IsDraggableBlockTool() {
    // Needs the Tool state as well as one of the three tools. BlockShow uses the answer to choose
    // between the floor cell under the pointer and the block it was given.
    return IsInState(EditorState::Tool) &&
           (CurrToolType == ToolType::BlockWater || CurrToolType == ToolType::BlockEarth ||
            CurrToolType == ToolType::BlockShow);
}

bool EditorCore::IsDraggableCreateTool() {
    // The creature test compares enumeration values, so Creature07 to Creature12 must stay
    // consecutive and in order. A tool value inserted between them would become draggable too. The
    // state is not asked here, only catalog and tool.
    const int t = static_cast<int>(CurrToolType);
    return CurrToolCatalog == ToolCatalog::Block ||
           (CurrToolCatalog == ToolCatalog::Creature && t >= static_cast<int>(ToolType::Creature07) &&
            t <= static_cast<int>(ToolType::Creature12));
}

bool EditorCore::IsToolShowContextAfterExit() {
    switch (CurrToolType) {
        case ToolType::BlockSetActive:
        case ToolType::TrainAdd:
        case ToolType::TriggerAdd:
        case ToolType::CranePortal:
        case ToolType::CraneGate:
            return true;
        default:
            return false;
    }
}

void EditorCore::SetLayerLock(EditorLayer layer, bool state) {
    const int i = static_cast<int>(layer);
    // Layer numbers outside 0..3 are dropped silently, so a caller may pass a converted button
    // index without checking it first.
    if (i < 0 || i > 3) return;
    if (state)
        LayerManager::LockLayer(layer);
    else
        LayerManager::UnlockLayer(layer);
}

void EditorCore::ActionOnBlock(engine::GameObject*, int) {}
void EditorCore::ActionDragOnBlock(engine::GameObject*, int) {}
void EditorCore::ActionReleaseTool() {}

// ---- dispatch ----

bool EditorCore::ExecuteCurrentTool(engine::GameObject* targetObject, float direction, bool isFirstClick) {
    if (!targetObject) {
        log("target is null");
        return false;
    }
    // Runs before the block is examined, so a click that is refused further down has this effect
    // too. Only a null target leaves earlier.
    LevelManager::CleanAutomatonPass();
    LandBlock* block = blockOf(targetObject);
    Land* land = Land::Inst;
    if (!block || !land) {
        log("target is not a block");
        return false;
    }
    if (!block->Visible) return false;

    // The designer may raise or lower a block that carries a village or creature or lies under a
    // neighbour's object, since _changeBlockHeight moves the whole group together. Outside the
    // editor mode this is false and both refusals below apply.
    const bool editorHeight = LevelManager::IsEditorMode() &&
                              (CurrToolType == ToolType::BlockRaise || CurrToolType == ToolType::BlockLower);
    const AttachObject& attach = *block->AttachObject;
    // The Creature catalog passes so that one creature can take the place of another, and the
    // eraser passes so that it can remove what stands here. Other tools stop, except the
    // designer's height change.
    if (attach.IsSolo() && CurrToolCatalog != ToolCatalog::Creature && CurrToolType != ToolType::Erase &&
        !editorHeight) {
        log("a village or creature stands on the block");
        return false;
    }
    // A covered block belongs to the neighbour's object, so even the eraser stops here; the object
    // has to be erased on its own block.
    if (land->GetOccupyByBlock(block) && !editorHeight) {
        log("the block is covered by a neighbour's object");
        return false;
    }
    // A subtract shop uses a second cell whose track belongs to the shop. Each case that would
    // place something calls refuseFarSide and returns at once; the block, erase and mark tools do
    // not, and handle that cell in their own functions.
    const bool farSide = land->GetSubtractShopSideTrackUsing(block->Coords) != nullptr;
    const bool hasTrack = block->HasTrack();
    const int d = _dirToInt(direction);
    auto refuseFarSide = [&]() {
        if (farSide) log("the block carries a subtract shop's far-side track");
        return farSide;
    };

    switch (CurrToolCatalog) {
        case ToolCatalog::TrackAdd: {
            if (refuseFarSide()) return false;
            if (!LevelManager::IsEditorMode() && !LevelManager::CanBuildMoreTrack()) {
                log("track limit reached");
                return false;
            }
            // The track lock refuses a piece on a block without track. Where a track already lies,
            // the tool goes on and replaces it despite the lock.
            if (!hasTrack && LayerManager::IsLocking(EditorLayer::Track)) {
                pop("MSG/layer_locked", block);
                return false;
            }
            // With these refusals and the solo check above, the clearing inside ToolAddTrack finds
            // nothing but the old track here. A new piece can therefore not silently cost the
            // player a train, building, trigger or turn block.
            if (!block->Station->IsEmpty() || land->HasTrain(block) || land->HasTrigger(block) ||
                block->IsRotatable()) {
                log("tracks never cover what stands on a track");
                return false;
            }
            if (designing()) ShowBlockAround(block);
            ToolAddTrack(block, CurrToolType,
                         d == NoDirectionInt ? static_cast<float>(NoDirectionInt) : static_cast<float>(d),
                         true);
            AudioManager::PlaySoundPlaceTrack();
            _recount();
            break;
        }
        case ToolCatalog::Block: {
            if (LayerManager::IsLocking(EditorLayer::Block)) {
                pop("MSG/layer_locked", block);
                return false;
            }
            // Block tools can be dragged over many cells, so they save through CheckSaveHistory,
            // which stores at most one step per drag. The other placement cases save inside their
            // own functions.
            auto save = [&](HistoryAction a) { CheckSaveHistory(HistoryTargetType::Block, a, isFirstClick); };
            switch (CurrToolType) {
                case ToolType::BlockLower:
                    save(HistoryAction::Lower);
                    BlockLower(targetObject);
                    break;
                case ToolType::BlockRaise:
                    save(HistoryAction::Raise);
                    BlockRaise(targetObject);
                    break;
                case ToolType::BlockWater:
                    save(HistoryAction::SetWater);
                    // The two calls may act on different cells. In the Tool state BlockShow shows
                    // or creates the floor cell under the pointer, while BlockWater changes the
                    // clicked block. The earth case below works in the same way.
                    BlockShow(targetObject);
                    BlockWater(targetObject);
                    break;
                case ToolType::BlockEarth:
                    save(HistoryAction::SetEarth);
                    BlockShow(targetObject);
                    BlockEarth(targetObject);
                    break;
                case ToolType::BlockHide:
                    // BlockHide refuses an occupied block. Asking the same question first keeps a
                    // refused hide from storing an undo step that changes nothing and from using
                    // up the one save of this drag.
                    if (!_holdsObjects(block)) save(HistoryAction::Hide);
                    BlockHide(targetObject);
                    break;
                case ToolType::BlockShow:
                    save(HistoryAction::Show);
                    BlockShow(targetObject);
                    break;
                default:
                    break;
            }
            break;
        }
        case ToolCatalog::Train: {
            if (refuseFarSide()) return false;
            if (!hasTrack) {
                pop("MSG/track_required", block);
                return false;
            }
            // _canModifyOnTrackObject would refuse this block as well, but without a message.
            // Testing it here first lets the player of a level see why nothing happened.
            if (LevelManager::IsLevelMode() && block->IsRotatable() && !block->CanModifyRotatable()) {
                pop("MSG/cannot_change_static_object", block);
                return false;
            }
            if (!_canModifyOnTrackObject(block)) return false;
            const Station& st = *block->Station;
            // Leaves by break, not by return, so the highlights and marks are still refreshed and
            // the caller gets true. A true result thus means that the click was dispatched, not
            // that the map changed.
            if ((LevelManager::IsLevelMode() && !st.Removable) || !st.CanModify()) {
                log("the block's building may not be changed");
                break;
            }
            if (ToolAddTrain(block, direction, true)) {
                AudioManager::PlaySoundPlaceNoneTrack();
                ShowBlockAround(block);
                // Comes after the new train is on its track, so the reset to the design state
                // includes it.
                land->ResetAllTrainToDesignState();
            }
            break;
        }
        case ToolCatalog::Erase:
            if (CurrToolType == ToolType::Erase) ToolErase(block, isFirstClick);
            break;
        case ToolCatalog::Solution:
            if (CurrToolType == ToolType::UnMark)
                _checkUnMarkBlock(isFirstClick, block);
            else if (CurrToolType == ToolType::Mark)
                _checkMarkBlock(isFirstClick, block);
            break;
        case ToolCatalog::Marker: {
            if (refuseFarSide()) return false;
            if (!hasTrack) {
                pop("MSG/track_required", block);
                return false;
            }
            // In a level or free game a fixed turn block or trigger ends the case here and the
            // refresh still runs. In the editor the same block would be stopped by
            // _canModifyOnTrackObject below, which returns false.
            if (levelOrFree()) {
                const TriggerObject* trigger = triggerOn(*land, block);
                if ((block->IsRotatable() && !block->CanModifyRotatable()) ||
                    (trigger && !trigger->CanModify())) {
                    log("the level's turn block or trigger may not be changed");
                    break;
                }
            }
            if (!_canModifyOnTrackObject(block)) return false;
            if (CurrToolType == ToolType::BlockSetActive)
                ToolAddRotatableBlock(block, true);
            else if (CurrToolType == ToolType::TriggerAdd)
                ToolAddTrigger(block, direction, true);
            AudioManager::PlaySoundPlaceNoneTrack();
            break;
        }
        case ToolCatalog::Crane: {
            if (refuseFarSide()) return false;
            if (!_canModifyOnTrackObject(block)) return false;
            if (!hasTrack) {
                pop("MSG/track_required", block);
                return false;
            }
            // Translates the tool into a building type before anything is touched; a tool from
            // another catalog leaves with false. ToolAddCrane then does its own tests of terrain
            // and track.
            StationType type = StationType::UnKnow;
            switch (CurrToolType) {
                case ToolType::CraneClockTower:
                    type = StationType::ClockTower;
                    break;
                case ToolType::CranePortal:
                    type = StationType::Portal;
                    break;
                case ToolType::CraneGate:
                    type = StationType::Gate;
                    break;
                case ToolType::CraneWarehouse:
                    type = StationType::Warehouse;
                    break;
                default:
                    log("not a crane tool");
                    return false;
            }
            if (ToolAddCrane(block, type, d, true)) {
                AudioManager::PlaySoundPlaceNoneTrack();
                ShowBlockAround(block);
            }
            break;
        }
        case ToolCatalog::Factory: {
            if (refuseFarSide()) return false;
            if (!hasTrack) {
                pop("MSG/track_required", block);
                return false;
            }
            if (!_canModifyOnTrackObject(block)) return false;
            const StationType id = Station::GetTypeIdFromEditorTool(CurrToolType);
            if (id == StationType::UnKnow) return false;
            if (ToolAddFactory(block, id, d, true)) {
                AudioManager::PlaySoundPlaceNoneTrack();
                ShowBlockAround(block);
            }
            break;
        }
        case ToolCatalog::Creature:
            if (refuseFarSide()) return false;
            // The last argument decides about the undo step, and here it is isFirstClick where
            // villages pass true. Some creatures can be dragged, and this way the cells after the
            // first click add no further steps.
            if (ToolAddCreature(block, CurrToolType, direction, isFirstClick)) {
                AudioManager::PlaySoundPlaceNoneTrack();
                ShowBlockAround(block);
            }
            break;
        case ToolCatalog::Village:
            if (refuseFarSide()) return false;
            if (ToolAddVillage(block, CurrToolType, direction, true)) {
                AudioManager::PlaySoundPlaceNoneTrack();
                ShowBlockAround(block);
            }
            break;
        default:
            break;
    }

    // The old highlight goes before the new one is worked out, and the marks are counted again
    // because placing and erasing can add or remove marked objects. The early returns above skip
    // this part.
    ObjectHighlightManager::CleanAllHighlight();
    ObjectHighlightManager::UpdateExecutable();
    UpdateAllMark();
    return true;
}

void EditorCore::ExecuteOverwriteTool(ToolCatalog overwriteCatalog, ToolType overwriteTool,
                                      engine::GameObject* target, float direction, bool isFirstClick) {
    // ExecuteCurrentTool reads tool and catalog from the shared fields, so they are swapped for
    // the call and put back after it. The state stays untouched: from the context state
    // IsDraggableBlockTool is false, and BlockShow acts on the given target instead of the floor
    // cell.
    const ToolCatalog keptCatalog = CurrToolCatalog;
    const ToolType keptTool = CurrToolType;
    CurrToolCatalog = overwriteCatalog;
    CurrToolType = overwriteTool;
    ExecuteCurrentTool(target, direction, isFirstClick);
    CurrToolCatalog = keptCatalog;
    CurrToolType = keptTool;
}

// Changeable means that each thing on the block may be changed: trigger, turn block, train and
// building. A subtract shop's far side is refused outright. The track's own CanModify is not part
// of the answer; the functions that replace a track ask it themselves. A bare block passes.
bool EditorCore::_canModifyOnTrackObject(LandBlock* landBlock) {
    Land* land = Land::Inst;
    if (!landBlock || !land) return false;
    if (const TriggerObject* t = triggerOn(*land, landBlock); t && !t->CanModify()) return false;
    if (landBlock->IsRotatable() && !landBlock->CanModifyRotatable()) return false;
    if (const Train* train = land->GetTrainAt(landBlock->Coords); train && !train->CanModify()) return false;
    if (land->IsOnOtherSideOfSubtractShop(landBlock->Coords)) return false;
    if (!landBlock->Station->IsEmpty() && !landBlock->Station->CanModify()) return false;
    return true;
}

// Uses the same rules as placement, so what the player is shown agrees with what will be built:
// singleRule for trains, markers and cranes, stationRule for factories. On a track with start port
// 2, cursor 1 hints 1 for a train but also 1 for a shop, while cursor 2 hints 1 and 4.
int EditorCore::GetDirectionHint(engine::GameObject* targetObject, ToolCatalog toolType, float direction) {
    if (!targetObject) return 0;
    const int d = _dirToInt(direction);
    const LandBlock* block = blockOf(targetObject);
    switch (toolType) {
        case ToolCatalog::Train:
        case ToolCatalog::Marker:
        case ToolCatalog::Crane:
            return singleRule(block, d);
        case ToolCatalog::Factory:
            return stationRule(block, d);
        default:
            return d;
    }
}

// Answers for the highlight and similar questions without changing the map. Outside the editor
// mode a block with something fixed on it fails before the catalog is looked at. Catalogs without
// a case below, such as Erase and Solution, give false; for the eraser IsBlockErasable has the
// answer.
bool EditorCore::ChkToolValidOnBlock(engine::GameObject* blockObject, ToolCatalog toolCatalog, ToolType tool,
                                     float toolDir) {
    LandBlock* block = blockOf(blockObject);
    Land* land = Land::Inst;
    if (!block || !land) return false;
    if (!LevelManager::IsEditorMode() && !_canModifyOnTrackObject(block)) return false;
    // The range test depends on Route being the last value of the enumeration. A catalog added
    // behind it would throw here until this bound is moved.
    const int c = static_cast<int>(toolCatalog);
    if (c < 0 || c > static_cast<int>(ToolCatalog::Route))
        throw ArgumentOutOfRangeError("toolCatalog", "tool catalog outside the enumeration");

    const TrackObject* track = block->GetTrack();
    switch (toolCatalog) {
        case ToolCatalog::TrackAdd:
        case ToolCatalog::Route:
            return block->Station->IsEmpty();
        case ToolCatalog::Train:
            return track != nullptr;
        case ToolCatalog::Marker:
            if (tool == ToolType::BlockSetActive || tool == ToolType::TriggerAdd) return track != nullptr;
            return true;
        case ToolCatalog::Crane: {
            if (!track || !track->IsStraight() || !_noCollision(block, toolCatalog, tool, toolDir))
                return false;
            if (tool != ToolType::CranePortal) return true;
            // Nine standing portals still allow one more, which makes ten: the five groups of two
            // that ToolAddCrane can fill. With ten the tool is invalid on every block.
            int portals = 0;
            for (const auto& [cell, b] : Land::StationBlocks)
                if (b->Station->IsPortal()) ++portals;
            return portals <= 9;
        }
        case ToolCatalog::Factory:
            return track && track->IsStraight() && _noCollision(block, toolCatalog, tool, toolDir);
        case ToolCatalog::Creature:
        case ToolCatalog::Village:
            return block->IsEarth() && _noCollision(block, toolCatalog, tool, toolDir);
        case ToolCatalog::Block:
            return _blockToolValid(block, tool);
        default:
            return false;
    }
}

// Repeats the conditions of the block tools so that a highlighted block is one the tool will
// accept. The Block layer's lock comes first and refuses all of them.
bool EditorCore::_blockToolValid(LandBlock* block, ToolType tool) {
    Land& land = *Land::Inst;
    if (LayerManager::IsLocking(EditorLayer::Block)) return false;
    const bool height = tool == ToolType::BlockRaise || tool == ToolType::BlockLower;
    LandBlock* coverer = land.GetOccupyByBlock(block);
    // The same refusals as applying the tool: a village, creature or a neighbour's object on the block
    // lets only the designer's height change through.
    if (!(height && LevelManager::IsEditorMode()) && (block->AttachObject->IsSolo() || coverer)) return false;
    switch (tool) {
        case ToolType::BlockRaise:
        case ToolType::BlockLower: {
            if (!block->Visible) return false;
            // An empty covered block moves with the object's own block.
            const LandBlock* mover = block->AttachObject->IsEmpty() && coverer ? coverer : block;
            // The limit is tested on the block that leads the movement. If a covered empty block
            // is clicked while its coverer stands at MaxLevel, raising is refused; lowering needs
            // the leader above level 0.
            return tool == ToolType::BlockRaise ? mover->Level < LandBlock::MaxLevel : mover->Level > 0;
        }
        case ToolType::BlockWater:
            // An invisible block counts as valid because the water tool shows it first. A visible
            // one must be earth and free of buildings and of a subtract shop's far side; a plain
            // track does not prevent it.
            return !block->Visible || (block->IsEarth() && block->Station->IsEmpty() &&
                                       !land.IsOnOtherSideOfSubtractShop(block->Coords));
        case ToolType::BlockEarth:
            return !block->Visible || block->IsWater();
        case ToolType::BlockHide:
            // Asks _holdsObjects, the same test BlockHide makes, so the two must be changed
            // together.
            return block->Visible && !_holdsObjects(block);
        case ToolType::BlockShow:
            return !block->Visible;
        default:
            return false;
    }
}

// Tests an object's footprint for a cursor direction. The direction is mirrored into its stored
// form, the mask tells which of the six neighbours the object covers, and each of those must
// exist, be empty and be dry. Cursor 1, for example, takes the mask of stored direction 5.
// Creatures and villages also need their own block empty and of earth.
bool EditorCore::_noCollision(LandBlock* block, ToolCatalog toolType, ToolType tool, float toolDirection) {
    Land* land = Land::Inst;
    if (!block || !land) return false;
    const int r = (std::isinf(toolDirection) || std::isnan(toolDirection)) ? -2 : mirrored(toolDirection);
    std::array<bool, 6> mask{};
    switch (toolType) {
        case ToolCatalog::Crane:
        case ToolCatalog::Factory:
            mask = Station::GetOccupyBlock(Station::GetTypeIdFromEditorTool(tool), r);
            if (block->IsWater()) return false;
            break;
        case ToolCatalog::Creature:
        case ToolCatalog::Village:
            mask = AttachObject::GetOccupyByEditorTool(tool, r);
            if (!land->IsBlockEmpty(block) || !block->IsEarth()) return false;
            break;
        default:
            log("no occupancy test for catalog " + std::to_string(static_cast<int>(toolType)));
            return false;
    }
    // The subtract shop's far cell is tested when it is built.
    if (tool == ToolType::StationSubtract) return true;
    // A missing neighbour counts as a collision, so an object with a footprint cannot reach over
    // the edge of the land. Neighbours outside the mask are not looked at.
    bool fits = true;
    for (int dir = 0; dir < 6; ++dir) {
        if (!mask[static_cast<std::size_t>(dir)]) continue;
        const LandBlock* n = land->GetBlock(HexUtility::GetNeighbour(block->Coords, dir));
        if (!n || !land->IsBlockEmpty(n) || n->IsWater()) fits = false;
    }
    return fits;
}

// ---- clearing ----

void EditorCore::_eraseSoloFromBlock(LandBlock* landBlock, bool) {
    // The erase helpers up to the track one share a pattern: the object goes if it is there and
    // Removable, and otherwise nothing happens. None of them saves history or tells the player, so
    // callers do that first.
    AttachObject& a = *landBlock->AttachObject;
    if (a.IsSolo() && a.Removable) a.RemoveSolo();
}

void EditorCore::_eraseRotatableFromBlock(LandBlock* landBlock, bool summary) {
    if (landBlock->IsRotatable() && landBlock->AttachObject->Removable)
        Land::Inst->SetBlockNotRotatable(landBlock, summary);
}

// A trigger has no test of its own here; the Removable flag of the block's attach slot decides, as
// it does for the turn block and the track.
void EditorCore::_eraseTriggerFromBlock(LandBlock* landBlock, bool summary) {
    if (Land::Inst->HasTrigger(landBlock) && landBlock->AttachObject->Removable)
        Land::Inst->RemoveTrigger(landBlock, summary);
}

void EditorCore::_eraseStationFromBlock(LandBlock* landBlock, bool summary) {
    if (!landBlock->Station->IsEmpty() && landBlock->Station->Removable)
        Land::Inst->RemoveStation(landBlock, summary);
}

// Unlike its neighbours this helper asks no Removable flag, so any train on the block goes.
// Callers have to check CanModify before they get here.
void EditorCore::_eraseTrainFromBlock(LandBlock* landBlock, bool summary) {
    if (Land::Inst->HasTrain(landBlock)) Land::Inst->RemoveTrainOnBlock(landBlock, summary);
}

void EditorCore::_eraseTrackFromBlock(LandBlock* landBlock, bool summary) {
    if (landBlock->AttachObject->IsTrack() && landBlock->AttachObject->Removable)
        Land::Inst->ForceRemoveTrackAndTrigger(landBlock, summary);
}

// Makes room for a new object. Without withTrack the track survives, because trains, triggers and
// buildings are put on it right afterwards. The track comes last since the other things rest on
// it. Objects that are not Removable stay, so a caller may still find one.
void EditorCore::_clearForPlacement(LandBlock* landBlock, bool withTrack) {
    _eraseSoloFromBlock(landBlock, false);
    _eraseRotatableFromBlock(landBlock, true);
    _eraseTriggerFromBlock(landBlock, true);
    _eraseStationFromBlock(landBlock, true);
    _eraseTrainFromBlock(landBlock, true);
    if (withTrack) _eraseTrackFromBlock(landBlock, true);
}

// Empties the block down to the bare land, as far as the objects are Removable. No undo step is
// saved and CanModify is not asked, which leaves both to the caller.
void EditorCore::EraseAllFromBlock(LandBlock* landBlock, bool summary) {
    if (!landBlock || !Land::Inst) return;
    _eraseSoloFromBlock(landBlock, false);
    _eraseTrainFromBlock(landBlock, summary);
    _eraseStationFromBlock(landBlock, summary);
    _eraseTriggerFromBlock(landBlock, summary);
    _eraseRotatableFromBlock(landBlock, summary);
    _eraseTrackFromBlock(landBlock, summary);
}

// ---- placement ----

TrackObject* EditorCore::ForceCreateTrackType(LandBlock* landBlock, TrackType id, float direction) {
    // The bare step of laying a piece: no check of what stands on the block, no undo step and no
    // height fix. The direction is the cursor's, and trackPort turns it into the start port, so
    // cursor 5 lays a start at port 0.
    if (!landBlock || !Land::Inst) return nullptr;
    Land::Inst->ChangeTrack(landBlock, id, false);
    rotateStartToPort(landBlock, trackPort(direction));
    return landBlock->GetTrack();
}

TrackObject* EditorCore::ToolAddTrack(LandBlock* landBlock, ToolType tool, float direction,
                                      bool saveHistory) {
    if (!landBlock || !Land::Inst) return nullptr;
    if (const TrackObject* t = landBlock->GetTrack(); t && !t->CanModify()) {
        log("the track may not be changed");
        return nullptr;
    }
    // Checked before anything changes, so a tool that lays no piece leaves the block as it was.
    const std::optional<TrackType> kind = singlePieceKind(tool);
    if (!kind) {
        log("not a single track piece: " + ToolTypeName(tool));
        return nullptr;
    }
    // Saved after both refusals and before the clearing. Later it would record the block without
    // its old track, earlier it would leave a step for a click that did nothing.
    if (saveHistory) History::Save(HistoryTargetType::Track, HistoryAction::Add, true);
    _clearForPlacement(landBlock, true);
    return ForceCreateTrackType(landBlock, *kind, direction);
}

// Lays a piece without saving history or clearing the block, so it refuses a village, creature,
// building or covered cell instead of removing it. The caller is responsible for the undo step.
// Trains and triggers on an existing track are not tested here.
bool EditorCore::CreateTrack(engine::GameObject* blockObject, ToolType tool, float direction) {
    LandBlock* block = blockOf(blockObject);
    Land* land = Land::Inst;
    if (!block || !land) return false;
    if (const TrackObject* t = block->GetTrack(); t && !t->CanModify()) {
        log("the track may not be changed");
        return false;
    }
    if (block->AttachObject->IsSolo() || !block->Station->IsEmpty() || land->GetOccupyByBlock(block)) {
        log("no track may be laid on this block");
        return false;
    }
    LevelManager::CleanAutomatonPass();
    if (const std::optional<TrackType> kind = singlePieceKind(tool)) {
        ForceCreateTrackType(block, *kind, direction);
        return true;
    }
    // Single pieces have returned above. What remains are the two drawn kinds, which also get the
    // height of the connected tracks fixed after the piece has been turned to its port.
    if (tool != ToolType::TrackStraight && tool != ToolType::TrackConner) return false;
    land->ChangeTrack(block, tool == ToolType::TrackStraight ? TrackType::Straight : TrackType::Conner,
                      false);
    rotateStartToPort(block, trackPort(direction));
    land->FixConnectedTrackHeight(block);
    return true;
}

// Shared opening of the trigger, train and turn block tools. Visibility and limit are tested
// first, then the undo step is saved, then the block is cleared down to its track. A false result
// means that nothing was saved or removed, so callers can simply return.
bool EditorCore::_beginCountedAdd(LandBlock* landBlock, ResType res, HistoryTargetType target,
                                  bool saveHistory) {
    if (!landBlock) return false;
    if (!landBlock->Visible) {
        pop("MSG/visible_area_required", landBlock);
        return false;
    }
    if (limitsApply() && !LevelManager::ResourceAvailable(res)) {
        MessageManager::PopLimitNumberReached(0.f, 0.f, 2.f);
        return false;
    }
    if (saveHistory) History::Save(target, HistoryAction::Add, true);
    _clearForPlacement(landBlock, false);
    return true;
}

bool EditorCore::ToolAddTrigger(LandBlock* landBlock, float direction, bool saveHistory) {
    Land* land = Land::Inst;
    if (!land || !_beginCountedAdd(landBlock, ResType::Trigger, HistoryTargetType::Trigger, saveHistory))
        return false;
    TrackObject* track = landBlock->GetTrack();
    // The clearing spares a trigger on a block that is not Removable, so one can still be present.
    // Adding a second to the same cell is refused.
    if (!track || land->HasTrigger(landBlock)) {
        log("no free track for a trigger");
        return false;
    }
    const int h = singleRule(landBlock, _dirToInt(direction));
    // h + 1 is the track's start port or the one opposite, so the comparison yields which way the
    // trigger looks. With start port 1, cursor 2 gives h = 3 and port 4, hence true; cursor 5
    // gives h = 0 and port 1, hence false.
    TriggerObject* trigger = land->AddTrigger(landBlock, 2, true, track->StartPort != mod6(h + 1));
    // While designing, an object put on a track of the solution joins the solution. The turn block
    // and the buildings follow the same rule, the latter through _checkStationOnSolutionTrack.
    if (trigger && designing() && track->IsInSolution()) trigger->ToolMarkSolution();
    _recount();
    return true;
}

bool EditorCore::ToolAddTrain(LandBlock* landBlock, float direction, bool saveHistory) {
    Land* land = Land::Inst;
    if (!land || !_beginCountedAdd(landBlock, ResType::Train, HistoryTargetType::Train, saveHistory))
        return false;
    TrackObject* track = landBlock->GetTrack();
    if (!track) return false;
    const int h = singleRule(landBlock, _dirToInt(direction));
    // The direction is found as for a trigger: on start port 3, cursor 1 gives h = 2 and port 3,
    // which equals the start port and passes false. Cursor 4 gives h = 5 and port 0, and passes
    // true.
    Train* train = land->AddTrain(track, mod6(h + 1) != track->StartPort, true);
    if (train && track->IsInSolution()) {
        train->_isInSolution = true;
        train->UpdateSolutionIcon();
    }
    _recount();
    return train != nullptr;
}

bool EditorCore::ToolAddRotatableBlock(LandBlock* landBlock, bool saveHistory) {
    Land* land = Land::Inst;
    if (!land ||
        !_beginCountedAdd(landBlock, ResType::ActiveBlock, HistoryTargetType::RotatableBlock, saveHistory))
        return false;
    // The 1 is the index a new turn block starts with. It is the same argument that SetBlockGroup
    // later changes through ChangeBlockRotatable.
    land->SetBlockRotatable(landBlock, 1, true);
    const TrackObject* track = landBlock->GetTrack();
    if (designing() && track && track->IsInSolution()) landBlock->SetRotatableInSolution(true);
    _recount();
    return true;
}

bool EditorCore::_canBuildStation(LandBlock* landBlock) {
    return landBlock && landBlock->AttachObject->IsTrack();
}

void EditorCore::_checkStationOnSolutionTrack(LandBlock* landBlock) {
    // Run after building. The station can still be empty at that point, since ToolAddCrane builds
    // no portal once the five groups are full, so this is tested before the view is asked for.
    if (!designing() || landBlock->Station->IsEmpty()) return;
    const TrackObject* track = landBlock->GetTrack();
    if (!track || !track->IsInSolution()) return;
    if (StationObject* view = landBlock->Station->GetStationView()) view->ToolMarkSolution();
}

// Puts a gate, portal, warehouse or clock tower on a straight track. The refusals come before the
// undo step and the clearing, and each tells the player its reason. The result is true once these
// checks are passed, also when the portal search finds no group.
bool EditorCore::ToolAddCrane(LandBlock* landBlock, StationType type, int direction, bool saveHistory) {
    Land* land = Land::Inst;
    if (!landBlock || !land) return false;
    if (!landBlock->Visible) {
        pop("MSG/visible_area_required", landBlock);
        return false;
    }
    if (landBlock->IsWater()) {
        pop("MSG/cannot_build_on_water", landBlock);
        return false;
    }
    const TrackObject* track = landBlock->GetTrack();
    if (!_canBuildStation(landBlock) || !track || !track->IsStraight()) {
        pop("MSG/straight_track_required", landBlock);
        return false;
    }
    if (saveHistory) History::Save(HistoryTargetType::Station, HistoryAction::Add, true);
    _clearForPlacement(landBlock, false);
    // Computed after the clearing, which is possible because _clearForPlacement was told to keep
    // the track. The rule reads the start port from it.
    const int h = singleRule(landBlock, direction);
    switch (type) {
        case StationType::Gate:
            land->BuildGate(landBlock, h, true);
            break;
        case StationType::Portal:
            // The first colour group that still lacks a pair; with all five full nothing is built.
            for (int g = 0; g < 5; ++g) {
                // With group counts 2, 1, 0, 0, 0 the loop stops at group 1 and completes that
                // pair before a new one is begun. The break keeps it from filling further groups
                // with the same click.
                if (land->GetGroupPortalCount(g) < 2) {
                    land->BuildPortal(landBlock, h, g, true);
                    break;
                }
            }
            break;
        case StationType::Warehouse:
            land->BuildWarehouse(landBlock, h, true);
            break;
        case StationType::ClockTower:
            land->BuildClockTower(landBlock, h, true);
            break;
        default:
            log("not a crane building");
            break;
    }
    _checkStationOnSolutionTrack(landBlock);
    return true;
}

// Lays the straight track on a subtract shop's second cell. It expects the direction before
// mirroring and mirrors it itself for the cell list: 4 gives list entry 2 and a start at port 5.
// Passing the stored direction instead would pick another cell for most directions.
void EditorCore::_checkSideTrackForCombineShop(LandBlock* landBlock, StationType id, int trackDirection) {
    if (id != StationType::Subtract) return;
    Land* land = Land::Inst;
    const int s = mod6(12LL - trackDirection);
    LandBlock* far =
        land->GetBlock(landBlock->Coords + Station::SubtractShopCoordsList[static_cast<std::size_t>(s)]);
    if (!far) return;
    land->OverwriteTrack(far, TrackType::Straight, true, false);
    far->AttachObject->RotateTrackStartToPort(mod6(trackDirection + 1LL));
}

// Returns null when the building may stand, otherwise the message term; the empty string for a
// missing block or land is not null and so refuses too. Nothing is changed, which allows
// FlipStation to ask about a cell while the old shop still stands.
const char* EditorCore::_factoryRefusal(LandBlock* landBlock, StationType id, int direction) {
    Land* land = Land::Inst;
    if (!landBlock || !land) return "";
    const int s = mod6(12LL - stationRule(landBlock, direction));
    if (!landBlock->Visible) return "MSG/visible_area_required";
    if (landBlock->IsWater()) return "MSG/cannot_build_on_water";
    if (id == StationType::Subtract) {
        // The second cell of a subtract shop must exist, serve no other such shop, lie at the same
        // level, be dry and already carry a track. ToolAddFactory overwrites that track afterwards
        // with a straight one.
        const LandBlock* far =
            land->GetBlock(landBlock->Coords + Station::SubtractShopCoordsList[static_cast<std::size_t>(s)]);
        if (!far) return "MSG/invalid_terrain";
        if (land->IsOnOtherSideOfSubtractShop(far->Coords)) {
            log("the far cell serves another subtract shop");
            return "MSG/invalid_terrain";
        }
        if (far->Level != landBlock->Level) return "MSG/uneven_terrain";
        if (far->IsWater()) return "MSG/cannot_build_on_water";
        if (!far->HasTrack()) return "MSG/track_required";
    }
    const TrackObject* track = landBlock->GetTrack();
    if (!_canBuildStation(landBlock) || !track || !track->IsStraight()) return "MSG/straight_track_required";
    return nullptr;
}

bool EditorCore::ToolAddFactory(LandBlock* landBlock, StationType id, int direction, bool saveHistory) {
    Land* land = Land::Inst;
    if (!landBlock || !land) return false;
    // Taken from the track before anything changes.
    const int t = stationRule(landBlock, direction);
    // Two forms of one direction are needed: t for the far-side track and s, its mirror, for the
    // stored building. With start port 2 and cursor 3, t is 4 and s is 2.
    const int s = mod6(12LL - t);
    if (const char* refusal = _factoryRefusal(landBlock, id, direction)) {
        pop(refusal, landBlock);
        return false;
    }
    if (saveHistory) History::Save(HistoryTargetType::Station, HistoryAction::Add, true);
    _clearForPlacement(landBlock, false);
    land->AddStation(landBlock, id, s, false, true);
    // Gets t and not s, because the helper does the mirroring. It returns at once for buildings
    // other than the subtract shop.
    _checkSideTrackForCombineShop(landBlock, id, t);
    _checkStationOnSolutionTrack(landBlock);
    return true;
}

// Only decides and places nothing: the block's attach slot comes back when the object fits, null
// after the player has been told. The placing follows in _toolAddSolo, which leaves room to save
// the undo step in between.
AttachObject* EditorCore::_placeSolo(LandBlock* landBlock, ToolType tool, float direction, bool creature) {
    AttachObject& a = *landBlock->AttachObject;
    const ToolCatalog catalog = creature ? ToolCatalog::Creature : ToolCatalog::Village;
    // A creature may take the place of another without the footprint test.
    const bool fits = creature ? ((a.IsEmpty() && _noCollision(landBlock, catalog, tool, direction)) ||
                                  (a.IsSolo() && a.IsCreature()))
                               : _noCollision(landBlock, catalog, tool, direction);
    if (!fits) {
        pop("MSG/invalid_terrain", landBlock);
        return nullptr;
    }
    return &a;
}

AttachObject* EditorCore::_toolAddSolo(LandBlock* landBlock, ToolType tool, float direction, bool saveHistory,
                                       bool creature) {
    if (!landBlock || !Land::Inst) return nullptr;
    if (!landBlock->Visible) {
        pop("MSG/visible_area_required", landBlock);
        return nullptr;
    }
    float dir = direction;
    // The random turn is added before the footprint test, so the direction tested is the direction
    // stored. A turn of 4 on cursor 3 gives 7 and wraps to 1. Without a finite cursor direction
    // there is nothing to turn.
    if (PlaceRandom && std::isfinite(dir))
        dir = std::fmod(static_cast<float>(engine::Random::Range(0, 6)) + dir, 6.f);
    AttachObject* a = _placeSolo(landBlock, tool, dir, creature);
    if (!a) return nullptr;
    // Placed between the test and the change: a refused placement leaves no undo step, and an
    // accepted one records the block as it was before.
    if (saveHistory) History::Save(HistoryTargetType::Solo, HistoryAction::Add, true);
    if (creature) {
        a->NewCreature(Def::ToolType2Name(tool), mirrored(dir));
    } else {
        a->NewVillage(Def::ToolType2Name(tool), mirrored(dir));
    }
    return a;
}

AttachObject* EditorCore::ToolAddCreature(LandBlock* landBlock, ToolType type, float direction,
                                          bool saveHistory) {
    return _toolAddSolo(landBlock, type, direction, saveHistory, true);
}

AttachObject* EditorCore::ToolAddVillage(LandBlock* landBlock, ToolType tool, float direction,
                                         bool saveHistory) {
    return _toolAddSolo(landBlock, tool, direction, saveHistory, false);
}

AttachObject* EditorCore::AddVillage(LandBlock* landBlock, const std::string& type, float direction) {
    if (!landBlock || !Land::Inst) return nullptr;
    // The footprint test mirrors its direction; mirroring first turns the mask by the stored direction.
    const float probe = std::isfinite(direction) ? static_cast<float>(mirrored(direction)) : NoDirection;
    // Placing by type name takes no undo step and shows no message when the footprint does not
    // fit; the caller learns it from the null result.
    if (!_noCollision(landBlock, ToolCatalog::Village, Def::Name2ToolType(type), probe)) return nullptr;
    // The direction given here is already the stored one and goes in without mirroring, while the
    // tools pass the cursor's direction and mirror it.
    landBlock->AttachObject->NewVillage(type, _dirToInt(direction));
    return landBlock->AttachObject.get();
}

AttachObject* EditorCore::AddCreature(LandBlock* landBlock, const std::string& type, float direction) {
    if (!landBlock || !Land::Inst) return nullptr;
    // Mirroring twice cancels out: stored direction 2 makes the probe 4, and _noCollision turns 4
    // back into 2 before it takes the mask. Handing over 2 directly would test the footprint of
    // direction 4.
    const float probe = std::isfinite(direction) ? static_cast<float>(mirrored(direction)) : NoDirection;
    if (!_noCollision(landBlock, ToolCatalog::Creature, Def::Name2ToolType(type), probe)) return nullptr;
    landBlock->AttachObject->NewCreature(type, _dirToInt(direction));
    return landBlock->AttachObject.get();
}

// Footprint test for a building in its stored direction, so there is no mirroring here as in
// _noCollision. The covered neighbours must exist and be empty; the building's own block is not
// examined.
bool EditorCore::_stationNoCollision(LandBlock* block, StationType id, int direction) {
    Land* land = Land::Inst;
    if (!block || !land) return false;
    const std::array<bool, 6> mask = Station::GetOccupyBlock(id, direction);
    bool fits = true;
    for (int dir = 0; dir < 6; ++dir) {
        if (!mask[static_cast<std::size_t>(dir)]) continue;
        const LandBlock* n = land->GetBlock(HexUtility::GetNeighbour(block->Coords, dir));
        if (!n || !land->IsBlockEmpty(n)) fits = false;
    }
    return fits;
}

// Grows the visible land round a new object: the block and its six neighbours are shown, and
// neighbours that do not exist are created. In a level or free game it does nothing, so a player
// cannot extend the land by building.
void EditorCore::ShowBlockAround(LandBlock* landBlock) {
    Land* land = Land::Inst;
    if (!landBlock || !land || levelOrFree()) return;
    if (!landBlock->Visible) landBlock->SetVisible(true);
    for (const auto& c : HexUtility::GetNeighbours(landBlock->Coords)) {
        if (LandBlock* n = land->GetBlock(c)) {
            if (!n->Visible) n->SetVisible(true);
        } else {
            land->AddNewBlock(c, true);
        }
    }
}

// ---- erase ----

void EditorCore::ToolErase(LandBlock* landBlock, bool isFirstClick) {
    // The step is saved before the kind is known, since it must hold the map from before the
    // removal, and is named afterwards by what _toolErase took. Within a drag no second step is
    // saved, and later blocks rename the same one.
    if (!landBlock || !Land::Inst) return;
    CheckSaveHistory(HistoryTargetType::UnKnow, HistoryAction::Remove, isFirstClick);
    History::SetLastStepType(_toolErase(landBlock));
    _recount();
}

// Takes one thing per call, tested in the order empty land, village or creature, train, building,
// trigger, turn block, track. Erasing a track with a train on it thus takes two clicks. The result
// names what went, and UnKnow means nothing did.
HistoryTargetType EditorCore::_toolErase(LandBlock* block) {
    Land& land = *Land::Inst;
    AttachObject& a = *block->AttachObject;
    auto locked = [block](EditorLayer layer) {
        if (!lockedInEditor(layer)) return false;
        pop("MSG/layer_locked", block);
        return true;
    };
    if (!block->Visible || !block->gameObject()->activeInHierarchy()) return HistoryTargetType::UnKnow;

    // Empty land can be erased only in the editor and with the flag set. The block is hidden, not
    // deleted, and the neighbours are told after it has gone.
    if (a.IsEmpty() && LevelManager::IsEditorMode() && EraseToolFirstClickOnEmptyBlock) {
        if (locked(EditorLayer::Block) || TestMode) return HistoryTargetType::UnKnow;
        BlockHide(block->gameObject());
        for (const auto& c : HexUtility::GetNeighbours(block->Coords))
            if (LandBlock* n = land.GetBlock(c)) n->OnNeighbourBlockRemoveByTool();
        return HistoryTargetType::Block;
    }
    if (a.IsSolo() && a.Removable) {
        if (locked(EditorLayer::SoloObjects) || TestMode) return HistoryTargetType::UnKnow;
        a.RemoveSolo();
        return HistoryTargetType::Solo;
    }
    if (const Train* train = land.GetTrainAt(block->Coords)) {
        if (locked(EditorLayer::OnTrack)) return HistoryTargetType::UnKnow;
        // A fixed train ends the call, so nothing under it is tried in its place.
        if (!train->CanModify()) {
            log("the train may not be changed");
            return HistoryTargetType::UnKnow;
        }
        land.RemoveTrainOnBlock(block, true);
        return HistoryTargetType::Train;
    }
    if (!block->Station->IsEmpty() && block->Station->Removable && block->Station->CanModify()) {
        if (locked(EditorLayer::OnTrack)) return HistoryTargetType::UnKnow;
        land.RemoveStation(block, true);
        return HistoryTargetType::Station;
    }
    if (const TriggerObject* t = triggerOn(land, block); t && a.Removable && t->CanModify()) {
        if (locked(EditorLayer::OnTrack)) return HistoryTargetType::UnKnow;
        land.RemoveTrigger(block, true);
        return HistoryTargetType::Trigger;
    }
    if (block->IsRotatable() && a.Removable && block->CanModifyRotatable()) {
        if (locked(EditorLayer::OnTrack)) return HistoryTargetType::UnKnow;
        land.SetBlockNotRotatable(block, true);
        return HistoryTargetType::RotatableBlock;
    }
    if (a.IsTrack() && a.Removable) {
        if (locked(EditorLayer::Track)) return HistoryTargetType::UnKnow;
        // The far-side track is kept because its shop depends on it. Removing the shop itself goes
        // through the building branch above, on the shop's own block.
        if (land.IsOnOtherSideOfSubtractShop(block->Coords)) {
            log("a subtract shop's far-side track stays with its shop");
            return HistoryTargetType::UnKnow;
        }
        if (!a.GetTrack()->CanModify()) {
            log("the track may not be changed");
            return HistoryTargetType::UnKnow;
        }
        land.ForceRemoveTrackAndTrigger(block, true);
        return HistoryTargetType::Track;
    }
    return HistoryTargetType::UnKnow;
}

// Walks the same order as _toolErase without changing anything, so an edit to one needs the same
// edit in the other. Of the layer locks only the Block one is asked here; the rest are left to the
// eraser, which also tells the player.
bool EditorCore::IsBlockErasable(LandBlock* block) {
    Land* land = Land::Inst;
    if (!block || !land) return false;
    const AttachObject& a = *block->AttachObject;
    if (!block->Visible || !block->gameObject()->activeInHierarchy()) return false;
    if (a.IsEmpty() && LevelManager::IsEditorMode() && EraseToolFirstClickOnEmptyBlock)
        return !LayerManager::IsLocking(EditorLayer::Block) && !TestMode;
    if (a.IsSolo() && a.Removable) return !TestMode;
    if (const Train* train = land->GetTrainAt(block->Coords)) return train->CanModify();
    if (!block->Station->IsEmpty() && block->Station->Removable && block->Station->CanModify()) return true;
    if (const TriggerObject* t = triggerOn(*land, block); t && a.Removable && t->CanModify()) return true;
    if (block->IsRotatable() && a.Removable && block->CanModifyRotatable()) return true;
    if (a.IsTrack() && a.Removable)
        return !land->IsOnOtherSideOfSubtractShop(block->Coords) && a.GetTrack()->CanModify();
    return false;
}

// ---- blocks ----

std::vector<LandBlock*> EditorCore::_getOccupyBlocks(LandBlock* landBlock) {
    // Lists the neighbours under the object on this block, from its stored direction and without
    // mirroring. The block itself is not in the list, cells outside the land are skipped, and a
    // plain track or empty block gives an empty list.
    std::vector<LandBlock*> out;
    const AttachObject& a = *landBlock->AttachObject;
    std::array<bool, 6> mask{};
    if (a.IsSolo())
        mask = AttachObject::GetOccupyByPoolId(a.PoolId, a.Direction);
    else if (!landBlock->Station->IsEmpty())
        mask = Station::GetOccupyBlock(landBlock->Station->TypeId, landBlock->Station->Direction);
    else
        return out;
    for (int dir = 0; dir < 6; ++dir) {
        if (!mask[static_cast<std::size_t>(dir)]) continue;
        if (LandBlock* n = Land::Inst->GetBlock(HexUtility::GetNeighbour(landBlock->Coords, dir)))
            out.push_back(n);
    }
    return out;
}

// Moves everything that shares one object together, so that no building or village ends up across
// a step. An empty covered block hands over to the block that carries the object, which then takes
// the other path and brings the covered one along.
bool EditorCore::_changeBlockHeight(LandBlock* landBlock, bool isRaise) {
    Land& land = *Land::Inst;
    if (landBlock->AttachObject->IsEmpty()) {
        // A block under a neighbour's object moves with that object's block.
        if (LandBlock* coverer = land.GetOccupyByBlock(landBlock))
            return _changeBlockHeight(coverer, isRaise);
        return stepHeight(land, landBlock, isRaise);
    }
    // The clicked block moves first and alone gives the result. From a subtract shop's far side,
    // the shop and the cells it covers follow; from the shop's own block, its covered cells and
    // the far cell do.
    const bool changed = stepHeight(land, landBlock, isRaise);
    std::vector<LandBlock*> movers;
    if (LandBlock* shop = land.GetSubtractShop(landBlock)) {
        movers = _getOccupyBlocks(shop);
        movers.push_back(shop);
    } else {
        movers = _getOccupyBlocks(landBlock);
        if (landBlock->Station->IsSubtract())
            if (LandBlock* far = land.GetBlock(land.GetSubtractFarCoords(landBlock))) movers.push_back(far);
    }
    for (LandBlock* m : movers) stepHeight(land, m, isRaise);
    return changed;
}

bool EditorCore::BlockRaise(engine::GameObject* target) {
    LandBlock* block = blockOf(target);
    return block && Land::Inst && _changeBlockHeight(block, true);
}

bool EditorCore::BlockLower(engine::GameObject* target) {
    LandBlock* block = blockOf(target);
    return block && Land::Inst && _changeBlockHeight(block, false);
}

void EditorCore::CheckTrackOnWater(LandBlock* landBlock) {
    if (TrackObject* t = landBlock ? landBlock->GetTrack() : nullptr) t->UpdateToBlock();
}

// Water is refused under a covering object, a building, a shop's far side and a village or
// creature. A plain track may stay, and is then told about the new ground. A cell created in this
// same frame is skipped, so one click does not both create and change it.
void EditorCore::BlockWater(engine::GameObject* target) {
    LandBlock* block = blockOf(target);
    Land* land = Land::Inst;
    if (!block || !land || _addedEmptyBlockFrame == engine::Time::frameCount) return;
    if (land->GetOccupyByBlock(block) || !block->Station->IsEmpty() ||
        land->IsOnOtherSideOfSubtractShop(block->Coords) || block->AttachObject->IsSolo())
        return;
    block->EditToWater();
    CheckTrackOnWater(block);
}

void EditorCore::BlockEarth(engine::GameObject* target) {
    LandBlock* block = blockOf(target);
    if (!block) return;
    if (_addedEmptyBlockFrame == engine::Time::frameCount) {
        log("a block was added in this frame");
        return;
    }
    block->EditToEarth();
    CheckTrackOnWater(block);
}

void EditorCore::BlockShow(engine::GameObject* target) {
    Land* land = Land::Inst;
    if (!land) return;
    if (IsDraggableBlockTool()) {
        // The drag tools act on the floor cell under the pointer.
        if (!MouseUX::IsOnFloorGrid) return;
        if (LandBlock* b = land->GetBlock(MouseUX::FloorCoords)) {
            if (!b->Visible) b->SetVisible(true);
        } else {
            land->AddNewBlock(MouseUX::FloorCoords, true);
        }
        return;
    }
    // The path for callers outside the Tool state, such as an overwrite from the pop-up: here the
    // given block counts, not the pointer.
    if (LandBlock* block = blockOf(target); block && !block->Visible) block->SetVisible(true);
}

// Looks beyond the block's own contents: a cell under a neighbour's object or on a shop's far side
// counts as occupied although it may carry nothing itself. Hiding it would take ground from an
// object standing elsewhere.
bool EditorCore::_holdsObjects(const LandBlock* block) {
    const Land* land = Land::Inst;
    if (!block || !land) return false;
    return !block->AttachObject->IsEmpty() || !block->Station->IsEmpty() || land->HasTrain(block) ||
           land->GetOccupyByBlock(block) || land->IsOnOtherSideOfSubtractShop(block->Coords);
}

void EditorCore::BlockHide(engine::GameObject* target) {
    LandBlock* block = blockOf(target);
    if (!block) return;
    // A hidden block keeps nothing in the map file: what stands on it would be lost at the next save.
    if (_holdsObjects(block)) {
        pop("MSG/cannot_hide_occupied_block", block);
        return;
    }
    block->SetVisible(false);
}

void EditorCore::AddBlockOnEmpty() {
    Land* land = Land::Inst;
    if (!land || !MouseUX::IsOnFloorGrid) return;
    LandBlock* b = land->GetBlock(MouseUX::FloorCoords);
    if (!b) {
        // The second argument is false for the water tool alone. The frame number noted next makes
        // BlockWater and BlockEarth ignore further calls in this frame, so the new cell keeps the
        // kind it was created with.
        land->AddNewBlock(MouseUX::FloorCoords, CurrToolType != ToolType::BlockWater);
        _addedEmptyBlockFrame = engine::Time::frameCount;
        return;
    }
    if (!b->Visible) b->SetVisible(true);
    // An existing cell is shown and then brought to the tool's kind, and only if it differs. Any
    // tool other than water turns a water cell into earth.
    if (CurrToolType == ToolType::BlockWater) {
        if (b->IsEarth()) BlockWater(b->gameObject());
    } else if (b->IsWater()) {
        BlockEarth(b->gameObject());
    }
}

// ---- undo hooks ----

void EditorCore::CheckSaveHistory(HistoryTargetType type, HistoryAction action, bool isFirstClick) {
    // Saving clears the flag, so later calls store nothing until it is set again. Together with
    // the first-click test this makes a whole drag one undo step.
    if (!isFirstClick || !_needToSaveHistory) return;
    History::Save(type, action, true);
    _needToSaveHistory = false;
}

namespace {
// Undo and redo differ only in the history call and the final notice, hence one template. Tool
// mode and the running automaton are stopped before the state is tested, so this happens even when
// drawing, moving or selecting then refuses the step.
template <bool IsUndo>
void undoOrRedo() {
    EditorUIManager::OnUIEventBreakToolMode();
    AutomatonSystem::ForceStop();
    if (!EditorCore::IsInState(EditorState::Select) && !EditorCore::IsInState(EditorState::Tool) &&
        !EditorCore::IsInState(EditorState::Context))
        return;
    if (!(IsUndo ? History::Undo() : History::Redo())) return;
    // The rebuilt map comes back all fixed; in the play test only what the test started with is.
    if (EditorCore::TestMode && LevelManager::IsEditorMode() && EditorCore::Inst &&
        EditorCore::Inst->_testFixedState)
        LevelManager::SetLevelFlagWithLevelData(&*EditorCore::Inst->_testFixedState);
    EditorCore::UpdateAllMark();
    // The rebuilt map has new objects, so an open pop-up must be given the chance to find its
    // block again. The resource counts follow last, when the map and its fixed flags are final.
    if (EditorCore::IsInState(EditorState::Context)) {
        if (IsUndo)
            MouseUX::OnUndoFinished();
        else
            MouseUX::OnRedoFinished();
    }
    LevelManager::UpdateCurrentSceneResource();
    LevelManager::OnResourceChanged();
}
}  // namespace

void EditorCore::Undo() {
    undoOrRedo<true>();
}
void EditorCore::Redo() {
    undoOrRedo<false>();
}

// Replaces the whole map. The loader works on a copy, which keeps the caller's data unchanged.
// After loading, the fixed flags are set from the level's own data in a level or free game and
// from the test snapshot in the play test; plain design sets none. Sums and marks are then worked
// out anew.
void EditorCore::RestoreMap(const GameSaveData& data) {
    Land* land = Land::Inst;
    if (!land) return;
    land->Reset();
    GameSaveData copy = data;
    SystemTool::LoadedGameDataToScene(copy, true);
    if (LevelManager::IsLevelMode() || LevelManager::IsFreeMode())
        LevelManager::SetLevelFlagWithCurrentLevelData();
    else if (TestMode && Inst && Inst->_testFixedState)
        LevelManager::SetLevelFlagWithLevelData(&*Inst->_testFixedState);
    Land::SummaryAll();
    UpdateAllMark();
}

void EditorCore::ResetMap() {
    if (Land::Inst) Land::Inst->Reset();
    TimeScaleManager::SetScaleIndex(1);
    AutomatonPanel::ResetTimeScaleUI();
    LevelManager::OnSceneReset();
    LayerManagerUI::ResetLock();
}

// ---- marks ----

void EditorCore::InitMarkedRes() {
    // Gives each resource kind an entry, None included, before the first count. UpdateAllMark
    // resets the others but leaves None alone.
    MarkedRes.clear();
    for (ResType kind : AllResTypes()) MarkedRes[kind] = 0;
    UpdateAllMark();
}

void EditorCore::UpdateAllMark() {
    // Counts from zero instead of adjusting old numbers, so it can follow any change to the map
    // and calling it twice does no harm. Each registry is walked for objects in the solution, then
    // the totals go to the resource limits and the panel.
    for (ResType kind : AllResTypes())
        if (kind != ResType::None) MarkedRes[kind] = 0;
    if (Land* land = Land::Inst) {
        for (const auto& [cell, t] : land->Triggers)
            if (t->IsInSolution()) ++MarkedRes[ResType::Trigger];
        for (const auto& train : land->TrainList)
            if (train->IsInSolution()) ++MarkedRes[ResType::Train];
        for (const auto& [cell, flag] : land->TracksFlag)
            if (const TrackObject* t = land->GetTrackAt(cell); t && t->IsInSolution())
                ++MarkedRes[ResType::Track];
        for (const auto& [cell, b] : Land::RotatableBlocks)
            if (b->IsRotatableInSolution()) ++MarkedRes[ResType::ActiveBlock];
        // Buildings have no counter of their own kind in common; the building's type decides which
        // resource the mark is added to. A station without a view is not counted.
        for (const auto& [cell, b] : Land::StationBlocks) {
            const StationObject* view = b->Station->GetStationView();
            if (view && view->IsInSolution()) ++MarkedRes[Station::GetResType(b->Station->TypeId)];
        }
    }
    for (ResType kind : AllResTypes())
        if (kind != ResType::None) LevelManager::CheckResourceLimitByMark(kind, MarkedRes[kind]);
    MainToolPanel::ResourceNumberButtons_Update();
}

void EditorCore::_markTrack(LandBlock* block, bool state) {
    TrackObject* t = block ? block->GetTrack() : nullptr;
    if (!t) return;
    if (state)
        t->ToolMarkSolution();
    else
        t->ToolUnMarkSolution();
}

bool EditorCore::_checkMarkBlock(bool isFirstClick, LandBlock* landBlock) {
    // One click marks one thing, and what is marked already is passed over, so repeated clicks
    // work down from train through trigger, turn block and building to the track. On a track with
    // an unmarked train, the first click marks the train and the second the track.
    log("mark block");
    Land* land = Land::Inst;
    if (!landBlock || !land || !landBlock->HasTrack()) return false;
    auto save = [isFirstClick] {
        CheckSaveHistory(HistoryTargetType::UnKnow, HistoryAction::UnKnow, isFirstClick);
    };
    if (Train* train = land->GetTrainAt(landBlock->Coords); train && !train->IsInSolution()) {
        save();
        train->_isInSolution = true;
        train->UpdateSolutionIcon();
        return true;
    }
    if (TriggerObject* t = triggerOn(*land, landBlock); t && !t->IsInSolution()) {
        save();
        t->ToolMarkSolution();
        return true;
    }
    if (landBlock->IsRotatable() && !landBlock->IsRotatableInSolution()) {
        save();
        landBlock->SetRotatableInSolution(true);
        return true;
    }
    if (StationObject* view = markBuilding(*land, landBlock); view && !view->IsInSolution()) {
        save();
        view->ToolMarkSolution();
        return true;
    }
    save();
    _markTrack(landBlock, true);
    return true;
}

bool EditorCore::_checkUnMarkBlock(bool isFirstClick, LandBlock* landBlock) {
    Land* land = Land::Inst;
    if (!landBlock || !land || !landBlock->HasTrack()) return false;
    auto save = [isFirstClick] {
        CheckSaveHistory(HistoryTargetType::UnKnow, HistoryAction::UnKnow, isFirstClick);
    };
    // Unmarking begins with the track, where marking ends with it. The objects on it lose their
    // marks with later clicks, again one at a time.
    if (landBlock->GetTrack()->IsInSolution()) {
        save();
        _markTrack(landBlock, false);
        return true;
    }
    if (Train* train = land->GetTrainAt(landBlock->Coords); train && train->IsInSolution()) {
        save();
        train->_isInSolution = false;
        train->UpdateSolutionIcon();
        // A train counts as part of the solution when it stands on marked track, as ToolAddTrain
        // and ChangeTrainLength show. The tracks under its parts are therefore unmarked with it. A
        // part may have no start track, so that is tested.
        if (train->HasPartOnSolutionTrack())
            for (TrainPart* p : train->Parts)
                if (p->StartTrack) p->StartTrack->ToolUnMarkSolution();
        return true;
    }
    if (TriggerObject* t = triggerOn(*land, landBlock); t && t->IsInSolution()) {
        save();
        t->ToolUnMarkSolution();
        return true;
    }
    if (landBlock->IsRotatable() && landBlock->IsRotatableInSolution()) {
        save();
        landBlock->SetRotatableInSolution(false);
        return true;
    }
    if (StationObject* view = markBuilding(*land, landBlock); view && view->IsInSolution()) {
        save();
        view->ToolUnMarkSolution();
        return true;
    }
    return false;
}

// ---- play test ----

void EditorCore::_removeSolutionObjects() {
    // Each list is built after the previous kind has gone, so it holds no pointer to something
    // already removed. The tracks go first and the sums are refreshed once more at the end, since
    // the buildings are removed without a summary.
    Land& land = *Land::Inst;
    // Each kind is listed first and removed after, so no registry changes while it is walked.
    std::vector<LandBlock*> blocks;
    for (const auto& [cell, flag] : land.TracksFlag)
        if (TrackObject* t = land.GetTrackAt(cell); t && t->IsInSolution()) blocks.push_back(t->OnBlock);
    for (LandBlock* b : blocks) _eraseTrackFromBlock(b, true);

    std::vector<Train*> trains;
    for (const auto& t : land.TrainList)
        if (t->IsInSolution()) trains.push_back(t.get());
    // Removed as themselves: the block of a start track may hold another train by now.
    for (Train* t : trains) land.RemoveTrain(t, true);

    blocks.clear();
    for (const auto& [cell, b] : Land::StationBlocks) {
        const StationObject* view = b->Station->GetStationView();
        if (view && view->IsInSolution()) blocks.push_back(b);
    }
    for (LandBlock* b : blocks) _eraseStationFromBlock(b, false);

    blocks.clear();
    for (const auto& [cell, t] : land.Triggers)
        if (t->IsInSolution()) blocks.push_back(land.GetBlock(cell));
    for (LandBlock* b : blocks)
        if (b) _eraseTriggerFromBlock(b, true);

    blocks.clear();
    for (const auto& [cell, b] : Land::RotatableBlocks)
        if (b->IsRotatableInSolution()) blocks.push_back(b);
    for (LandBlock* b : blocks) _eraseRotatableFromBlock(b, true);

    Land::SummaryAll();
}

void EditorCore::EnterTestMode() {
    // Without the editor component there is nowhere to keep the map, so nothing is removed.
    if (Inst && Land::Inst) {
        Land& land = *Land::Inst;
        // The complete design is stored before the first removal; ExitTestMode brings back exactly
        // this snapshot.
        Inst->_stateBeforeTestMode = SystemTool::GetSceneData();
        _removeSolutionObjects();
        // What is left after the removal is the level's fixed part and is flagged as loaded from
        // the map. The second snapshot is taken after that, and undo, redo and RestoreMap use it
        // during the test to tell fixed objects from the tester's own.
        for (const auto& [cell, flag] : land.TracksFlag)
            if (TrackObject* t = land.GetTrackAt(cell)) t->SetLoadedFromMap(true);
        for (const auto& t : land.TrainList) t->_loadedFromMap = true;
        for (const auto& [cell, b] : Land::StationBlocks) b->Station->_loadedFromMap = true;
        for (const auto& [cell, t] : land.Triggers) t->SetLoadedFromMap(true);
        for (const auto& [cell, b] : Land::RotatableBlocks) b->RotatableLoadedFromMap = true;
        Inst->_testFixedState = SystemTool::GetSceneData();
    }
    LevelManager::SetCurrentResourceAsStart();
    // Set after the snapshots and removals, so these still run under the design rules. The start
    // resources are taken just before, from the map without its solution.
    TestMode = true;
}

void EditorCore::ExitTestMode() {
    // Cleared first, so that the design is loaded under the design rules. The snapshot itself is
    // kept and a copy is loaded. Without a core, land or snapshot the map stays as the test left
    // it.
    TestMode = false;
    if (Inst) Inst->_testFixedState.reset();
    if (Inst && Land::Inst && Inst->_stateBeforeTestMode) {
        Land::Inst->Reset();
        GameSaveData data = *Inst->_stateBeforeTestMode;
        SystemTool::LoadedGameDataToScene(data, true);
    }
    Land::SummaryAll();
    // The trains are reset one frame later, after the map has been loaded and summed up.
    if (Inst) Inst->StartRoutine(resetTrainsNextFrame());
}

// ---- context commands ----

void EditorCore::FlipTrigger(LandBlock* landBlock) {
    Land* land = Land::Inst;
    if (!landBlock || !land) return;
    TriggerObject* trigger = triggerOn(*land, landBlock);
    if (!trigger) return;
    trigger->Forward = !trigger->Forward;
    trigger->UpdateModel();
    trigger->SetGroup(trigger->LogicGroup);
}

void EditorCore::FlipTrain(LandBlock* landBlock) {
    if (!landBlock || !Land::Inst) return;
    if (Train* train = Land::Inst->GetTrainAt(landBlock->Coords)) train->FlipDirection();
}

// An ordinary building turns by half a circle on its own block. A subtract shop cannot simply
// turn, because it is tied to two cells: it is removed and built again from its far cell, looking
// back.
void EditorCore::FlipStation(LandBlock* landBlock) {
    Land* land = Land::Inst;
    if (!landBlock || !land || landBlock->Station->IsEmpty()) return;
    Station& station = *landBlock->Station;
    const int d = station.Direction;
    if (!station.IsSubtract()) {
        // Only the cells covered after the half turn are tested; stored direction 1 is checked as
        // 4. The direction needs no mirroring, as it is the stored one already.
        if (!_stationNoCollision(landBlock, station.TypeId, mod6(d + 3LL))) {
            log("can not flip");
            return;
        }
        station.Rotate(3);
        return;
    }
    LandBlock* far = land->GetBlock(landBlock->Coords +
                                    Station::SubtractShopCoordsList[static_cast<std::size_t>(mod6(d))]);
    // For a shop stored at 2 this is 5. Its far track starts at port 5, so stationRule snaps 5 to
    // 1, and the rebuilt shop is stored at mod6(12 - 1) = 5, the opposite of 2.
    const int toward = mod6(d + 3LL);
    // The far cell is tested while the shop still stands, so a refused flip loses nothing.
    const char* refusal = far ? _factoryRefusal(far, StationType::Subtract, toward) : "MSG/invalid_terrain";
    if (refusal) {
        pop(refusal, far ? far : landBlock);
        return;
    }
    // The one undo step is saved here, before the removal, and ToolAddFactory is told not to save
    // another. It tests again once the old shop is gone; should it refuse then, the shop is put
    // back with its old direction d.
    History::Save(HistoryTargetType::Station, HistoryAction::Add, true);
    land->RemoveStation(landBlock, true);
    if (!ToolAddFactory(far, StationType::Subtract, toward, false))
        land->AddStation(landBlock, StationType::Subtract, d, false, true);
}

void EditorCore::SetPaintColor(engine::GameObject* targetObject, int colorCode) {
    LandBlock* block = blockOf(targetObject);
    // Only a paint shop: another building's number is its group or its toy.
    if (!block || !block->Station->IsPaint() || colorCode < 0 || colorCode > 3) return;
    block->Station->SetPaintColor(colorCode);
}

// One block can match several kinds, so the order counts: portal, gate, trigger, turn block, and
// the first match takes the index. A block without track is ignored.
void EditorCore::SetBlockGroup(LandBlock* landBlock, int index) {
    Land* land = Land::Inst;
    if (!landBlock || !land || !landBlock->GetTrack()) return;
    Station& station = *landBlock->Station;
    if (station.IsPortal()) {
        station.SetFactoryGroup(index);
        // Counted after the change, so this portal is included and 3 means one too many for a
        // pair. The player is warned, but the new group stands.
        if (land->GetGroupPortalCount(index) >= 3) pop("MSG/portal_color_conflict", landBlock);
        land->CheckPortalPairNumber();
    } else if (station.IsGate()) {
        station.SetFactoryGroup(index);
    } else if (TriggerObject* trigger = triggerOn(*land, landBlock)) {
        trigger->SetGroup(index);
    } else if (landBlock->IsRotatable()) {
        ChangeBlockRotatable(landBlock, index);
    }
}

void EditorCore::ChangeBlockRotatable(LandBlock* landBlock, int index) {
    if (!landBlock || !Land::Inst || !landBlock->GetTrack()) return;
    Land::Inst->SetBlockRotatable(landBlock, index, true);
}

void EditorCore::RotateSolo(engine::GameObject* blockObject, int direction) {
    RotateSoloBlock(blockOf(blockObject), direction);
}

// A step of -1 raises the stored direction and 1 lowers it, since stored directions run against
// the cursor's. From 0, a step of 1 aims at 5, with +5 standing in for -1 to keep the remainder
// positive. Other steps are ignored.
void EditorCore::RotateSoloBlock(LandBlock* landBlock, int direction) {
    if (!landBlock || !Land::Inst || !landBlock->AttachObject->IsSolo()) return;
    AttachObject& solo = *landBlock->AttachObject;
    int offset = 0, target = 0;
    if (direction == -1) {
        offset = 1;
        target = (solo.Direction + 1) % 6;
    } else if (direction == 1) {
        offset = -1;
        target = (solo.Direction + 5) % 6;
    } else {
        return;
    }
    if (RotateVillageNoCollision(landBlock, solo.PoolId, target)) solo.Rotate(offset);
}

// Only cells covered after the turn and not before are tested, because those covered already hold
// this very object and would not count as empty. A new cell must exist, be empty and lie at the
// same level as the block.
bool EditorCore::RotateVillageNoCollision(LandBlock* block, const std::string& tool, int rotatedDirection) {
    Land* land = Land::Inst;
    if (!block || !land) return false;
    const std::array<bool, 6> before = AttachObject::GetOccupyByPoolId(tool, block->AttachObject->Direction);
    const std::array<bool, 6> after = AttachObject::GetOccupyByPoolId(tool, rotatedDirection);
    for (int d = 0; d < 6; ++d) {
        const auto i = static_cast<std::size_t>(d);
        if (!after[i] || before[i]) continue;
        const LandBlock* n = land->GetBlock(HexUtility::GetNeighbour(block->Coords, d));
        if (!n || n->Level != block->Level || !land->IsBlockEmpty(n)) return false;
    }
    return true;
}

void EditorCore::RotateTrack(LandBlock* landBlock, int direction) {
    if (!landBlock || !landBlock->AttachObject->IsTrack()) return;
    // The sign is turned round as in RotateSoloBlock, so the same button turns tracks and villages
    // the same way.
    landBlock->AttachObject->Rotate(-direction);
}

void EditorCore::ChangeTrack(engine::GameObject* targetObject, const std::string& action) {
    LandBlock* block = blockOf(targetObject);
    if (!block || !Land::Inst) return;
    if (const TrackObject* t = block->GetTrack(); t && !t->CanModify()) {
        log("the track may not be changed");
        return;
    }
    if (action == "TrackStraight")
        Land::Inst->ChangeTrack(block, TrackType::Straight, false);
    else if (action == "TrackConner")
        Land::Inst->ChangeTrack(block, TrackType::Conner, false);
}

void EditorCore::ChangeTrainLengthOnBlock(LandBlock* landBlock, int toLinkCount) {
    if (!landBlock || !Land::Inst) return;
    if (Train* train = Land::Inst->GetTrainAt(landBlock->Coords)) ChangeTrainLength(train, toLinkCount);
}

void EditorCore::ChangeTrainLength(Train* train, int toLinkCount) {
    if (!train || train->Parts.empty()) return;
    // The first part is not counted as a link: three parts are two links. Asking for 3 then looks
    // for free track behind the train, asking for 1 shortens it, and asking for 2 changes no part.
    const int cabins = static_cast<int>(train->Parts.size()) - 1;
    if (toLinkCount > cabins) {
        int startPort = 0;
        const std::vector<TrackObject*> chain = _getAvailableRouteForCreateTrain(train, startPort);
        train->ChangePartNumberWithTracks(toLinkCount, chain, startPort);
    } else if (toLinkCount < cabins) {
        train->ReducePartsTo(toLinkCount);
    }
    // One part on a track of the solution puts the whole train into it. The play test must not
    // alter marks, and a train that has its mark already needs no search.
    if (TestMode || train->IsInSolution()) return;
    for (TrainPart* part : train->Parts)
        if (part->StartTrack && part->StartTrack->IsInSolution()) {
            train->_isInSolution = true;
            train->UpdateSolutionIcon();
            break;
        }
}

// Collects up to three free tracks behind the last part, in the order in which new parts would
// stand on them. The list ends early at the first unsuitable cell and may be empty. startPort
// tells the caller where the first of them is entered.
std::vector<TrackObject*> EditorCore::_getAvailableRouteForCreateTrain(Train* train, int& startPort) {
    std::vector<TrackObject*> chain;
    Land* land = Land::Inst;
    if (!land || !train || train->Parts.empty()) return chain;
    const TrainPart* last = train->Parts.back();
    TrackObject* previous = last->StartTrack;
    if (!previous) return chain;
    const int p = last->StartForward ? previous->StartPort : previous->EndPort;
    // A port and the one three further face each other across the shared edge, so leaving through
    // port 1 enters the next cell at port 4. The same sum gives the entry for each later cell in
    // the loop.
    startPort = mod6(p + 3LL);
    HexMapTools::HexCoordinates cell = previous->GetNeighbourCoordsFromPort(p);
    int enter = startPort;
    for (int i = 0; i < 3; ++i) {
        LandBlock* block = land->GetBlock(cell);
        if (!block || !block->Visible || block->IsRotatable()) break;
        // The walk stops where the tracks do not join. It also stops at hidden or turning blocks
        // and, below, at triggers, trains, buildings and shop far sides, as a new part may stand
        // on none of these.
        if (!land->Is2TracksConnected(previous->OnBlock->Coords, cell)) break;
        TrackObject* track = block->GetTrack();
        if (!track || land->HasTrigger(block) || land->GetTrainAt(cell) || !block->Station->IsEmpty() ||
            land->IsOnOtherSideOfSubtractShop(cell))
            break;
        chain.push_back(track);
        const int exit = track->GetOtherExitPort(enter);
        cell = track->GetNeighbourCoordsFromPort(exit);
        enter = mod6(exit + 3LL);
        previous = track;
    }
    return chain;
}

void EditorCore::ChangeTriggerTurnAngle(LandBlock* landBlock, int turnAngle) {
    Land* land = Land::Inst;
    if (!landBlock || !land || !landBlock->GetTrack()) return;
    // A block without a trigger is left alone silently, so the caller need not test for one first.
    if (TriggerObject* trigger = triggerOn(*land, landBlock)) trigger->ChangeAngle(turnAngle);
}

void EditorCore::ChangeStationOpenState(LandBlock* landBlock, bool state) {
    if (!landBlock || landBlock->Station->IsEmpty()) return;
    // Reached for any building on the block; the type is not tested here, only that there is one.
    landBlock->Station->EditorSetOpen(state);
}

}  // namespace TamselPuzzle
