/*
 * Turns a mouse drag into lists of map objects, then moves, rotates or deletes that group.
 * OnClickStart, UpdateRect and OnRelease drive the box; _scan refills six lists, one per kind,
 * which the later operations read. A move runs OnStartMove, OnMoving, MoveFinished: until the end
 * only scene positions change and the map keeps the old cells, so _commit can check the targets,
 * lift the objects into records and set them down again. Turn blocks stop being rotatable during
 * the drag and regain it through _restoreTurnBlocks. If one object finds no place, the whole map
 * goes back.
 */
#include "editor/SelectionBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "editor/EditorCore.h"
#include "editor/History.h"
#include "editor/LayerManager.h"
#include "editor/ObjectHighlightManager.h"
#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "input/CameraControler.h"
#include "input/MouseUX.h"
#include "levels/LevelManager.h"
#include "levels/MessageManager.h"
#include "levels/SystemTool.h"
#include "platform/PlatformManager.h"
#include "world/Land.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/hex/HexUtility.h"
#include "world/objects/AttachObject.h"
#include "world/objects/Def.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Manufacture.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"
#include "world/views/SoloObject.h"
#include "world/views/StationObject.h"

namespace TamselPuzzle {

using engine::GameObject;
using HexMapTools::HexCoordinates;
using HexMapTools::HexUtility;

namespace {

// The trigger at a cell, or none (the map's own lookup insists on one).
TriggerObject* triggerAt(const HexMapTools::HexCoordinates& c) {
    if (!Land::Inst) return nullptr;
    TriggerObject* const* t = Land::Inst->Triggers.Find(c);
    return t ? *t : nullptr;
}

template <typename T>
bool contains(const std::vector<T>& v, const T& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// A missing object is taken to stand at the world origin, so callers need no null check.
glm::vec3 posOf(const GameObject* obj) {
    return obj ? obj->transform()->position() : glm::vec3(0.f);
}

// Where something from this cell would land under the current drag; null if no block lies there.
LandBlock* targetOf(const HexCoordinates& origin) {
    return Land::Inst ? Land::Inst->GetBlock(origin + SelectionBox::_gridMoveOffset) : nullptr;
}

}  // namespace

void SelectionBox::Awake() {
    Inst = this;
}

void SelectionBox::Start() {
    _camera = engine::Camera::main();
    BoxVisible = false;
}

void SelectionBox::OnDestroy() {
    _returnHelpers();
    if (Inst == this) Inst = nullptr;
}

// Scales both axes by the same factor, so shapes keep their proportions: on a screen twice as high
// as ViewHeight, the point (300, 200) becomes (150, 100). The lower bound of 1 prevents a division
// by zero.
glm::vec2 SelectionBox::_toReference(const glm::vec2& screen) {
    const float h = static_cast<float>(std::max(1, engine::Screen::height));
    return {screen.x * ViewHeight / h, screen.y / h * ViewHeight};
}

// Counts list entries, not cells. A train counts once per part, and a cell whose track and trigger
// are both selected counts twice: a train of three parts and one such cell make 5.
int SelectionBox::SelectedCount() {
    if (!Inst) return 0;
    return static_cast<int>(Inst->_selectedTrack.size() + Inst->_selectedSoloBlock.size() +
                            Inst->_selectedOnTrackTrigger.size() + Inst->_selectedOnTrackTrainPart.size() +
                            Inst->_selectedOnTrackRotateBlock.size() + Inst->_selectedOnTrackStation.size());
}

// A highlighted object under the mouse rules the box out, as do a camera animation, test play and
// a running automaton. OnRelease asks again, so a drag that ends under changed conditions is
// thrown away.
bool SelectionBox::CanBoxSelect() {
    return MouseUX::HighlightCom == nullptr && !CameraControler::IsAnimating() && !EditorCore::TestMode &&
           AutomatonSystem::IsStopped() &&
           (EditorCore::IsInState(EditorState::Select) || EditorCore::IsInState(EditorState::Selection));
}

void SelectionBox::OnClickStart() {
    if (!Inst) return;
    // The build switch bars the box outside editor mode only; without a PlatformManager it counts
    // as off.
    const bool disabled = PlatformManager::Inst && PlatformManager::Inst->build.disableSelectionInLevelMode;
    if (disabled && !LevelManager::IsEditorMode()) return;
    Inst->BoxVisible = true;
    Inst->BoxSize = {0.f, 0.f};
    // The start point is kept twice, in two units: reference units for the drawn box, and raw
    // pixels in _selectStartPos2D for _scan, which compares them with WorldToScreenPoint results.
    // Mixed up, they would select the wrong objects on a screen whose height differs from
    // ViewHeight.
    _drawStartMousePos = _toReference(engine::Input::mousePosition);
    Inst->BoxPosition = _drawStartMousePos;
    Inst->_selectStartPos2D = engine::Input::mousePosition;
    Selecting = true;
    ObjectHighlightManager::StartSelectionExecutable();
}

void SelectionBox::UpdateRect() {
    if (!Inst || EditorCore::IsInState(EditorState::Context) || ObjectHighlightManager::IsInContextMode() ||
        !Selecting)
        return;
    const glm::vec2 p = _toReference(engine::Input::mousePosition);
    const glm::vec2 s = _drawStartMousePos;
    // The smaller corner and absolute sizes let the drag run in any direction: from (100, 80) to
    // (40, 120) the box sits at (40, 80) and measures 60 by 40.
    Inst->BoxPosition = {std::min(p.x, s.x), std::min(p.y, s.y)};
    Inst->BoxSize = {std::abs(p.x - s.x), std::abs(p.y - s.y)};
    Inst->_scan(true);
}

void SelectionBox::OnRelease() {
    if (!Inst || !Selecting) return;
    // The outlines must go before the final scan. CleanExecutable resets the profile of every
    // listed target, whatever it shows, so run afterwards it would also strip targets the scan has
    // just selected.
    ObjectHighlightManager::EndSelectionExecutable();
    Inst->BoxVisible = false;
    Selecting = false;
    if (!ObjectHighlightManager::IsInContextMode()) {
        Inst->_scan(false);
        if (CanBoxSelect()) {
            MouseUX::OnBoxSelection(SelectedCount() > 0);
            return;
        }
    }
    // Reached with a context pop-up open or when a box is no longer allowed; what the scans
    // collected is dropped.
    ExitSelection();
}

// Tests a single point, the object's position, and not its shape. Points on the border count as
// inside. The limits are the ones _scan has just set, so it has to run first.
bool SelectionBox::_inBox(const glm::vec3& world) const {
    engine::Camera* cam = _camera ? _camera : engine::Camera::main();
    if (!cam) return false;
    const glm::vec3 s = cam->WorldToScreenPoint(world);
    return _minX <= s.x && s.x <= _maxX && _minY <= s.y && s.y <= _maxY;
}

// Entry i of each list describes the same turn block. They are emptied together, or the indices
// would no longer match in _restoreTurnBlocks and _commit.
void SelectionBox::_clearRotateBlocks() {
    _selectedOnTrackRotateBlock.clear();
    _selectedRotateBlockIsInSolution.clear();
    _rotateBlockTrackID.clear();
    _rotateBlockTrackDir.clear();
    _toRotateBlockGroup.clear();
}

void SelectionBox::_clearLists() {
    _selectedTrack.clear();
    _selectedSoloBlock.clear();
    _selectedOnTrackTrigger.clear();
    _selectedOnTrackTrainPart.clear();
    _selectedOnTrackStation.clear();
    _clearRotateBlocks();
}

// Rebuilds the selection from the box. With live set, during the drag, an object outside the box
// just gets its Executable outline back; the final scan on release calls SetSelect(false) on it
// instead. Objects on a locked layer are skipped entirely and are neither selected nor deselected.
void SelectionBox::_scan(bool live) {
    Land* land = Land::Inst;
    _selectEndPos2D = engine::Input::mousePosition;
    _minX = std::min(_selectStartPos2D.x, _selectEndPos2D.x);
    _maxX = std::max(_selectStartPos2D.x, _selectEndPos2D.x);
    _minY = std::min(_selectStartPos2D.y, _selectEndPos2D.y);
    _maxY = std::max(_selectStartPos2D.y, _selectEndPos2D.y);
    // Filled anew on every call, so nothing that has left the box lingers. This comes before the
    // map check, which leaves the lists empty when there is no map.
    _clearLists();
    if (!land) return;
    const bool trackLocked = LayerManager::IsLocking(EditorLayer::Track);
    const bool onTrackLocked = LayerManager::IsLocking(EditorLayer::OnTrack);

    if (!trackLocked) {
        for (const auto& cell : land->TracksFlag.Keys()) {
            LandBlock* block = land->GetBlock(cell);
            TrackObject* track = block ? block->GetTrack() : nullptr;
            if (!track || !track->CanModify()) continue;
            if (_inBox(posOf(track->gameObject()))) {
                track->SetSelect(true);
                _selectedTrack.push_back(block);
            } else if (live) {
                ObjectHighlightManager::Set_Executable_Track(track);
            } else {
                track->SetSelect(false);
            }
        }
    }
    if (!onTrackLocked) {
        for (const auto& cell : land->Triggers.Keys()) {
            TriggerObject* trigger = triggerAt(cell);
            if (!trigger || !trigger->CanModify()) continue;
            if (_inBox(posOf(trigger->gameObject()))) {
                trigger->SetSelect(true);
                _selectedOnTrackTrigger.push_back(land->GetBlock(cell));
            } else if (live) {
                ObjectHighlightManager::Set_Executable_Trigger(trigger);
            } else {
                trigger->SetSelect(false);
            }
        }
        // One part inside the box takes the whole train: with one of four parts inside, all four
        // are marked and listed. The trains are collected first because a part visited early
        // cannot know whether a later one lies in the box.
        std::vector<Train*> taken;
        for (const auto& train : land->TrainList) {
            if (!train->CanModify()) continue;
            for (TrainPart* part : train->Parts)
                if (_inBox(posOf(part->gameObject()))) {
                    taken.push_back(train.get());
                    break;
                }
        }
        for (const auto& train : land->TrainList) {
            if (!train->CanModify()) continue;
            const bool isTaken = contains(taken, train.get());
            for (TrainPart* part : train->Parts) {
                if (isTaken)
                    part->SetSelect(true);
                else if (live)
                    ObjectHighlightManager::Set_Executable_TrainPart(part);
                else
                    part->SetSelect(false);
            }
        }
        for (Train* train : taken)
            for (TrainPart* part : train->Parts) _selectedOnTrackTrainPart.push_back(part);
    }
    // Solo objects can be picked in editor mode only, even when their layer is unlocked.
    const bool soloAllowed =
        !LayerManager::IsLocking(EditorLayer::SoloObjects) && LevelManager::IsEditorMode();
    for (const auto& entry : land->Blocks) {
        LandBlock* block = entry.second;
        if (!block) continue;
        if (soloAllowed && block->AttachObject && block->AttachObject->IsSolo()) {
            if (SoloObject* solo = block->AttachObject->GetSoloObject()) {
                if (_inBox(posOf(solo->gameObject()))) {
                    solo->SetSelect(true);
                    _selectedSoloBlock.push_back(block);
                } else if (live) {
                    ObjectHighlightManager::Set_Executable_Solo(solo);
                } else {
                    solo->SetSelect(false);
                }
            }
        }
        // Stands after the solo part on purpose: the OnTrack lock covers turn blocks and stations,
        // but not solo objects.
        if (onTrackLocked) continue;
        bool takenTurn = false;
        if (land->IsRotatable(block) && block->CanModifyRotatable()) {
            if (_inBox(posOf(block->gameObject()))) {
                takenTurn = true;
                block->SetSelect(true);
                _selectedOnTrackRotateBlock.push_back(block);
                _selectedRotateBlockIsInSolution.push_back(block->IsRotatableInSolution());
                TrackObject* track = block->GetTrack();
                // A block without a track still gets an entry, Straight and 0, so that the
                // parallel lists keep the same length.
                _rotateBlockTrackID.push_back(track ? track->Type : TrackType::Straight);
                _rotateBlockTrackDir.push_back(track ? track->Direction : 0);
            } else if (live) {
                ObjectHighlightManager::Set_Executable_Rotatable(block);
            }
        }
        // The final scan unmarks every block it has not just taken as a turn block, whether or not
        // that block can turn.
        if (!live && !takenTurn) block->SetSelect(false);
        Station* station = block->Station.get();
        if (station && !station->IsEmpty()) {
            const bool in = _inBox(posOf(station->GetStationObject()));
            // A station that may not be modified is never taken: inside the box or out, it gets no
            // outline while dragging and is deselected by the final scan.
            if (station->CanModify() && in) {
                station->SetSelect(true);
                _selectedOnTrackStation.push_back(block);
            } else if (live) {
                if (station->CanModify()) ObjectHighlightManager::Set_Executable_Station(station);
            } else {
                station->SetSelect(false);
            }
        }
    }
}

// Picks the object under the mouse without a box, so it can be moved at once. The old lists are
// emptied first and stay empty if the answer is false, so a failed pick also costs the previous
// selection.
bool SelectionBox::CheckQuickMovableAndSelect(GameObject* highlightObject) {
    if (!Inst) return false;
    Inst->_clearLists();
    Selecting = false;
    Land* land = Land::Inst;
    using Type = HighlightObjectType;
    const ObjectHighlightManager::HighlightOwner o = ObjectHighlightManager::OwnerOf(highlightObject);
    // A train part without a start track has no block and cannot be picked.
    if (!land || !o.block) return false;
    const bool onTrackLocked = LayerManager::IsLocking(EditorLayer::OnTrack);
    if (o.type == Type::Train) {
        Train* train = o.part->MasterTrain;
        if (onTrackLocked || !train || !train->CanModify()) return false;
        for (TrainPart* part : train->Parts) {
            part->SetSelect(true);
            Inst->_selectedOnTrackTrainPart.push_back(part);
        }
        return true;
    }
    if (o.type == Type::Crane || o.type == Type::Factory) {
        if (onTrackLocked || !o.block->Station->CanModify()) return false;
        o.block->Station->SetSelect(true);
        Inst->_selectedOnTrackStation.push_back(o.block);
        return true;
    }
    if (o.type == Type::Village || o.type == Type::Creature) {
        if (LayerManager::IsLocking(EditorLayer::SoloObjects) || !LevelManager::IsEditorMode() ||
            EditorCore::TestMode)
            return false;
        o.block->AttachObject->GetSoloObject()->SetSelect(true);
        Inst->_selectedSoloBlock.push_back(o.block);
        return true;
    }
    if (o.type == Type::Track) {
        LandBlock* block = o.block;
        // A hit on a track stands for the trigger or turn block on it, hence the OnTrack lock; a
        // plain track is not picked. A trigger is looked at first, and one that may not be changed
        // ends the search even on a turn block.
        if (onTrackLocked) return false;
        if (TriggerObject* trigger = triggerAt(block->Coords)) {
            if (!trigger->CanModify()) return false;
            trigger->SetSelect(true);
            Inst->_selectedOnTrackTrigger.push_back(block);
            return true;
        }
        if (land->IsRotatable(block) && block->CanModifyRotatable()) {
            TrackObject* track = block->GetTrack();
            block->SetSelect(true);
            Inst->_selectedOnTrackRotateBlock.push_back(block);
            Inst->_selectedRotateBlockIsInSolution.push_back(block->IsRotatableInSolution());
            _rotateBlockTrackID.push_back(track->Type);
            _rotateBlockTrackDir.push_back(track->Direction);
            return true;
        }
    }
    return false;
}

// Tells whether a drag from here would take hold of the selection: what lies under the mouse must
// itself be in the list of its kind. With nothing highlighted the hovered block decides, through
// the track, trigger and turn block lists.
bool SelectionBox::CanMove() {
    if (!Inst || !AutomatonSystem::IsStopped() || !EditorCore::IsInState(EditorState::Selection))
        return false;
    if (MouseUX::HighlightingObject) {
        GameObject* h = MouseUX::HighlightCom;
        if (!h) return false;
        const ObjectHighlightManager::HighlightOwner o = ObjectHighlightManager::OwnerOf(h);
        switch (o.type) {
            case HighlightObjectType::Train:
                return contains(Inst->_selectedOnTrackTrainPart, o.part);
            case HighlightObjectType::Crane:
            case HighlightObjectType::Factory:
                return contains(Inst->_selectedOnTrackStation, o.block);
            case HighlightObjectType::Village:
            case HighlightObjectType::Creature:
                return contains(Inst->_selectedSoloBlock, o.block);
            case HighlightObjectType::Track:
                return contains(Inst->_selectedTrack, o.block);
            default:
                return false;
        }
    }
    if (LandBlock* b = MouseUX::HoveringBlock ? MouseUX::HoveringBlock->GetComponent<LandBlock>() : nullptr)
        return contains(Inst->_selectedTrack, b) || contains(Inst->_selectedOnTrackTrigger, b) ||
               contains(Inst->_selectedOnTrackRotateBlock, b);
    return false;
}

void SelectionBox::_returnHelpers() {
    for (GameObject* helper : _rotateBlockHelper)
        if (helper) GameObject::Destroy(helper);
    _rotateBlockHelper.clear();
}

// Fixes the cell from which OnMoving measures. LogicGroup is stored before SetNotRotatable, so
// that _restoreTurnBlocks can hand the same group back. Helper i and group i belong to selected
// turn block i, which is why both lists are emptied before they are filled again.
void SelectionBox::OnStartMove() {
    if (!Inst) return;
    _moveStartFloorPoint = MouseUX::FloorHitPos;
    _moveStartGrid = MouseUX::FloorCoords;
    _gridMoveOffset = {0, 0};
    Inst->_toRotateBlockGroup.clear();
    Inst->_returnHelpers();
    for (std::size_t i = 0; i < Inst->_selectedOnTrackRotateBlock.size(); ++i)
        _rotateBlockHelper.push_back(GameObject::Create("MoveRotateBlockHelper"));
    for (LandBlock* block : Inst->_selectedOnTrackRotateBlock) {
        Inst->_toRotateBlockGroup.push_back(block->LogicGroup);
        block->SetNotRotatable();
    }
}

void SelectionBox::OnMoving() {
    if (!Inst || SelectedCount() == 0) return;
    // The offset counts whole cells from the start of the drag: begun at (2, 1) with the mouse now
    // at (4, 0) it is (2, -1), and an object from (5, 5) shows at (7, 4). Block coordinates stay
    // the old ones, so repeated calls do not add up.
    _gridMoveOffset = MouseUX::FloorCoords - _moveStartGrid;
    // Over a cell without a block there is no target, and the object waits where it was last
    // shown.
    auto place = [](GameObject* obj, const HexCoordinates& origin) {
        LandBlock* target = targetOf(origin);
        if (obj && target) obj->transform()->SetPosition(target->transform()->position());
    };
    for (LandBlock* b : Inst->_selectedSoloBlock) place(b->AttachObject->SceneObject(), b->Coords);
    for (LandBlock* b : Inst->_selectedTrack)
        if (TrackObject* t = b->GetTrack()) place(t->gameObject(), b->Coords);
    for (LandBlock* b : Inst->_selectedOnTrackTrigger)
        if (TriggerObject* t = triggerAt(b->Coords)) place(t->gameObject(), b->Coords);
    for (TrainPart* part : Inst->_selectedOnTrackTrainPart)
        if (part->StartTrack && part->StartTrack->OnBlock)
            place(part->gameObject(), part->StartTrack->OnBlock->Coords);
    for (LandBlock* b : Inst->_selectedOnTrackStation) place(b->Station->GetStationObject(), b->Coords);
    // The turn blocks themselves stay in place; their helper objects are moved to the targets,
    // tipped by 90 degrees about x.
    for (std::size_t i = 0; i < Inst->_selectedOnTrackRotateBlock.size() && i < _rotateBlockHelper.size();
         ++i) {
        LandBlock* target = targetOf(Inst->_selectedOnTrackRotateBlock[i]->Coords);
        if (!target || !_rotateBlockHelper[i]) continue;
        _rotateBlockHelper[i]->transform()->SetPosition(target->transform()->position());
        _rotateBlockHelper[i]->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
    }
}

// With cleanList false the marks go but the lists stay; _commit needs that, as it still reads them
// to lift the objects. Triggers and tracks are looked up through their cells, so this has to run
// while they are still on the map.
void SelectionBox::_deselectAll(bool cleanList) {
    Land* land = Land::Inst;
    for (LandBlock* b : _selectedSoloBlock)
        if (SoloObject* s = b->AttachObject->GetSoloObject()) s->SetSelect(false);
    for (LandBlock* b : _selectedOnTrackStation)
        if (b->Station) b->Station->SetSelect(false);
    for (LandBlock* b : _selectedOnTrackTrigger)
        if (TriggerObject* t = land ? triggerAt(b->Coords) : nullptr) t->SetSelect(false);
    for (LandBlock* b : _selectedOnTrackRotateBlock) b->SetSelect(false);
    for (TrainPart* p : _selectedOnTrackTrainPart) p->SetSelect(false);
    for (LandBlock* b : _selectedTrack)
        if (TrackObject* t = b->GetTrack()) t->SetSelect(false);
    if (cleanList) _clearLists();
}

void SelectionBox::ExitSelection() {
    engine::Log::Debug("SelectionBox.ExitSelection");
    if (!Inst) return;
    // Left in the middle of a move: the previewed objects go back where they stand in the map.
    if (EditorCore::IsInState(EditorState::Move) && SelectedCount() > 0) Inst->_putBackPreview();
    // After a put-back the lists are already empty and this call finds nothing left to do.
    Inst->_deselectAll(true);
    Inst->BoxVisible = false;
}

// Takes the solo objects out of the selection and leaves the other lists, so a later move or
// delete passes them by.
void SelectionBox::OnLockSolo() {
    if (!Inst) return;
    for (LandBlock* b : Inst->_selectedSoloBlock)
        if (SoloObject* s = b->AttachObject->GetSoloObject()) s->SetSelect(false);
    Inst->_selectedSoloBlock.clear();
}

void SelectionBox::OnLockTrack() {
    if (!Inst) return;
    for (LandBlock* b : Inst->_selectedTrack)
        if (TrackObject* t = b->GetTrack()) t->SetSelect(false);
    Inst->_selectedTrack.clear();
}

// Drops stations, triggers, train parts and turn blocks, while selected tracks stay. The turn
// blocks go through _clearRotateBlocks so that their stored groups and track data leave with them.
void SelectionBox::OnLockOnTrack() {
    if (!Inst) return;
    Land* land = Land::Inst;
    for (LandBlock* b : Inst->_selectedOnTrackStation)
        if (b->Station) b->Station->SetSelect(false);
    for (LandBlock* b : Inst->_selectedOnTrackTrigger)
        if (TriggerObject* t = land ? triggerAt(b->Coords) : nullptr) t->SetSelect(false);
    for (LandBlock* b : Inst->_selectedOnTrackRotateBlock) b->SetSelect(false);
    for (TrainPart* p : Inst->_selectedOnTrackTrainPart) p->SetSelect(false);
    Inst->_selectedOnTrackStation.clear();
    Inst->_selectedOnTrackTrigger.clear();
    Inst->_selectedOnTrackTrainPart.clear();
    Inst->_clearRotateBlocks();
}

// Deletes the group from the top down: trains, triggers, stations and turn marks go before the
// tracks they stand on. Each batch is removed with false and followed by one Summary call for its
// kind.
void SelectionBox::RemoveSelected() {
    if (!Inst) return;
    Land* land = Land::Inst;
    if (land) {
        for (LandBlock* b : Inst->_selectedSoloBlock) b->AttachObject->RemoveSolo();
        // The list holds parts, so a train is noted once, through its head, and removed after the
        // loop. Removing it inside the loop would pull away parts that are still to be read.
        std::vector<Train*> trains;
        for (TrainPart* p : Inst->_selectedOnTrackTrainPart)
            if (p->MasterTrain && p->MasterTrain->Head() == p && !contains(trains, p->MasterTrain))
                trains.push_back(p->MasterTrain);
        for (Train* t : trains) land->RemoveTrain(t, false);
        Land::SummaryTrain(true);
        for (LandBlock* b : Inst->_selectedOnTrackTrigger) land->RemoveTrigger(b, false);
        Land::SummaryTrigger(false);
        for (LandBlock* b : Inst->_selectedOnTrackStation) land->RemoveStation(b, false);
        Land::SummaryStations(true);
        for (LandBlock* b : Inst->_selectedOnTrackRotateBlock) land->SetBlockNotRotatable(b, false);
        Land::SummaryRotatableBlocks(false);
        for (LandBlock* b : Inst->_selectedTrack) land->RemoveEmptyTrack(b, false);
        // Asked before the lists are emptied, because the count is taken from them.
        if (SelectedCount() > 0) LevelManager::CleanAutomatonPass();
    }
    Inst->_clearLists();
    Selecting = false;
}

// Turns each solo object by one step on its own cell; the rest of the selection keeps its
// direction.
void SelectionBox::_rotateSolos(int step) {
    if (!Land::Inst || _selectedSoloBlock.empty()) return;
    for (LandBlock* b : _selectedSoloBlock) EditorCore::RotateSoloBlock(b, step);
    LevelManager::CleanAutomatonPass();
}

void SelectionBox::RotateCw() {
    if (Inst) Inst->_rotateSolos(1);
}
void SelectionBox::RotateCcw() {
    if (Inst) Inst->_rotateSolos(-1);
}

namespace {

// What it takes to build a train again once the old one is gone. The car vectors run in parallel,
// and selectedCars includes the head. startBlock serves the removal only; the new place is worked
// out from carOrigins.
struct TrainRecord {
    bool forward = true;
    bool inSolution = false;
    LandBlock* startBlock = nullptr;
    int selectedCars = 0;
    std::vector<HexCoordinates> carOrigins;
    std::vector<TrackType> carTrackTypes;
    std::vector<int> carTrackDirs;
    std::vector<bool> carForwards;
};
// The track's type and direction are kept too, so that the trigger can bring a track along when
// its target cell has none.
struct TriggerRecord {
    HexCoordinates origin;
    TrackType trackType;
    int trackDir;
    int step;
    int group;
    bool forward;
    bool inSolution;
};
struct TrackRecord {
    HexCoordinates origin;
    TrackType type;
    int dir;
    bool inSolution;
};
// para is the station's NumberPara1; on placing it is passed on as the group and, for a paint
// station, also as the colour.
struct StationRecord {
    HexCoordinates origin;
    StationType type;
    int dir;
    int para;
    bool open;
    bool inSolution;
};
struct SoloRecord {
    HexCoordinates origin;
    AttachObjectType kind;
    std::string poolId;
    int dir;
};

// May return null when no track was made; callers either count that as a failed placement or look
// at the cell again.
TrackObject* forceTrack(LandBlock* block, TrackType type, int dir) {
    TrackObject* t = EditorCore::ForceCreateTrackType(block, type, static_cast<float>(dir));
    if (t) t->SetDirection(dir);
    return t;
}

// Test play inside the editor counts as playing, so _blocked then refuses hidden blocks as
// targets.
bool designing() {
    return LevelManager::IsEditorMode() && !EditorCore::TestMode;
}

// How many objects of each kind the map holds; a move changes none of these.
std::array<std::size_t, 7> census(const Land& land) {
    // The slots hold tracks, triggers, stations, turn blocks, trains, train parts and solo
    // objects, in this order. The keeps function treats slot 0 differently, so tracks must stay
    // first.
    std::array<std::size_t, 7> n{};
    n[0] = land.TracksFlag.Keys().size();
    n[1] = land.Triggers.Keys().size();
    n[2] = Land::StationBlocks.Keys().size();
    n[3] = Land::RotatableBlocks.Keys().size();
    n[4] = land.TrainList.size();
    for (const auto& t : land.TrainList) n[5] += t->Parts.size();
    for (const auto& [cell, b] : land.Blocks)
        if (b && b->AttachObject->IsSolo()) ++n[6];
    return n;
}

// A move keeps every object: only the tracks that turn blocks bring onto empty cells are new.
bool keeps(const std::array<std::size_t, 7>& before, const std::array<std::size_t, 7>& after) {
    // With 12 tracks before, 13 afterwards pass and 11 fail. The other slots must match exactly: a
    // train that comes back one car short shows in slot 5 although slot 4 is unchanged.
    if (after[0] < before[0]) return false;
    for (std::size_t i = 1; i < before.size(); ++i)
        if (after[i] != before[i]) return false;
    return true;
}

}  // namespace

void SelectionBox::_putBackPreview() {
    // Has to come first: it reads the turn block lists and groups that _deselectAll(true) empties
    // on the next line.
    _restoreTurnBlocks();
    _deselectAll(true);
    _returnHelpers();
    // The preview moved scene objects only; the map rebuilt from its own record puts them back.
    if (Land::Inst) EditorCore::RestoreMap(SystemTool::GetSceneData());
}

void SelectionBox::_restoreTurnBlocks() {
    // The move start took the turn blocks out of turning on the spot; give them back their group and
    // mark, or the map's registry and the blocks disagree.
    for (std::size_t i = 0; i < _selectedOnTrackRotateBlock.size() && i < _toRotateBlockGroup.size(); ++i) {
        LandBlock* b = _selectedOnTrackRotateBlock[i];
        // Skipping blocks that already turn lets a second call do nothing, as happens when _commit
        // refuses a move and goes on to _putBackPreview.
        if (b->IsRotatable()) continue;
        b->SetRotatable(_toRotateBlockGroup[i]);
        if (i < _selectedRotateBlockIsInSolution.size() && _selectedRotateBlockIsInSolution[i])
            b->SetRotatableInSolution(true);
    }
}

// What a moved object finds on its target: anything left out of the selection stops the whole move, as
// does a target off the map (or hidden, outside the editor).
bool SelectionBox::_blocked(const HexCoordinates& t, MovedKind kind) const {
    // Relies on a map being there; _commit checks that before it asks.
    Land& land = *Land::Inst;
    LandBlock* b = land.GetBlock(t);
    if (!b || (!designing() && !b->Visible)) return true;
    auto has = [](const std::vector<LandBlock*>& list, const HexCoordinates& c) {
        return std::any_of(list.begin(), list.end(), [&](const LandBlock* x) { return x->Coords == c; });
    };
    // Things that are selected do not count as obstacles, as they leave the cell in the same move.
    // With tracks at (1, 0) and (2, 0) both selected and moved by (1, 0), the first may land where
    // the second still stands.
    const bool track = b->GetTrack() && !has(_selectedTrack, t);
    const bool station = !b->Station->IsEmpty() && !has(_selectedOnTrackStation, t);
    const bool trigger = land.HasTrigger(b) && !has(_selectedOnTrackTrigger, t);
    const bool turn = land.IsRotatable(b) && !has(_selectedOnTrackRotateBlock, t);
    const Train* onCell = land.GetTrainAt(t);
    const bool train =
        onCell && std::none_of(_selectedOnTrackTrainPart.begin(), _selectedOnTrackTrainPart.end(),
                               [&](const TrainPart* p) { return p->MasterTrain == onCell; });
    const bool solo = b->AttachObject->IsSolo() && !has(_selectedSoloBlock, t);
    const LandBlock* cover = land.GetOccupyByBlock(b);
    // An object can cover cells beside its own. Such a cell is taken unless the solo object or
    // station covering it moves along.
    const bool covered =
        cover && !has(_selectedSoloBlock, cover->Coords) && !has(_selectedOnTrackStation, cover->Coords);
    const Station* shop = land.GetSubtractShopSideTrackUsing(t);
    // The cell serves as the side track of a shop that stays behind, so nothing may land on it.
    const bool far = shop && !has(_selectedOnTrackStation, shop->_parentBlock->Coords);
    if (solo || covered) return true;
    // Tracks and solo objects need a free cell. Stations and triggers may land on an existing
    // track, and a turn block also on one with a train. A train part tolerates tracks, triggers
    // and turn blocks, unless the cell is to be cleared for its car, where the full list applies.
    switch (kind) {
        case MovedKind::Track:
        case MovedKind::Solo:
            return track || station || trigger || turn || train || far;
        case MovedKind::Station:
        case MovedKind::Trigger:
            return station || trigger || turn || train || far;
        case MovedKind::TurnBlock:
            return station || trigger || turn || far;
        case MovedKind::TrainHead:
            return station || train || far;
        case MovedKind::TrainCar:
            return track || station || trigger || turn || train || far;
    }
    return true;
}

bool SelectionBox::_moveAllowed() const {
    Land& land = *Land::Inst;
    const HexCoordinates o = _gridMoveOffset;
    for (LandBlock* b : _selectedTrack) {
        if (_blocked(b->Coords + o, MovedKind::Track)) return false;
        // A track taken away from under an object left behind would break that object.
        const Train* onCell = land.GetTrainAt(b->Coords);
        auto selected = [&](const std::vector<LandBlock*>& list) { return contains(list, b); };
        if ((!b->Station->IsEmpty() && !selected(_selectedOnTrackStation)) ||
            (land.HasTrigger(b) && !selected(_selectedOnTrackTrigger)) ||
            (land.IsRotatable(b) && !selected(_selectedOnTrackRotateBlock)) ||
            (onCell && std::none_of(_selectedOnTrackTrainPart.begin(), _selectedOnTrackTrainPart.end(),
                                    [&](const TrainPart* p) { return p->MasterTrain == onCell; })) ||
            land.IsOnOtherSideOfSubtractShop(b->Coords))
            return false;
    }
    for (LandBlock* b : _selectedOnTrackTrigger)
        if (_blocked(b->Coords + o, MovedKind::Trigger)) return false;
    for (LandBlock* b : _selectedOnTrackStation)
        if (_blocked(b->Coords + o, MovedKind::Station)) return false;
    for (LandBlock* b : _selectedOnTrackRotateBlock)
        if (_blocked(b->Coords + o, MovedKind::TurnBlock)) return false;
    for (LandBlock* b : _selectedSoloBlock)
        if (_blocked(b->Coords + o, MovedKind::Solo)) return false;
    for (TrainPart* part : _selectedOnTrackTrainPart) {
        if (!part->StartTrack) continue;
        const HexCoordinates t = part->StartTrack->OnBlock->Coords + o;
        // Every part has to pass this looser test, whether it is the head or a car, since the
        // train may settle on tracks already there.
        if (_blocked(t, MovedKind::TrainHead)) return false;
        // A train onto cells without track clears them for the tracks its cars stood on.
        const TrainPart* head = part->MasterTrain ? part->MasterTrain->Head() : nullptr;
        const LandBlock* h =
            head && head->StartTrack ? land.GetBlock(head->StartTrack->OnBlock->Coords + o) : nullptr;
        // Tells whether the head will find a track, either one on the target now or a selected one
        // arriving with the move. If not, _commit erases the target cells and lays new tracks, so
        // each car's target must pass the strict test. Example: moved by (1, 0), a head from (3,
        // 0) is served by a selected track at (3, 0).
        const bool headTrack =
            h &&
            (h->GetTrack() || std::any_of(_selectedTrack.begin(), _selectedTrack.end(),
                                          [&](const LandBlock* x) { return x->Coords + o == h->Coords; }));
        if (!headTrack && _blocked(t, MovedKind::TrainCar)) return false;
    }
    return true;
}

void SelectionBox::_commit() {
    Land* land = Land::Inst;
    if (!land) return;
    // Comes before the check and the save: _moveAllowed must see the turn blocks as rotatable, and
    // the saved map has to contain them with group and mark.
    _restoreTurnBlocks();
    if (!_moveAllowed()) {
        engine::Log::Debug("SelectionBox: the move is refused, every object stays");
        _putBackPreview();
        Selecting = false;
        return;
    }
    // Saved after the check, so a move refused above leaves no undo step, and before the first
    // removal, so the step holds the untouched map.
    History::Save(HistoryTargetType::UnKnow, HistoryAction::Add, true);
    // A copy, because the step is popped again if the move fails.
    const GameSaveData before = History::_steps.back().SceneData;
    // Counted while everything still stands in its old place; compared with a second count at the
    // end.
    const auto counts = census(*land);
    LevelManager::CleanAutomatonPass();
    // Only the marks go; the lists are the source for all the records below.
    _deselectAll(false);
    const HexCoordinates o = _gridMoveOffset;
    auto target = [&](const HexCoordinates& c) { return land->GetBlock(c + o); };

    std::vector<TrainRecord> trains;
    for (TrainPart* head : _selectedOnTrackTrainPart) {
        // One record per train: the other parts are reached through their head, and those without
        // a start track are not recorded.
        if (!head->IsHead()) continue;
        Train* train = head->MasterTrain;
        TrainRecord r;
        r.forward = head->StartForward;
        r.inSolution = train->IsInSolution();
        r.startBlock = head->StartTrack ? head->StartTrack->OnBlock : nullptr;
        for (TrainPart* car : train->Parts) {
            if (!contains(_selectedOnTrackTrainPart, car) || !car->StartTrack) continue;
            ++r.selectedCars;
            r.carOrigins.push_back(car->StartTrack->OnBlock->Coords);
            r.carTrackTypes.push_back(car->StartTrack->Type);
            r.carTrackDirs.push_back(car->StartTrack->Direction);
            r.carForwards.push_back(car->StartForward);
        }
        if (r.startBlock && r.selectedCars > 0) trains.push_back(r);
    }
    // Removal waits until the loop above has read every part pointer, as the list also holds the
    // parts of the trains removed here. Nothing is set down until all kinds have been lifted, so
    // old and new cells may overlap.
    for (const TrainRecord& r : trains) land->RemoveTrainOnBlock(r.startBlock, false);

    std::vector<TriggerRecord> triggers;
    for (LandBlock* b : _selectedOnTrackTrigger) {
        TriggerObject* t = triggerAt(b->Coords);
        // The record needs the track under the trigger, so triggers are lifted before the selected
        // tracks are.
        TrackObject* track = b->GetTrack();
        if (!t || !track) continue;
        triggers.push_back({b->Coords, track->Type, track->Direction, t->TurnStep, t->LogicGroup, t->Forward,
                            t->IsInSolution()});
        land->RemoveTrigger(b, false);
    }
    for (LandBlock* b : _selectedOnTrackRotateBlock) land->SetBlockNotRotatable(b, false);
    Land::SummaryTrain(false);
    Land::SummaryTrigger(false);
    Land::SummaryRotatableBlocks(true);

    std::vector<TrackRecord> tracks;
    for (LandBlock* b : _selectedTrack) {
        TrackObject* t = b->GetTrack();
        if (!t) continue;
        tracks.push_back({b->Coords, t->Type, t->Direction, t->IsInSolution()});
        land->ForceRemoveTrackAndTrigger(b, false);
    }

    std::vector<StationRecord> stations;
    for (LandBlock* b : _selectedOnTrackStation) {
        Station* s = b->Station.get();
        if (!s || s->IsEmpty()) continue;
        StationType type = s->TypeId;
        if (s->IsManufacture()) {
            const Manufacture* m = s->GetManufacture();
            // The toy number decides which of the two producer types is built again: 0 gives
            // ProduceA, any other number ProduceB.
            type = (m && m->_toyId != 0) ? StationType::ProduceB : StationType::ProduceA;
        }
        const StationObject* view = s->GetStationView();
        stations.push_back(
            {b->Coords, type, s->Direction, s->NumberPara1, s->OpenState, view && view->IsInSolution()});
        land->RemoveStation(b, false);
    }
    Land::SummaryStations(true);

    std::vector<SoloRecord> solos;
    for (LandBlock* b : _selectedSoloBlock) {
        AttachObject* a = b->AttachObject.get();
        if (!a->IsSolo()) continue;
        // Copied before RemoveSolo, which empties the attach object these values are read from.
        solos.push_back({b->Coords, a->Type, a->PoolId, a->Direction});
        a->RemoveSolo();
    }

    // Every object lands on its target or the whole move goes back.
    bool placed = true;
    for (const TrackRecord& r : tracks) {
        LandBlock* t = target(r.origin);
        // Tracks go first, since triggers, trains and turn blocks need one under them. After a
        // failure the remaining tracks are not laid, as the whole map is put back anyway.
        placed = placed && t && forceTrack(t, r.type, r.dir);
        if (t) EditorCore::ShowBlockAround(t);
    }
    for (const TriggerRecord& r : triggers) {
        LandBlock* t = target(r.origin);
        // A trigger moved without its track gets a copy of it on a bare cell. If there is a track
        // already, that one is used as it is.
        if (t && !t->GetTrack()) forceTrack(t, r.trackType, r.trackDir);
        TriggerObject* trigger = t && t->GetTrack() && !land->HasTrigger(t)
                                     ? land->AddTrigger(t, r.step, false, r.forward)
                                     : nullptr;
        if (!trigger) {
            placed = false;
            continue;
        }
        trigger->SetGroup(r.group);
        if (r.inSolution) trigger->ToolMarkSolution();
    }
    for (const StationRecord& r : stations) {
        LandBlock* t = target(r.origin);
        // The result is checked twice, by the return value and by the station on the cell, before
        // the group, open state and colour are passed on to it.
        if (!t || !EditorCore::ToolAddFactory(t, r.type, r.dir, false) || t->Station->IsEmpty()) {
            placed = false;
            continue;
        }
        EditorCore::SetBlockGroup(t, r.para);
        EditorCore::ChangeStationOpenState(t, r.open);
        // The paint colour and a producer's toy are the same number and no group sets them back.
        Station& s = *t->Station;
        if (!s.IsPortal() && !s.IsGate()) s.NumberPara1 = r.para;
        if (s.IsPaint()) EditorCore::SetPaintColor(t->gameObject(), r.para);
        if (r.inSolution)
            if (StationObject* view = s.GetStationView()) view->ToolMarkSolution();
    }
    for (const TrainRecord& r : trains) {
        LandBlock* h = target(r.carOrigins.front());
        // Tracks moved along with the train are already in place, so this runs when the head comes
        // to a bare cell. Each car's target is then cleared and given the track the car stood on;
        // _moveAllowed has held these cells to the strict test for this reason.
        if (h && !h->GetTrack()) {
            for (std::size_t i = 0; i < r.carOrigins.size(); ++i) {
                LandBlock* b = target(r.carOrigins[i]);
                if (!b) continue;
                EditorCore::ShowBlockAround(b);
                EditorCore::EraseAllFromBlock(b, true);
                forceTrack(b, r.carTrackTypes[i], r.carTrackDirs[i]);
            }
        }
        TrackObject* track = h ? h->GetTrack() : nullptr;
        if (!track || land->GetTrainAt(h->Coords)) {
            placed = false;
            continue;
        }
        Train* train = land->AddTrain(track, r.forward, false);
        if (r.inSolution) train->ToolMarkSolution();
        // The length passed here leaves the head out: four recorded cars ask for 3 and should give
        // four parts.
        EditorCore::ChangeTrainLength(train, r.selectedCars - 1);
        // The free-track search stops at buildings and triggers a moved train may stand on: its cabins
        // then go where they stood, moved with it.
        if (static_cast<int>(train->Parts.size()) != r.selectedCars) {
            // Back to the bare head, then one cabin per recorded car from index 1 on. A missing
            // track or a cell already holding a train ends the loop, and the size check below then
            // fails the move.
            train->ReducePartsTo(0);
            for (std::size_t i = 1; i < r.carOrigins.size(); ++i) {
                TrackObject* t = land->GetTrackAt(r.carOrigins[i] + o);
                if (!t || land->GetTrainAt(t->OnBlock->Coords)) break;
                train->AddPart(Def::TrainCabinPoolID, t, r.carForwards[i]);
            }
        }
        if (static_cast<int>(train->Parts.size()) != r.selectedCars) placed = false;
    }
    for (const SoloRecord& r : solos) {
        LandBlock* t = target(r.origin);
        if (t && land->IsBlockEmpty(t)) EditorCore::ShowBlockAround(t);
        // The target must have no attached object yet; the recorded kind chooses between creature
        // and village.
        const bool fits = t && t->AttachObject->IsEmpty() &&
                          (r.kind == AttachObjectType::Creature
                               ? EditorCore::AddCreature(t, r.poolId, static_cast<float>(r.dir))
                               : EditorCore::AddVillage(t, r.poolId, static_cast<float>(r.dir)));
        placed = placed && fits;
    }
    for (std::size_t i = 0; i < _selectedOnTrackRotateBlock.size(); ++i) {
        LandBlock* origin = _selectedOnTrackRotateBlock[i];
        // The group stored when the drag began comes first; the block's own group stands in if
        // none was stored.
        const int group = i < _toRotateBlockGroup.size() ? _toRotateBlockGroup[i] : origin->LogicGroup;
        const bool inSolution =
            i < _selectedRotateBlockIsInSolution.size() && _selectedRotateBlockIsInSolution[i];
        LandBlock* t = target(origin->Coords);
        // A turn block needs a track to turn, so an empty target gets the recorded one. A target
        // that still has no track, or holds a trigger or station, fails the move.
        if (t && land->IsBlockEmpty(t)) {
            forceTrack(t, _rotateBlockTrackID[i], _rotateBlockTrackDir[i]);
            EditorCore::ShowBlockAround(t);
        }
        if (!t || !t->GetTrack() || land->HasTrigger(t) || !t->Station->IsEmpty()) {
            placed = false;
            continue;
        }
        EditorCore::ChangeBlockRotatable(t, group);
        if (inSolution && t->IsRotatable()) t->SetRotatableInSolution(true);
    }
    for (const TrackRecord& r : tracks) {
        if (!r.inSolution) continue;
        LandBlock* t = target(r.origin);
        // Looks the track up again, so the mark goes to whichever track stands on the target after
        // all the passes above.
        if (TrackObject* track = t ? t->GetTrack() : nullptr) track->ToolMarkSolution();
    }
    Land::SummaryAll();

    // The flag catches objects that were not set down, the count those lost or doubled without
    // notice. Either one brings the saved map back, and the undo step goes too, since there is
    // nothing to undo.
    if (!placed || !keeps(counts, census(*land))) {
        engine::Log::Debug("SelectionBox: an object found no place, the whole group goes back");
        EditorCore::RestoreMap(before);
        History::_steps.pop_back();
    }
    // The marks were taken off before lifting, so emptying the lists is enough here.
    _clearLists();
    Selecting = false;
    _returnHelpers();
}

void SelectionBox::MoveFinished() {
    if (Inst) Inst->_commit();
}

}  // namespace TamselPuzzle
