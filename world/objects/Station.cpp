// A block's building slot, and the tables of building kinds.
#include "world/objects/Station.h"

#include "editor/EditorCore.h"
#include "editor/ObjectHighlightManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/LevelManager.h"
#include "world/Utils.h"
#include "world/objects/ArgumentOutOfRangeError.h"
#include "world/objects/AttachObject.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Manufacture.h"
#include "world/objects/ModelPool.h"
#include "world/objects/ObjectModels.h"
#include "world/views/AssemblyFactory.h"
#include "world/views/ClockTower.h"
#include "world/views/Factory.h"
#include "world/views/PortalObject.h"
#include "world/views/StationObject.h"
#include "world/views/Warehouse.h"

namespace TamselPuzzle {
namespace {

// One building kind. poolId names the model to spawn from pool "Main", textId is the text that
// Load looks up. They can differ: ProduceA spawns "manufacture" but is found by "manufacture_a".
struct KindRow {
    StationType type;
    const char* poolId;
    const char* catalog;
    ResType resType;
    ToolType tool;
    const char* textId;
};

// Indexed by StationType; row 0 (UnKnow) has no model and no catalog.
const std::array<KindRow, 16>& Kinds() {
    static const std::array<KindRow, 16> rows = {{
        {StationType::UnKnow, nullptr, nullptr, ResType::None, ToolType::None, nullptr},
        {StationType::Gate, "Gate", "Gate", ResType::Gate, ToolType::CraneGate, "Gate"},
        {StationType::Portal, "Portal", "Portal", ResType::Portal, ToolType::CranePortal, "Portal"},
        {StationType::Warehouse, "Warehouse", "Warehouse", ResType::Warehouse, ToolType::CraneWarehouse,
         "Warehouse"},
        {StationType::ClockTower, "ClockTower", "ClockTower", ResType::ClockTower, ToolType::CraneClockTower,
         "ClockTower"},
        {StationType::Scale, "factory1", "Factory", ResType::Scale, ToolType::StationScale, "factory1"},
        {StationType::Squash, "factory2", "Factory", ResType::Squash, ToolType::StationSquash, "factory2"},
        {StationType::Pull, "factory3", "Factory", ResType::Pull, ToolType::StationPull, "factory3"},
        {StationType::Polish, "factory4", "Factory", ResType::Polish, ToolType::StationPolish, "factory4"},
        {StationType::Cut, "factory5", "Factory", ResType::Cut, ToolType::StationCut, "factory5"},
        {StationType::Paint, "factory6", "Factory", ResType::Paint, ToolType::StationPaint, "factory6"},
        {StationType::Subtract, "factory7", "Factory", ResType::Subtract, ToolType::StationSubtract,
         "factory7"},
        {StationType::Assembly, "assembly", "Factory", ResType::Assembly, ToolType::FactoryAssembly,
         "assembly"},
        {StationType::Produce, "manufacture", "Factory", ResType::None, ToolType::FactoryManufacture,
         "manufacture"},
        {StationType::ProduceA, "manufacture", "Factory", ResType::ProduceA, ToolType::FactoryManufactureA,
         "manufacture_a"},
        {StationType::ProduceB, "manufacture", "Factory", ResType::ProduceB, ToolType::FactoryManufactureB,
         "manufacture_b"},
    }};
    return rows;
}

int Index(StationType t) {
    return static_cast<int>(t);
}
// Guards every direct index into the 16 rows; 15 is ProduceB, the last kind. A further kind needs
// this bound and the array sizes raised together.
bool InTable(StationType t) {
    return Index(t) >= 0 && Index(t) <= 15;
}

constexpr int GroupCount = 5;
constexpr int PaintColorCount = 4;

}  // namespace

// Entries three steps apart are opposite offsets: direction 0 gives (-1, 2) and direction 3 gives
// (1, -2).
const std::array<HexMapTools::HexCoordinates, 6> Station::SubtractShopCoordsList = {
    HexMapTools::HexCoordinates{-1, 2},  HexMapTools::HexCoordinates{-2, 1},
    HexMapTools::HexCoordinates{-1, -1}, HexMapTools::HexCoordinates{1, -2},
    HexMapTools::HexCoordinates{2, -1},  HexMapTools::HexCoordinates{1, 1},
};

Station::Station(LandBlock* parent) : _parentBlock(parent) {}

bool Station::IsEmpty() const {
    return !_object || TypeId == StationType::UnKnow || !Catalog.has_value();
}

// In the editor, outside test mode, every building may be changed; otherwise only those that did
// not come from the map.
bool Station::CanModify() const {
    if (LevelManager::IsEditorMode() && !EditorCore::TestMode) return true;
    return !_loadedFromMap;
}

template <typename View>
View* Station::_view() const {
    // Looked up on the current model at each call, so no view pointer is kept that could outlive a
    // model swap.
    return _object ? _object->GetComponent<View>() : nullptr;
}

StationObject* Station::GetStationView() const {
    return _view<StationObject>();
}
Factory* Station::GetFactory() const {
    return _view<Factory>();
}
PortalObject* Station::GetPortal() const {
    return _view<PortalObject>();
}
Manufacture* Station::GetManufacture() const {
    return _view<Manufacture>();
}
AssemblyFactory* Station::GetAssembly() const {
    return _view<AssemblyFactory>();
}
Warehouse* Station::GetWarehouse() const {
    return _view<Warehouse>();
}
ClockTower* Station::GetClockTower() const {
    return _view<ClockTower>();
}

bool Station::IsManufacture() const {
    return !IsEmpty() && (TypeId == StationType::Produce || TypeId == StationType::ProduceA ||
                          TypeId == StationType::ProduceB);
}

bool Station::IsFactory() const {
    // Relies on the enumeration order: Scale to Subtract are the values 5..11 without a gap, which
    // leaves out the assembly (12) and the producers (13..15).
    return !IsEmpty() && Index(TypeId) >= Index(StationType::Scale) &&
           Index(TypeId) <= Index(StationType::Subtract);
}

// --- tables ---

const std::string& Station::GetPoolId(StationType type) {
    if (type == StationType::UnKnow || !InTable(type)) {
        throw ArgumentOutOfRangeError("type", "no building model for kind " + std::to_string(Index(type)));
    }
    // Built once at the first call, so the returned references stay valid for the rest of the run.
    static const std::array<std::string, 16> ids = [] {
        std::array<std::string, 16> out;
        // Starts at 1 because row 0 holds a null poolId, from which a std::string must not be
        // built.
        for (int i = 1; i < 16; ++i) out[i] = Kinds()[i].poolId;
        return out;
    }();
    return ids[Index(type)];
}

const std::string& Station::_getCatalogFromTypeId(StationType id) {
    if (!InTable(id)) throw ArgumentOutOfRangeError("id", "no catalog for kind " + std::to_string(Index(id)));
    if (id == StationType::UnKnow) GetPoolId(id);  // raises, as the kind has no model
    static const std::array<std::string, 16> catalogs = [] {
        std::array<std::string, 16> out;
        for (int i = 1; i < 16; ++i) out[i] = Kinds()[i].catalog;
        return out;
    }();
    return catalogs[Index(id)];
}

ResType Station::GetResType(StationType typeId) {
    // Here an unknown value is answered with None instead of an exception. UnKnow and plain
    // Produce also give None, from their rows.
    if (!InTable(typeId)) return ResType::None;
    return Kinds()[Index(typeId)].resType;
}

StationType Station::GetTypeIdFromEditorTool(ToolType tool) {
    const int t = static_cast<int>(tool);
    // A tool outside this range skips the search and ends in the warning and UnKnow, as does a
    // tool inside it that has no row.
    if (t >= static_cast<int>(ToolType::CraneClockTower) &&
        t <= static_cast<int>(ToolType::StationSubtract)) {
        for (const KindRow& row : Kinds()) {
            if (row.tool == tool && row.type != StationType::UnKnow) return row.type;
        }
    }
    engine::Log::Warning("Wrong UI string : " + ToolTypeName(tool));
    return StationType::UnKnow;
}

StationType Station::_getTypeIdFromString(std::string_view str) {
    for (const KindRow& row : Kinds()) {
        // The null textId of row 0 has to be ruled out before the comparison, which would read
        // through it. UnKnow is therefore never a result; a text without a match throws.
        if (row.textId && str == row.textId) return row.type;
    }
    throw ArgumentOutOfRangeError("str", "no building kind has the text id '" + std::string(str) + "'");
}

std::array<bool, 6> Station::GetOccupyBlock(StationType id, int dir) {
    std::array<bool, 6> base{};
    // The mask for direction 0: a subtract shop takes sides 0 and 5, and the other kinds take
    // none. TurnMask then applies the direction.
    if (id == StationType::Subtract) base = {true, false, false, false, false, true};
    return AttachObject::TurnMask(base, dir);
}

// --- building ---

void Station::_clearModel() {
    if (!_object) return;
    // Must run while _object is still set, since the paint reaches the Factory view through it. It
    // also writes 0 to NumberPara1, so a group or other parameter of the old building is lost
    // here.
    SetPaintColor(0);
    engine::GameObject* model = _object.Get();
    ModelPool::Despawn(model);
    // Undoes the shrinking of Disappear. _spawnModel sets only position and angles, so a pooled
    // model left at scale zero could come back invisible.
    model->transform()->SetLocalScale(glm::vec3(1.f));
    _object.Reset();
}

void Station::_spawnModel() {
    // Reads TypeId for the model id, so callers set the kind first; an UnKnow kind would throw
    // here.
    engine::GameObject* model = ModelPool::Spawn("Main", GetPoolId(TypeId), _parentBlock->transform());
    model->transform()->SetLocalPosition(glm::vec3(0.f));
    model->transform()->SetLocalEulerAngles(glm::vec3(0.f));
    _object = model;
}

void Station::Add(StationType id) {
    const std::string& catalog = _getCatalogFromTypeId(id);  // raises before anything changes
    _clearModel();
    TypeId = id;
    Catalog = catalog;
    _spawnModel();
    if (id == StationType::ProduceA || id == StationType::ProduceB) {
        if (Manufacture* m = GetManufacture()) {
            // Both kinds use the same "manufacture" model, so the toy id is what tells them apart:
            // 0 for ProduceA, 1 for ProduceB. Plain Produce leaves the id as it is.
            m->_toyId = id == StationType::ProduceA ? 0 : 1;
            m->UpdateBlockType(m->_toyId);
        }
    }
}

void Station::AddWarehouse(int direction) {
    Add(StationType::Warehouse);
    Direction = direction;
    // A zero offset keeps the direction just assigned and only writes its angle to the new model,
    // whose angles were zeroed by the spawn.
    Rotate(0);
}

void Station::AddGate(int direction) {
    _clearModel();
    TypeId = StationType::Gate;
    Catalog = "Gate";
    _spawnModel();
    Direction = direction;
    Rotate(0);
    // OpenState is what ResetAutomatonState goes back to, while the call after it closes the model
    // itself. That call needs the kind, catalog and model in place, because it returns at once on
    // an empty station.
    OpenState = false;
    SetCurrentOpenState(false);
}

void Station::AddClockTower(int direction) {
    engine::Log::Info("AddClockTower");
    _clearModel();
    TypeId = StationType::ClockTower;
    Catalog = "ClockTower";
    _spawnModel();
    Direction = direction;
    Rotate(0);
    // Has to follow _clearModel, which sets this parameter to 0 when an old model was present.
    NumberPara1 = 5;
    OpenState = false;
}

void Station::AddPortal(int direction) {
    _clearModel();
    TypeId = StationType::Portal;
    Catalog = "Portal";
    _spawnModel();
    _object->transform()->SetLocalScale(glm::vec3(1.f));
    Direction = direction;
    Rotate(0);
}

void Station::Load(std::string_view id, std::string_view type) {
    const StationType kind = _getTypeIdFromString(id);  // raises before anything changes
    _clearModel();
    // The catalog text is kept as passed in, not taken from the kind table. IsWareHouse goes by
    // this text, unlike the other kind queries, which go by TypeId.
    Catalog = std::string(type);
    TypeId = kind;
    _spawnModel();
}

void Station::Remove() {
    // The marks, the lock and the toy id are taken off while the model is still attached, because
    // the views are found through it. Once it is back in the pool the model can serve another
    // block, which would otherwise inherit them.
    if (!IsEmpty()) {
        if (StationObject* view = GetStationView()) view->ToolUnMarkSolution();
        SetSelect(false);
        SetLock(false);
        Removable = true;
        _loadedFromMap = false;
        if (Manufacture* m = GetManufacture()) {
            m->_toyId = 0;
            m->UpdateBlockType(0);
        }
        if (PortalObject* portal = GetPortal()) portal->SetExclamationMarkVisible(false);
    }
    // Stands outside the check, so a model on a station that counts as empty for lack of a kind or
    // catalog still goes back to the pool.
    _clearModel();
    Catalog.reset();
    TypeId = StationType::UnKnow;
}

// Adds steps to Direction and turns the model to match: direction 4 with offset 3 gives 7 % 6 = 1.
// Without a model Direction stays unchanged too.
void Station::Rotate(int offset) {
    if (!_object) return;
    // Truncating remainder, as for villages.
    Direction = (Direction + offset) % 6;
    _object->transform()->SetLocalEulerAngles({0.f, 0.f, Utils::DirectionToDegree(Direction)});
}

void Station::SetDirection(int dir) {
    Direction = dir;
    Rotate(0);
}

void Station::SetFactoryGroup(int zeroBaseIndex) {
    if (zeroBaseIndex < 0 || zeroBaseIndex >= GroupCount) {
        throw ArgumentOutOfRangeError("zeroBaseIndex",
                                      "group " + std::to_string(zeroBaseIndex) + " is not in 0..4");
    }
    // The group and the paint colour share this one field, so its meaning depends on the kind of
    // building. The range check comes first, so a refused index such as 5 leaves the old value.
    NumberPara1 = zeroBaseIndex;
    if (Factory* f = GetFactory()) f->UpdateGroupColor(zeroBaseIndex);
}

void Station::SetPaintColor(int num) {
    if (num < 0 || num >= PaintColorCount) {
        throw ArgumentOutOfRangeError("num", "paint colour " + std::to_string(num) + " is not in 0..3");
    }
    NumberPara1 = num;
    // Buildings without a Factory view only store the number; _clearModel depends on this, as it
    // calls here for every kind.
    if (Factory* f = GetFactory()) f->SetPaintColor(num);
}

// --- open states and run state ---

void Station::EditorSetOpen(bool state) {
    // Kept as the state a reset returns to. For a clock tower only the doors are animated below
    // and CurrentOpenState stays, while a gate goes through SetCurrentOpenState and changes it as
    // well.
    OpenState = state;
    if (IsClockTower()) {
        if (ClockTower* doors = GetClockTower()) state ? doors->AnimateOpenDoor() : doors->AnimateCloseDoor();
    } else if (IsGate()) {
        SetCurrentOpenState(state);
    }
}

void Station::SetCurrentOpenState(bool state) {
    // An empty station keeps its old CurrentOpenState. For kinds other than gate and clock tower
    // the flag is stored and no model reacts.
    if (IsEmpty()) return;
    CurrentOpenState = state;
    if (IsClockTower()) {
        if (ClockTower* doors = GetClockTower()) doors->SetDoorOpenState(state);
    } else if (IsGate()) {
        // A gate's doors are driven by its Factory view, although IsFactory is false for a gate.
        if (Factory* gate = GetFactory()) state ? gate->GateOpen() : gate->GateClose();
    }
}

void Station::TriggerClockTower() {
    // Flipped first, so the code below animates towards the new state: a closed tower (false)
    // becomes true and its doors open.
    CurrentOpenState = !CurrentOpenState;
    if (!IsClockTower()) return;
    if (ClockTower* doors = GetClockTower()) {
        CurrentOpenState ? doors->AnimateOpenDoor() : doors->AnimateCloseDoor();
    }
}

void Station::ResetAutomatonState() {
    AnimTriggerByTrain = nullptr;
    TickCounter = 0;
    ServingTrain = nullptr;
    if (IsAssembly()) {
        if (AssemblyFactory* assembly = GetAssembly()) assembly->ResetAutomatonState();
    } else if (IsWareHouse()) {
        if (Warehouse* warehouse = GetWarehouse()) warehouse->ResetAutomatonState();
    }
    // Brings a gate or clock tower back to its set state after whatever the run did to it, such as
    // an odd number of TriggerClockTower calls.
    SetCurrentOpenState(OpenState);
}

void Station::OnTrainGoInPortal() {
    if (PortalObject* portal = GetPortal()) portal->OnTrainIn();
}

void Station::OnTrainGoOutPortal() {
    if (PortalObject* portal = GetPortal()) portal->OnTrainOut();
}

float Station::GetAniDelay() const {
    // UnKnow is value 0 and passes this check, so an empty station does not throw but gets
    // whatever ObjectModels gives for that kind.
    if (!InTable(TypeId)) throw std::out_of_range("building kind " + std::to_string(Index(TypeId)));
    return ObjectModels::AniDelay(TypeId);
}

int Station::GetAniTriggerGrid() const {
    if (!InTable(TypeId)) throw std::out_of_range("building kind " + std::to_string(Index(TypeId)));
    return ObjectModels::AniTriggerGrid(TypeId);
}

void Station::Disappear(float duration, float delay) {
    // Only the model shrinks; the slot keeps its kind and model until Remove or a new building
    // clears them.
    if (_object) ObjectModels::ShrinkAway(_object.Get(), duration, delay);
}

void Station::SetLock(bool state) {
    if (StationObject* view = GetStationView()) view->SetLock(state);
}

void Station::SetSelect(bool state) {
    // A producer's outline is on its shape models.
    if (Manufacture* m = GetManufacture()) {
        ObjectHighlightManager::SetInSelection(m->prismObject, state);
        ObjectHighlightManager::SetInSelection(m->pyramidObject, state);
        return;
    }
    if (StationObject* view = GetStationView()) view->SetSelect(state);
}

void Station::OnLayerObjectRemove() {
    // Takes off the marks only; the building stays in its slot.
    SetSelect(false);
    SetLock(false);
}

}  // namespace TamselPuzzle
