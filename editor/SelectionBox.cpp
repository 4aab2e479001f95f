#include "editor/SelectionBox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

glm::vec3 posOf(const GameObject* obj) {
    return obj ? obj->transform()->position() : glm::vec3(0.f);
}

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

glm::vec2 SelectionBox::_toReference(const glm::vec2& screen) {
    const float h = static_cast<float>(std::max(1, engine::Screen::height));
    return {screen.x * ViewHeight / h, screen.y / h * ViewHeight};
}

int SelectionBox::SelectedCount() {
    if (!Inst) return 0;
    return static_cast<int>(Inst->_selectedTrack.size() + Inst->_selectedSoloBlock.size() +
                            Inst->_selectedOnTrackTrigger.size() + Inst->_selectedOnTrackTrainPart.size() +
                            Inst->_selectedOnTrackRotateBlock.size() + Inst->_selectedOnTrackStation.size());
}

bool SelectionBox::CanBoxSelect() {
    return MouseUX::HighlightCom == nullptr && !CameraControler::IsAnimating() && !EditorCore::TestMode &&
           AutomatonSystem::IsStopped() &&
           (EditorCore::IsInState(EditorState::Select) || EditorCore::IsInState(EditorState::Selection));
}

void SelectionBox::OnClickStart() {
    if (!Inst) return;
    const bool disabled = PlatformManager::Inst && PlatformManager::Inst->build.disableSelectionInLevelMode;
    if (disabled && !LevelManager::IsEditorMode()) return;
    Inst->BoxVisible = true;
    Inst->BoxSize = {0.f, 0.f};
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
    Inst->BoxPosition = {std::min(p.x, s.x), std::min(p.y, s.y)};
    Inst->BoxSize = {std::abs(p.x - s.x), std::abs(p.y - s.y)};
    Inst->_scan(true);
}

void SelectionBox::OnRelease() {
    if (!Inst || !Selecting) return;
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
    ExitSelection();
}

bool SelectionBox::_inBox(const glm::vec3& world) const {
    engine::Camera* cam = _camera ? _camera : engine::Camera::main();
    if (!cam) return false;
    const glm::vec3 s = cam->WorldToScreenPoint(world);
    return _minX <= s.x && s.x <= _maxX && _minY <= s.y && s.y <= _maxY;
}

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

