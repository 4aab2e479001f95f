// The map: registries, placement rules, edit operations and lifecycle.
#include "world/Land.h"

#include <stdexcept>

#include "editor/EditorCore.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "levels/AudioManager.h"
#include "levels/LevelManager.h"
#include "levels/MessageManager.h"
#include "levels/TimeScaleManager.h"
#include "ui/MainToolPanel.h"
#include "world/Port.h"
#include "world/WorldModels.h"
#include "world/hex/HexUtility.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/AttachObject.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"
#include "world/views/PortalObject.h"

namespace TamselPuzzle {

using HexMapTools::HexUtility;

const std::array<std::string, 13> Land::StationIdList{
    "Gate",     "Portal",   "ClockTower", "Warehouse", "manufacture", "assembly", "factory1",
    "factory2", "factory3", "factory4",   "factory5",  "factory6",    "factory7"};

namespace {
void checkDirection(int d, const char* what) {
    if (d < 0 || d > 5) throw ArgumentOutOfRangeError(what, "direction outside 0..5");
}
}  // namespace

Land::Land() = default;
Land::~Land() = default;

void Land::LateUpdate() {
    Faces.Update(*this);
}

void Land::Awake() {
    Inst = this;
    WorldModels::RegisterAll();
    TracksFlag.Clear();
    _hexGrid = gameObject()->GetComponent<HexMapTools::HexGrid>();
    if (_hexGrid && !_hexGrid->hexCalculator) {
        // The scene sets the calculator up; a bare grid gets the unit one in this map's frame.
        _hexGrid->hexCalculator =
            std::make_shared<HexMapTools::HexCalculator>(HexMapTools::HexScale{}, transform());
    }
    HexCalculator = _hexGrid ? _hexGrid->hexCalculator : nullptr;
    _newBlockContainer();
    RotatableBlocks.Clear();
    StationBlocks.Clear();
    Triggers.Clear();
    TrainList.clear();
    SummaryAll();
}

void Land::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void Land::_newBlockContainer() {
    Blocks = HexMapTools::HexContainer<LandBlock>(_hexGrid, true, false);
}

// ---- lookups ----

LandBlock* Land::GetBlock(const Coords& coords) const {
    return Blocks.At(coords);
}

TrackObject* Land::GetTrackAt(const Coords& coords) const {
    LandBlock* b = GetBlock(coords);
    if (!b) return nullptr;
    return b->GetTrack();
}

TriggerObject* Land::GetTrigger(const Coords& coords) const {
    TriggerObject* const* t = Triggers.Find(coords);
    if (!t) throw std::out_of_range("Land.GetTrigger: no trigger at " + coords.ToString());
    return *t;
}

bool Land::HasTrigger(const LandBlock* block) const {
    return block && Triggers.ContainsKey(block->Coords);
}

bool Land::IsRotatable(const LandBlock* block) const {
    return block && RotatableBlocks.ContainsKey(block->Coords);
}

Train* Land::GetTrainAt(const Coords& coords) const {
    for (const auto& t : TrainList) {
        if (t->GetPartAt(coords)) return t.get();
    }
    return nullptr;
}

bool Land::HasTrain(const LandBlock* block) const {
    return block && GetTrainAt(block->Coords) != nullptr;
}

// ---- blocks ----

LandBlock* Land::AddNewBlock(const Coords& coords, bool setEarth) {
    if (LandBlock* existing = GetBlock(coords)) return existing;
    static ModelPool::Handle blockModel(WorldModels::MainPool, "LandBlock");
    engine::GameObject* go = WorldModels::Spawn(blockModel, transform());
    auto* block = go->GetComponent<LandBlock>();
    go->transform()->SetPosition(HexCalculator ? HexCalculator->HexToPosition(coords) : glm::vec3(0.f));
    go->transform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
    block->Coords = coords;
    bool reused = block->_initialised;
    block->SetLevelAndHeight(0);
    block->BlockTypeId = setEarth ? 0 : 1;
    Blocks.Insert(coords, block);
    if (!reused) {
        block->InitOnce();
    } else if (block->BlockTypeId == 1) {
        block->LoadToWater();
    } else {
        block->LoadToEarth();
    }
    return block;
}

// ---- placement rules ----

bool Land::CanBuildTrackWithoutBlock() {
    return LevelManager::IsEditorMode();
}

bool Land::CanBuildTrackOneInvisible() {
    return LevelManager::IsEditorMode();
}

bool Land::CanBuildTrackOnLandblock(const LandBlock* block) const {
    if (!block) return CanBuildTrackWithoutBlock();
    if (!block->Visible) return CanBuildTrackOneInvisible();
    if (GetOccupyByBlock(block)) return false;
    if (block->AttachObject->IsEmpty()) return true;
    if (!block->AttachObject->IsTrack() || IsOnOtherSideOfSubtractShop(block->Coords)) return false;
    return !HasTrain(block) && !HasTrigger(block) && !IsRotatable(block) && block->Station->IsEmpty();
}

bool Land::CanBuildTrackOnLandObject(const engine::GameObject* sceneObject) const {
    return CanBuildTrackOnLandblock(sceneObject ? sceneObject->GetComponent<LandBlock>() : nullptr);
}

namespace {
// Whether the neighbour at `from` covers the cell in direction `dir` from it, by its solo object or building.
bool coversByMasks(const LandBlock& neighbour, int dir) {
    const AttachObject& a = *neighbour.AttachObject;
    if (a.IsSolo() && AttachObject::GetOccupyByPoolId(a.PoolId, a.Direction)[dir]) return true;
    const Station& s = *neighbour.Station;
    if (!s.IsEmpty() && Station::GetOccupyBlock(s.TypeId, s.Direction)[dir]) return true;
    return false;
}
}  // namespace

LandBlock* Land::GetOccupyByBlock(const LandBlock* block) const {
    if (!block || !block->Visible || !block->gameObject()->activeInHierarchy()) return nullptr;
    if (!block->AttachObject->IsEmpty() || !block->Station->IsEmpty()) return nullptr;
    for (const Coords& c : HexUtility::GetRing(block->Coords, 1)) {
        LandBlock* n = GetBlock(c);
        if (!n || !n->Visible || !n->gameObject()->activeInHierarchy()) continue;
        int dir = HexUtility::NeighbourToDirection(c, block->Coords);
        if (coversByMasks(*n, dir)) return n;
    }
    return nullptr;
}

bool Land::IsBlockEmpty(const LandBlock* block) const {
    if (!block || !block->AttachObject->IsEmpty() || !block->Station->IsEmpty()) return false;
    for (const Coords& c : HexUtility::GetNeighbours(block->Coords)) {
        LandBlock* n = GetBlock(c);
        if (!n) continue;
        if (coversByMasks(*n, HexUtility::NeighbourToDirection(c, block->Coords))) return false;
    }
    return true;
}

Station* Land::GetSubtractShopSideTrackUsing(const Coords& coords) const {
    for (const auto& [cell, b] : StationBlocks) {
        if (b->Station->IsSubtract() && GetSubtractFarCoords(b) == coords) return b->Station.get();
    }
    return nullptr;
}

bool Land::IsOnOtherSideOfSubtractShop(const Coords& coords) const {
    return GetSubtractShopSideTrackUsing(coords) != nullptr;
}

Land::Coords Land::GetSubtractFarCoords(const LandBlock* block) const {
    if (!block || block->Station->IsEmpty())
        throw std::invalid_argument("Land.GetSubtractFarCoords: the block holds no building");
    int d = block->Station->Direction;
    int i = ((d % 6) + 6) % 6;
    return block->Coords + Station::SubtractShopCoordsList[i];
}

LandBlock* Land::GetSubtractShop(const LandBlock* block) const {
    if (!block) return nullptr;
    for (const Coords& c : HexUtility::GetRing(block->Coords, 2)) {
        LandBlock* b = GetBlock(c);
        if (b && b->Station->IsSubtract() && GetSubtractFarCoords(b) == block->Coords) return b;
    }
    return nullptr;
}

// ---- track connections ----

bool Land::IsTrackConnectedAt(const Coords& centerCoords, TrackSide side) const {
    TrackObject* t = GetTrackAt(centerCoords);
    if (!t) return false;
    int port = side == TrackSide::Start ? t->StartPort : t->EndPort;
    TrackObject* other = GetTrackAt(HexUtility::GetNeighbour(centerCoords, port));
    if (!other) return false;
    int opp = Port::GetOpposite(port);
    return other->StartPort == opp || other->EndPort == opp;
}

bool Land::IsTrackConnectedAtStart(const TrackObject* track) const {
    return track && IsTrackConnectedAt(track->Coords, TrackSide::Start);
}

bool Land::IsTrackConnectedAtEnd(const TrackObject* track) const {
    return track && IsTrackConnectedAt(track->Coords, TrackSide::End);
}

bool Land::IsTrackSingleConnected(const LandBlock* block) const {
    if (!block || !block->HasTrack()) return false;
    bool s = IsTrackConnectedAt(block->Coords, TrackSide::Start);
    bool e = IsTrackConnectedAt(block->Coords, TrackSide::End);
    return s != e;
}

int Land::GetConnectedPort(const LandBlock* block) const {
    TrackObject* t = block ? block->GetTrack() : nullptr;
    if (!t) throw std::invalid_argument("Land.GetConnectedPort: the block holds no track");
    return IsTrackConnectedAt(block->Coords, TrackSide::Start) ? t->StartPort : t->EndPort;
}

int Land::GetNotConnectedPort(const LandBlock* block) const {
    TrackObject* t = block ? block->GetTrack() : nullptr;
    if (!t) throw std::invalid_argument("Land.GetNotConnectedPort: the block holds no track");
    return IsTrackConnectedAt(block->Coords, TrackSide::Start) ? t->EndPort : t->StartPort;
}

bool Land::Is2TracksConnected(const TrackObject* track1, const TrackObject* track2) const {
    if (!track1 || !track2) return false;
    for (int port : {track1->StartPort, track1->EndPort}) {
        if (HexUtility::GetNeighbour(track1->Coords, port) != track2->Coords) continue;
        int opp = Port::GetOpposite(port);
        if (opp == track2->StartPort || opp == track2->EndPort) return true;
    }
    return false;
}

bool Land::Is2TracksConnected(const LandBlock* block1, const LandBlock* block2) const {
    if (!block1 || !block2) return false;
    return Is2TracksConnected(block1->GetTrack(), block2->GetTrack());
}

bool Land::Is2TracksConnected(const Coords& c1, const Coords& c2) const {
    return Is2TracksConnected(GetBlock(c1), GetBlock(c2));
}

bool Land::IsTrackConnectTo(const LandBlock* fromBlock, const LandBlock* toBlock) const {
    TrackObject* t = fromBlock ? fromBlock->GetTrack() : nullptr;
    if (!t || !toBlock) return false;
    return HexUtility::GetNeighbour(fromBlock->Coords, t->StartPort) == toBlock->Coords ||
           HexUtility::GetNeighbour(fromBlock->Coords, t->EndPort) == toBlock->Coords;
}

// ---- buildings ----

bool Land::_resourceAllows(ResType kind) {
    bool limited = !LevelManager::IsEditorMode() || EditorCore::TestMode;
    if (limited && !LevelManager::ResourceAvailable(kind)) {
        MessageManager::PopLimitNumberReached(0, 0, 2);
        return false;
    }
    return true;
}

bool Land::AddStation(LandBlock* landBlock, StationType stationId, int direction, bool buildRoute,
                      bool summary) {
    if (!landBlock) throw std::invalid_argument("Land.AddStation: no block");
    checkDirection(direction, "direction");
    // Refused before anything is built: a listed block already holds a building.
    if (StationBlocks.ContainsKey(landBlock->Coords)) {
        engine::Log::Warning("[Land] AddStation: the block already holds a building " +
                             landBlock->Coords.ToString());
        return false;
    }
    Station::GetPoolId(stationId);  // raises for a kind outside the table
    if (!_resourceAllows(Station::GetResType(stationId))) return false;
    landBlock->BuildStation(stationId, direction);
    if (buildRoute) {
        OverwriteTrack(landBlock, TrackType::Straight, false, false);
        landBlock->AttachObject->RotateTrackStartToPort((direction + 1) % 6);
    }
    StationBlocks.Add(landBlock->Coords, landBlock);
    if (summary) SummaryStations(true);
    return true;
}

bool Land::_buildCrane(LandBlock* landBlock, Crane kind, int direction, int group, bool summary) {
    if (!landBlock) throw std::invalid_argument("Land: no block");
    checkDirection(direction, "direction");
    if (kind == Crane::Portal && (group < 0 || group > 4))
        throw ArgumentOutOfRangeError("group", "portal group outside 0..4");
    // A portal may replace a listed entry; the others are refused before any side effect.
    if (kind != Crane::Portal && StationBlocks.ContainsKey(landBlock->Coords)) {
        engine::Log::Warning("[Land] the block already holds a building " + landBlock->Coords.ToString());
        return false;
    }
    static constexpr ResType kinds[] = {ResType::Portal, ResType::Gate, ResType::ClockTower,
                                        ResType::Warehouse};
    if (!_resourceAllows(kinds[static_cast<int>(kind)])) return false;
    bool built = false;
    switch (kind) {
        case Crane::Portal:
            built = landBlock->BuildPortal(direction);
            if (built) landBlock->Station->SetFactoryGroup(group);
            break;
        case Crane::Gate:
            built = landBlock->BuildGate(direction);
            if (built) landBlock->Station->SetFactoryGroup(0);
            break;
        case Crane::ClockTower:
            built = landBlock->BuildClockTower(direction);
            break;
        case Crane::Warehouse:
            built = landBlock->BuildWarehouse(direction);
            break;
    }
    if (!built) return false;
    StationBlocks.Set(landBlock->Coords, landBlock);
    if (summary) SummaryStations(true);
    return true;
}

bool Land::BuildPortal(LandBlock* landBlock, int direction, int group, bool summary) {
    return _buildCrane(landBlock, Crane::Portal, direction, group, summary);
}
bool Land::BuildGate(LandBlock* landBlock, int direction, bool summary) {
    return _buildCrane(landBlock, Crane::Gate, direction, 0, summary);
}
bool Land::BuildClockTower(LandBlock* landBlock, int direction, bool summary) {
    return _buildCrane(landBlock, Crane::ClockTower, direction, 0, summary);
}
bool Land::BuildWarehouse(LandBlock* landBlock, int direction, bool summary) {
    return _buildCrane(landBlock, Crane::Warehouse, direction, 0, summary);
}

void Land::RemoveStation(LandBlock* landBlock, bool summary) {
    if (!landBlock) return;
    landBlock->Station->Remove();
    StationBlocks.Remove(landBlock->Coords);
    if (summary) SummaryStations(true);
}

int Land::GetGroupPortalCount(int groupNum) const {
    int n = 0;
    for (const auto& [cell, b] : StationBlocks) {
        if (b->Station->IsPortal() && b->Station->NumberPara1 == groupNum) ++n;
    }
    return n;
}

LandBlock* Land::GetPairPortalBlock(const LandBlock* block) const {
    if (!block || !block->Station->IsPortal()) return nullptr;
    for (const auto& [cell, b] : StationBlocks) {
        if (cell != block->Coords && b->Station->IsPortal() &&
            b->Station->NumberPara1 == block->Station->NumberPara1)
            return b;
    }
    return nullptr;
}

void Land::CheckPortalPairNumber() {
    engine::Log::Debug("[Land] CheckPortalPairNumber");
    std::array<bool, 5> tooMany{};
    for (int g = 0; g < 5; ++g) tooMany[g] = GetGroupPortalCount(g) > 2;
    for (const auto& [cell, b] : StationBlocks) {
        if (!b->Station->IsPortal()) continue;
        int g = b->Station->NumberPara1;
        if (PortalObject* portal = b->Station->GetPortal())
            portal->SetExclamationMarkVisible(g >= 0 && g < 5 && tooMany[g]);
    }
}

// ---- tracks ----

TrackObject* Land::OverwriteTrack(LandBlock* block, TrackType id, bool, bool stopOnTrackLoadedFromLevel) {
    if (!block) throw std::invalid_argument("Land.OverwriteTrack: no block");
    TrackObject::GetPoolId(id);  // raises for a type outside the table
    if (stopOnTrackLoadedFromLevel) {
        TrackObject* present = block->GetTrack();
        if (present && !present->CanModify()) return nullptr;
    }
    bool hadTrigger = HasTrigger(block);
    bool forward = true;
    int group = 1, step = 2;
    if (hadTrigger) {
        TriggerObject* t = GetTrigger(block->Coords);
        forward = t->Forward;
        group = t->LogicGroup;
        step = t->TurnStep;
        RemoveTrigger(block);
    }
    TrackObject* track = block->AttachObject->CreateAndOverwriteTrack(id);
    TracksFlag.Set(block->Coords, true);
    if (hadTrigger) {
        engine::Log::Debug("rebuild trigger");
        AddTrigger(block, step, true, forward)->SetGroup(group);
    }
    return track;
}

TrackObject* Land::ChangeTrack(LandBlock* landBlock, TrackType trackType, bool stopOnTrackLoadedFromLevel) {
    if (!landBlock) throw std::invalid_argument("Land.ChangeTrack: no block");
    if (HasTrigger(landBlock)) engine::Log::Debug("has trigger on it");
    TrackObject* old = landBlock->GetTrack();
    int startPort = old ? old->StartPort : 0;
    TrackObject* t = OverwriteTrack(landBlock, trackType, false, stopOnTrackLoadedFromLevel);
    if (t) landBlock->AttachObject->RotateTrackStartToPort(startPort);
    return t;
}

void Land::RemoveEmptyTrack(LandBlock* block, bool) {
    if (!block || !block->HasTrack()) return;
    if (IsRotatable(block) || HasTrigger(block) || !block->Station->IsEmpty() || HasTrain(block)) return;
    block->AttachObject->ForceRemoveTrack();
    TracksFlag.Remove(block->Coords);
}

void Land::ForceRemoveTrackAndTrigger(LandBlock* block, bool) {
    if (!block || !block->HasTrack()) return;
    RemoveTrigger(block);
    block->AttachObject->ForceRemoveTrack();
    TracksFlag.Remove(block->Coords);
}

void Land::UpdateAllTrackSolutionIcons() {
    for (const auto& [cell, flag] : TracksFlag) {
        if (TrackObject* t = GetTrackAt(cell)) t->UpdateSolutionIcon();
    }
}

void Land::FixConnectedTrackHeight(LandBlock* landBlock) {
    if (!landBlock) return;
    TrackObject* track = landBlock->GetTrack();
    if (!track) return;
    const Coords c = landBlock->Coords;
    const int L = landBlock->Level;
    const int s = track->StartPort;
    const int e = track->EndPort;
    LandBlock* a = GetBlock(HexUtility::GetNeighbour(c, s));
    LandBlock* b = GetBlock(HexUtility::GetNeighbour(c, e));
    if (a) _fixTrackHeight(c, s, a->Level);
    if (b) _fixTrackHeight(c, e, b->Level);
    if (a) _fixTrackHeight(a->Coords, (s + 3) % 6, L);
    if (b) _fixTrackHeight(b->Coords, (e + 3) % 6, L);
}

void Land::_fixTrackHeight(const Coords& coords, int connectPort, int connectLevel) {
    LandBlock* block = GetBlock(coords);
    if (!block || !block->HasTrack() || !block->Station->IsEmpty()) return;
    TrackObject* track = block->GetTrack();
    const int oldStart = track->StartPort;
    TriggerObject* trigger = HasTrigger(block) ? GetTrigger(coords) : nullptr;
    if (trigger) trigger->TempDetach();

    std::optional<TrackSide> side;
    if (connectPort == track->StartPort) {
        side = TrackSide::Start;
    } else if (connectPort == track->EndPort) {
        side = TrackSide::End;
    }
    if (side) {
        const int level = block->Level;
        std::optional<TrackLevelChange> change;
        if (level == connectLevel + 1) {
            change = TrackLevelChange::Down;
        } else if (connectLevel == level + 1) {
            change = TrackLevelChange::Up;
        } else if (track->GetLocalLevel(*side) == 1) {
            change = TrackLevelChange::Down;
        }
        if (change) {
            int offset = track->ChangeLevelAndGetRotateOffset(*side, *change);
            block->AttachObject->Rotate(offset);
            if (Train* train = GetTrainAt(coords)) {
                TrainPart* part = train->GetPartAt(coords);
                if (offset == 3) part->StartForward = !part->StartForward;
                part->SetStartOnTrack(track, part->StartForward);
            }
        }
    }
    if (trigger) {
        trigger->AttachToTrack(track);
        trigger->UpdateOnTrackChanged(track->Type, track->StartPort != oldStart);
    }
}

// ---- triggers ----

TriggerObject* Land::AddTrigger(LandBlock* block, int step, bool, bool forward) {
    if (!block || !block->HasTrack())
        throw std::invalid_argument("Land.AddTrigger: the block holds no track");
    if (step < 1 || step > 3) throw ArgumentOutOfRangeError("step", "turn step outside 1..3");
    if (Triggers.ContainsKey(block->Coords))
        throw std::invalid_argument("Land.AddTrigger: the cell holds a trigger already");
    TriggerObject* t = TriggerObject::Create(block, step, forward);
    Triggers.Add(block->Coords, t);
    t->UpdateModel();
    t->SetGroup(1);
    return t;
}

void Land::RemoveTrigger(LandBlock* landBlock, bool) {
    if (!landBlock) return;
    TriggerObject* const* t = Triggers.Find(landBlock->Coords);
    if (!t) return;
    (*t)->Remove();
    Triggers.Remove(landBlock->Coords);
}

// ---- turn blocks ----

void Land::SetBlockRotatable(LandBlock* landBlock, int groupIndex, bool) {
    if (!landBlock) return;
    if (HasTrigger(landBlock)) {
        if (MessageManager::Inst)
            MessageManager::Inst->Pop_Common_Message("MSG/cannot_change_static_object", 0, 0, 2,
                                                     landBlock->transform());
        return;
    }
    landBlock->SetRotatable(groupIndex);
    RotatableBlocks.Set(landBlock->Coords, landBlock);
}

void Land::SetBlockNotRotatable(LandBlock* landBlock, bool) {
    if (!landBlock || !RotatableBlocks.ContainsKey(landBlock->Coords)) return;
    landBlock->SetNotRotatable();
    RotatableBlocks.Remove(landBlock->Coords);
}

// ---- trains ----

Train* Land::AddTrain(TrackObject* onTrack, bool forward, bool summary) {
    if (!onTrack) throw std::invalid_argument("Land.AddTrain: no track");
    TrainList.push_back(std::make_unique<Train>(onTrack, forward));
    Train* t = TrainList.back().get();
    if (summary) SummaryTrain(true);
    return t;
}

void Land::RemoveTrain(Train* train, bool summary) {
    if (!train) return;
    for (auto it = TrainList.begin(); it != TrainList.end(); ++it) {
        if (it->get() != train) continue;
        train->Remove();
        TrainList.erase(it);
        break;
    }
    if (summary) SummaryTrain(true);
}

void Land::RemoveTrainOnBlock(LandBlock* landBlock, bool summary) {
    if (!landBlock) return;
    if (Train* t = GetTrainAt(landBlock->Coords)) RemoveTrain(t, summary);
}

// ---- resource refresh ----

void Land::SummaryAll() {
    LevelManager::UpdateCurrentSceneResource();
    MainToolPanel::ResourceNumberButtons_Update();
}
void Land::SummaryStations(bool updateLevel) {
    if (updateLevel) SummaryAll();
}
void Land::SummaryRotatableBlocks(bool updateLevel) {
    if (updateLevel) SummaryAll();
}
void Land::SummaryTrain(bool updateLevel) {
    if (updateLevel) SummaryAll();
}
void Land::SummaryTrigger(bool updateLevel) {
    if (updateLevel) SummaryAll();
}

// ---- lifecycle ----

void Land::InitLandBlocks(bool startSmall) {
    for (int radius = 0; radius < FillRange; ++radius) {
        for (const Coords& cell : HexUtility::GetRing(Coords::Zero, radius)) {
            LandBlock* block = AddNewBlock(cell, true);
            if (!startSmall) {
                block->SetVisible(true);
            } else if (radius > 5) {
                block->SetVisible(false);
            }
            block->LoadToEarth();
        }
    }
}

void Land::Reset() {
    for (auto& [cell, t] : Triggers) t->Remove();
    Triggers.Clear();
    for (auto& [cell, b] : StationBlocks) b->Station->Remove();
    StationBlocks.Clear();
    for (auto& t : TrainList) t->Remove();
    TrainList.clear();
    for (auto& [cell, b] : RotatableBlocks) b->SetNotRotatable();
    RotatableBlocks.Clear();
    for (const auto& [cell, b] : Blocks) {
        if (b->HasSoloObject()) b->AttachObject->RemoveSolo();
    }
    for (const auto& [cell, flag] : TracksFlag) {
        if (LandBlock* b = GetBlock(cell)) b->AttachObject->ForceRemoveTrack();
    }
    TracksFlag.Clear();
    for (const auto& [cell, b] : Blocks) b->Remove();
    _newBlockContainer();
    SummaryAll();
    LevelManager::CleanAutomatonPass();
}

void Land::ResetToDesignState() {
    for (const auto& [cell, b] : Blocks) {
        if (b->Direction != 0) b->ResetRotation();
        if (!b->Station->IsEmpty()) b->Station->ResetAutomatonState();
    }
    for (auto& [cell, t] : Triggers) t->ResetAutomatonState();
    ResetAllTrainToDesignState();
    for (auto& [cell, b] : RotatableBlocks) b->ResetRotation();
}

void Land::ResetAllTrainToDesignState() {
    for (auto& t : TrainList) {
        for (TrainPart* p : t->Parts) p->SnapToStartTrackPath();
        t->ResetAutomatonState();
    }
}

void Land::UpdateState() {
    for (auto& [cell, b] : StationBlocks) b->Station->SetCurrentOpenState(b->Station->OpenState);
    SummaryAll();
}

void Land::OptimizeBlocks() {
    for (const auto& [cell, b] : Blocks) b->Optimize();
}

float Land::RaiseAppearAll() {
    AudioManager::PlaySoundBlockAppear();
    engine::TweenSystem::SetCapacity(2560);
    float a = 0.f;
    for (const auto& [cell, b] : Blocks) {
        b->gameObject()->SetActive(true);
        b->Appear(BlockAppearDuration, a + engine::Random::Range(0.f, BlockAppearMaxRandom));
        a += 0.001f;
    }
    return a + BlockAppearDuration + BlockAppearMaxRandom;
}

float Land::RaiseAppearCenter() {
    AudioManager::PlaySoundBlockAppear();
    engine::TweenSystem::SetCapacity(2560);
    for (const auto& [cell, b] : Blocks) b->SetVisible(false);
    for (int radius = 0; radius <= 5; ++radius) {
        for (const Coords& cell : HexUtility::GetRing(Coords::Zero, radius)) {
            LandBlock* b = GetBlock(cell);
            if (!b) continue;
            b->gameObject()->SetActive(true);
            b->SetVisible(true);
            b->Appear(BlockAppearDuration, engine::Random::Range(0.f, BlockAppearMaxRandom));
        }
    }
    return BlockAppearDuration + BlockAppearMaxRandom;
}

float Land::MakeAllObjectDisappear() {
    engine::TweenSystem::SetCapacity(4096);
    float a = 0.f;
    for (const auto& [cell, b] : Blocks) {
        if (!b->HasSoloObject()) continue;
        b->AttachObject->Disappear(0.3f, a);
        a += 0.01f;
    }
    float t1 = a + 0.3f;
    a = 0.f;
    for (auto& [cell, b] : StationBlocks) {
        b->Station->Disappear(0.3f, a);
        a += 0.01f;
    }
    float t2 = a + 0.3f;
    TimeScaleManager::SetScaleIndex(1);
    a = 0.f;
    int n = 0;
    for (const auto& [cell, b] : Blocks) {
        if (!b->Visible) continue;
        b->Disappear(0.5f, a + engine::Random::Range(0.f, BlockAppearMaxRandom));
        ++n;
        a += 0.001f;
        if (n >= 4001) {
            engine::Log::Info("to many blocks, no more animation");
            break;
        }
    }
    float t3 = a + 0.5f + 0.3f;
    return t1 + t2 + t3;
}

}  // namespace TamselPuzzle
