// A block's building slot: nothing or one building, with its kind, facing, open states and one parameter.
//
// A station is empty when it has no model, its TypeId is UnKnow or it has no Catalog; every kind query is
// false then. The kind tables (model id, catalog, resource kind, editor tool, stored text id) live here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "world/hex/HexCoordinates.h"
#include "world/objects/ILayerObject.h"
#include "world/objects/IMapNode.h"
#include "world/objects/ResType.h"
#include "world/objects/StationType.h"
#include "world/objects/ToolType.h"

namespace TamselPuzzle {

class AssemblyFactory;
class ClockTower;
class Factory;
class LandBlock;
class Manufacture;
class PortalObject;
class StationObject;
class Train;
class Warehouse;

class Station : public IMapNode, public ILayerObject {
  public:
    explicit Station(LandBlock* parent);

    bool Removable = true;
    bool _loadedFromMap = false;
    int Direction = 0;
    LandBlock* _parentBlock;
    engine::Ref<engine::GameObject> _object;
    Train* AnimTriggerByTrain = nullptr;
    Train* ServingTrain = nullptr;
    int TickCounter = 0;
    bool OpenState = true;
    bool CurrentOpenState = false;
    int NumberPara1 = 0;
    StationType TypeId = StationType::UnKnow;
    std::optional<std::string> Catalog;

    // The second input cell of a subtract shop, by its Direction.
    static const std::array<HexMapTools::HexCoordinates, 6> SubtractShopCoordsList;

    bool IsEmpty() const;
    bool CanModify() const;

    // The building's model; the views on it, none without a model or a view of that kind.
    engine::GameObject* GetStationObject() const { return _object.Get(); }
    StationObject* GetStationView() const;
    Factory* GetFactory() const;
    PortalObject* GetPortal() const;
    Manufacture* GetManufacture() const;
    AssemblyFactory* GetAssembly() const;
    Warehouse* GetWarehouse() const;
    ClockTower* GetClockTower() const;

    bool IsGate() const { return _is(StationType::Gate); }
    bool IsPortal() const { return _is(StationType::Portal); }
    bool IsWareHouse() const { return !IsEmpty() && *Catalog == "Warehouse"; }
    bool IsClockTower() const { return _is(StationType::ClockTower); }
    bool IsScale() const { return _is(StationType::Scale); }
    bool IsSquash() const { return _is(StationType::Squash); }
    bool IsPull() const { return _is(StationType::Pull); }
    bool IsPolish() const { return _is(StationType::Polish); }
    bool IsCut() const { return _is(StationType::Cut); }
    bool IsPaint() const { return _is(StationType::Paint); }
    bool IsSubtract() const { return _is(StationType::Subtract); }
    bool IsAssembly() const { return _is(StationType::Assembly); }
    bool IsManufacture() const;
    bool IsFactory() const;

    void Add(StationType id);
    void AddGate(int direction);
    void AddPortal(int direction);
    void AddWarehouse(int direction);
    void AddClockTower(int direction);
    // Map reader: id is the stored text id ("factory3", "manufacture_a", ...), type the stored catalog.
    void Load(std::string_view id, std::string_view type);
    void Remove();

    void Rotate(int offset);
    void SetDirection(int dir);

    // Gates and portals: group 0..4; paint shop: colour 0..3. Out of range throws ArgumentOutOfRangeError.
    void SetFactoryGroup(int zeroBaseIndex);
    void SetPaintColor(int num);
    void EditorSetOpen(bool state);

    void SetCurrentOpenState(bool state);
    void TriggerClockTower();
    void ResetAutomatonState();
    bool IsServingTrain(const Train* train) const { return ServingTrain != nullptr && ServingTrain == train; }
    bool HasServingTrain() const { return ServingTrain != nullptr; }
    void SetNoServingTrain() { ServingTrain = nullptr; }
    void OnTrainGoInPortal();
    void OnTrainGoOutPortal();

    float GetAniDelay() const;
    int GetAniTriggerGrid() const;

    void Disappear(float duration, float delay);

    static const std::string& GetPoolId(StationType type);
    static ResType GetResType(StationType typeId);
    static StationType GetTypeIdFromEditorTool(ToolType tool);
    static std::array<bool, 6> GetOccupyBlock(StationType id, int dir);
    static const std::string& _getCatalogFromTypeId(StationType id);
    static StationType _getTypeIdFromString(std::string_view str);

    // IMapNode
    bool IsLoadedFromMap() const override { return _loadedFromMap; }
    bool SetLoadedFromMap(bool state) override { return _loadedFromMap = state; }
    void OnRemoveFromMap() override { _loadedFromMap = false; }
    // ILayerObject
    void SetLock(bool state) override;
    void SetSelect(bool state) override;
    void OnLayerObjectRemove() override;

  private:
    bool _is(StationType t) const { return !IsEmpty() && TypeId == t; }
    void _clearModel();
    void _spawnModel();
    template <typename View>
    View* _view() const;
};

}  // namespace TamselPuzzle