void SelectionBox::_scan(bool live) {
    Land* land = Land::Inst;
    _selectEndPos2D = engine::Input::mousePosition;
    _minX = std::min(_selectStartPos2D.x, _selectEndPos2D.x);
    _maxX = std::max(_selectStartPos2D.x, _selectEndPos2D.x);
    _minY = std::min(_selectStartPos2D.y, _selectEndPos2D.y);
    _maxY = std::max(_selectStartPos2D.y, _selectEndPos2D.y);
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
        if (onTrackLocked) continue;
        bool takenTurn = false;
        if (land->IsRotatable(block) && block->CanModifyRotatable()) {
            if (_inBox(posOf(block->gameObject()))) {
                takenTurn = true;
                block->SetSelect(true);
                _selectedOnTrackRotateBlock.push_back(block);
                _selectedRotateBlockIsInSolution.push_back(block->IsRotatableInSolution());
                TrackObject* track = block->GetTrack();
                _rotateBlockTrackID.push_back(track ? track->Type : TrackType::Straight);
                _rotateBlockTrackDir.push_back(track ? track->Direction : 0);
            } else if (live) {
                ObjectHighlightManager::Set_Executable_Rotatable(block);
            }
        }
        if (!live && !takenTurn) block->SetSelect(false);
        Station* station = block->Station.get();
        if (station && !station->IsEmpty()) {
            const bool in = _inBox(posOf(station->GetStationObject()));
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

bool SelectionBox::CheckQuickMovableAndSelect(GameObject* highlightObject) {
    if (!Inst) return false;
    Inst->_clearLists();
    Selecting = false;
    Land* land = Land::Inst;
    using Type = HighlightObjectType;
    const ObjectHighlightManager::HighlightOwner o = ObjectHighlightManager::OwnerOf(highlightObject);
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
    _gridMoveOffset = MouseUX::FloorCoords - _moveStartGrid;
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
    for (std::size_t i = 0; i < Inst->_selectedOnTrackRotateBlock.size() && i < _rotateBlockHelper.size();
         ++i) {
        LandBlock* target = targetOf(Inst->_selectedOnTrackRotateBlock[i]->Coords);
        if (!target || !_rotateBlockHelper[i]) continue;
        _rotateBlockHelper[i]->transform()->SetPosition(target->transform()->position());
        _rotateBlockHelper[i]->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
    }
}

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
    Inst->_deselectAll(true);
    Inst->BoxVisible = false;
}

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

void SelectionBox::RemoveSelected() {
    if (!Inst) return;
    Land* land = Land::Inst;
    if (land) {
        for (LandBlock* b : Inst->_selectedSoloBlock) b->AttachObject->RemoveSolo();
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
    }
    Inst->_clearLists();
    Selecting = false;
}

void SelectionBox::_rotateSolos(int step) {
    Land* land = Land::Inst;
    if (!land) return;
    for (LandBlock* b : _selectedSoloBlock) {
        AttachObject* a = b->AttachObject.get();
        if (!a->IsSolo()) continue;
        const int dir = (a->Direction + step) % 6;
        const auto mask = AttachObject::GetOccupyByPoolId(a->PoolId, dir);
        bool fits = true;
        for (int d = 0; d < 6; ++d) {
            if (!mask[static_cast<std::size_t>(d)]) continue;
            const LandBlock* n = land->GetBlock(HexUtility::GetNeighbour(b->Coords, d));
            if (!n || n->IsWater() || (!land->IsBlockEmpty(n) && land->GetOccupyByBlock(n) != b))
                fits = false;
        }
        if (fits) a->Rotate(step);
    }
}

void SelectionBox::RotateCw() {
    if (Inst) Inst->_rotateSolos(1);
}
void SelectionBox::RotateCcw() {
    if (Inst) Inst->_rotateSolos(-1);
}

namespace {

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
struct TriggerRecord {
    LandBlock* origin;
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
struct StationRecord {
    LandBlock* origin;
    StationType type;
    int dir;
    int para;
    bool open;
    bool inSolution;
};
struct SoloRecord {
    LandBlock* origin;
    AttachObjectType kind;
    std::string poolId;
    int dir;
};

TrackObject* forceTrack(LandBlock* block, TrackType type, int dir) {
    TrackObject* t = EditorCore::ForceCreateTrackType(block, type, static_cast<float>(dir));
    if (t) t->SetDirection(dir);
    return t;
}

bool removableStation(const LandBlock* b) {
    return !b->Station || b->Station->IsEmpty() || b->Station->Removable;
}

// Clearing a moved object's target cell: each takes away what may go and is false when a fixed one stays.
bool clearTrigger(Land& land, LandBlock* t) {
    TriggerObject* other = triggerAt(t->Coords);
    if (!other) return true;
    if (!other->CanModify()) return false;
    land.RemoveTrigger(t, false);
    return true;
}

bool clearRotatable(Land& land, LandBlock* t) {
    if (!land.IsRotatable(t)) return true;
    if (!t->CanModifyRotatable()) return false;
    land.SetBlockNotRotatable(t, false);
    return true;
}

bool clearTrain(Land& land, LandBlock* t) {
    if (!land.HasTrain(t)) return true;
    if (!land.GetTrainAt(t->Coords)->CanModify()) return false;
    land.RemoveTrainOnBlock(t, false);
    return true;
}

// A train's head goes on the block; its cabins follow on the tracks of the given cells.
void createTrain(LandBlock* block, const TrainRecord& r, const std::vector<HexCoordinates>& carCells) {
    Land* land = Land::Inst;
    TrackObject* track = block ? block->GetTrack() : nullptr;
    // Put back onto a start block whose own track moved away: lay the head's track again.
    if (block && !track && !r.carTrackTypes.empty())
        track = forceTrack(block, r.carTrackTypes.front(), r.carTrackDirs.front());
    if (!track) {
        engine::Log::Debug("SelectionBox: no track for the moved train");
        return;
    }
    Train* train = land->AddTrain(track, r.forward, false);
    if (r.inSolution) train->ToolMarkSolution();
    for (int i = 1; i < r.selectedCars && i < static_cast<int>(carCells.size()); ++i) {
        TrackObject* t = land->GetTrackAt(carCells[static_cast<std::size_t>(i)]);
        if (!t || land->GetTrainAt(t->OnBlock->Coords)) break;
        train->AddPart(Def::TrainCabinPoolID, t, r.carForwards[static_cast<std::size_t>(i)]);
    }
}

void addTrigger(LandBlock* block, const TriggerRecord& r) {
    TriggerObject* t = Land::Inst->AddTrigger(block, r.step, false, r.forward);
    if (!t) return;
    t->SetGroup(r.group);
    if (r.inSolution) t->ToolMarkSolution();
}

bool addStation(LandBlock* block, const StationRecord& r) {
    if (!EditorCore::ToolAddFactory(block, r.type, r.dir, false) || !block->Station) return false;
    Station* s = block->Station.get();
    if (s->IsPortal() && Land::Inst->GetGroupPortalCount(r.para) >= 2) {
        if (MessageManager::Inst)
            MessageManager::Inst->Pop_Common_Message("MSG/portal_color_conflict", 0, 0, 2,
                                                     block->transform());
    } else if (r.para >= 0 && r.para < 5 && (s->IsPortal() || s->GetFactory())) {
        s->SetFactoryGroup(r.para);
    } else {
        s->NumberPara1 = r.para;
    }
    s->EditorSetOpen(r.open);
    if (r.inSolution)
        if (StationObject* view = s->GetStationView()) view->ToolMarkSolution();
    return true;
}

void makeTurnBlock(LandBlock* block, int group, bool inSolution) {
    if (!block->GetTrack()) return;
    Land::Inst->SetBlockRotatable(block, group, false);
    if (inSolution && block->IsRotatable()) block->SetRotatableInSolution(true);
}

}  // namespace

void SelectionBox::_commit() {
    Land* land = Land::Inst;
    if (!land) return;
    // The move start took the turn blocks out of turning on the spot; give them back their group and
    // mark for the undo step, or undo would lose both.
    for (std::size_t i = 0; i < _selectedOnTrackRotateBlock.size() && i < _toRotateBlockGroup.size(); ++i) {
        LandBlock* b = _selectedOnTrackRotateBlock[i];
        if (b->IsRotatable()) continue;
        b->SetRotatable(_toRotateBlockGroup[i]);
        if (_selectedRotateBlockIsInSolution[i]) b->SetRotatableInSolution(true);
    }
    History::Save(HistoryTargetType::UnKnow, HistoryAction::Add, true);
    _deselectAll(false);

    std::vector<TrainRecord> trains;
    for (TrainPart* head : _selectedOnTrackTrainPart) {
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
    for (const TrainRecord& r : trains) land->RemoveTrainOnBlock(r.startBlock, false);

    std::vector<TriggerRecord> triggers;
    for (LandBlock* b : _selectedOnTrackTrigger) {
        TriggerObject* t = triggerAt(b->Coords);
        TrackObject* track = b->GetTrack();
        if (!t || !track) continue;
        triggers.push_back(
            {b, track->Type, track->Direction, t->TurnStep, t->LogicGroup, t->Forward, t->IsInSolution()});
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
            type = (m && m->_toyId != 0) ? StationType::ProduceB : StationType::ProduceA;
        }
        const StationObject* view = s->GetStationView();
        stations.push_back(
            {b, type, s->Direction, s->NumberPara1, s->OpenState, view && view->IsInSolution()});
        land->RemoveStation(b, false);
    }
    Land::SummaryStations(true);

    std::vector<SoloRecord> solos;
    for (LandBlock* b : _selectedSoloBlock) {
        AttachObject* a = b->AttachObject.get();
        if (!a->IsSolo()) continue;
        solos.push_back({b, a->Type, a->PoolId, a->Direction});
        a->RemoveSolo();
    }

    // A target outside the map's blocks counts as blocked: the object goes back to its origin.
    for (const TrackRecord& r : tracks) {
        LandBlock* target = targetOf(r.origin);
        if (!target) target = land->GetBlock(r.origin);
        if (!target) continue;
        forceTrack(target, r.type, r.dir);
        EditorCore::ShowBlockAround(target);
    }

    for (const TriggerRecord& r : triggers) {
        LandBlock* t = targetOf(r.origin->Coords);
        bool putBack = t == nullptr;
        if (!putBack) {
            if (!t->GetTrack()) forceTrack(t, r.trackType, r.trackDir);
            if (!removableStation(t)) putBack = true;
        }
        if (!putBack) {
            land->RemoveStation(t, false);
            putBack = !clearTrigger(*land, t) || !clearRotatable(*land, t) || !clearTrain(*land, t);
        }
        LandBlock* at = putBack ? r.origin : t;
        if (!at->GetTrack()) forceTrack(at, r.trackType, r.trackDir);
        addTrigger(at, r);
    }

    for (const StationRecord& r : stations) {
        LandBlock* t = targetOf(r.origin->Coords);
        bool putBack = t == nullptr || !removableStation(t);
        if (!putBack) {
            land->RemoveStation(t, false);
            putBack = !clearTrigger(*land, t);
        }
        if (!putBack && !clearTrain(*land, t)) {
            engine::Log::Debug("SelectionBox: a fixed train blocks the moved station");
            putBack = true;
        }
        if (!putBack && land->IsRotatable(t)) putBack = true;
        // A target that refuses the station (water, no straight track) sends it back rather than losing it.
        if (putBack || !addStation(t, r)) addStation(r.origin, r);
    }

    for (const TrainRecord& r : trains) {
        std::vector<HexCoordinates> targets;
        bool allTargets = true;
        for (const HexCoordinates& c : r.carOrigins) {
            targets.push_back(c + _gridMoveOffset);
            if (!land->GetBlock(targets.back())) allTargets = false;
        }
        LandBlock* h = allTargets ? land->GetBlock(targets.front()) : nullptr;
        if (!h) {
            createTrain(r.startBlock, r, r.carOrigins);
            continue;
        }
        if (!h->GetTrack()) {
            for (std::size_t i = 0; i < targets.size(); ++i) {
                LandBlock* b = land->GetBlock(targets[i]);
                EditorCore::ShowBlockAround(b);
                EditorCore::EraseAllFromBlock(b, true);
                forceTrack(b, r.carTrackTypes[i], r.carTrackDirs[i]);
            }
            createTrain(h, r, targets);
            continue;
        }
        if (!removableStation(h)) {
            createTrain(r.startBlock, r, r.carOrigins);
            continue;
        }
        land->RemoveStation(h, false);
        if (land->HasTrain(h)) {
            if (!land->GetTrainAt(h->Coords)->CanModify()) {
                engine::Log::Debug("SelectionBox: a fixed train blocks the moved train");
                createTrain(r.startBlock, r, r.carOrigins);
                continue;
            }
            land->RemoveTrainOnBlock(h, false);
        }
        createTrain(h, r, targets);
    }

    for (const SoloRecord& r : solos) {
        LandBlock* t = targetOf(r.origin->Coords);
        if (!t) t = r.origin;
        if (land->IsBlockEmpty(t)) EditorCore::ShowBlockAround(t);
        if (!t->AttachObject->IsEmpty()) continue;
        if (r.kind == AttachObjectType::Creature)
            EditorCore::AddCreature(t, r.poolId, static_cast<float>(r.dir));
        else
            EditorCore::AddVillage(t, r.poolId, static_cast<float>(r.dir));
    }

    for (std::size_t i = 0; i < _selectedOnTrackRotateBlock.size(); ++i) {
        LandBlock* origin = _selectedOnTrackRotateBlock[i];
        const int group = i < _toRotateBlockGroup.size() ? _toRotateBlockGroup[i] : origin->LogicGroup;
        const bool inSolution =
            i < _selectedRotateBlockIsInSolution.size() && _selectedRotateBlockIsInSolution[i];
        LandBlock* t = targetOf(origin->Coords);
        bool putBack = t == nullptr;
        if (!putBack && land->IsBlockEmpty(t)) {
            forceTrack(t, _rotateBlockTrackID[i], _rotateBlockTrackDir[i]);
            EditorCore::ShowBlockAround(t);
        }
        if (!putBack) putBack = !clearTrigger(*land, t) || !clearRotatable(*land, t);
        if (!putBack && !t->GetTrack()) continue;
        if (!putBack && !removableStation(t)) putBack = true;
        if (putBack) {
            makeTurnBlock(origin, group, inSolution);
            continue;
        }
        land->RemoveStation(t, false);
        makeTurnBlock(t, group, inSolution);
    }

    for (const TrackRecord& r : tracks) {
        if (!r.inSolution) continue;
        LandBlock* target = targetOf(r.origin);
        if (!target) target = land->GetBlock(r.origin);
        if (TrackObject* t = target ? target->GetTrack() : nullptr) t->ToolMarkSolution();
    }

    Land::SummaryAll();
    _clearLists();
    Selecting = false;
    _returnHelpers();
}

void SelectionBox::MoveFinished() {
    if (Inst) Inst->_commit();
}

}  // namespace TamselPuzzle
