// The one map of the game scene: the blocks by cell, the registries of tracks, triggers, trains, buildings
// and turn blocks, the placement rules, the edit operations that keep them in step, and the map's lifecycle
// (initial field, reset, restore after a run, whole-map animations).
//
// Registries whose order the game observes are OrderedDictionary; Blocks enumerates in first-insertion
// order (the initial rings outward, then later additions).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/OrderedDictionary.h"
#include "world/LandFaces.h"
#include "world/hex/HexCalculator.h"
#include "world/hex/HexContainer.h"
#include "world/hex/HexCoordinates.h"
#include "world/hex/HexGrid.h"
#include "world/objects/ResType.h"
#include "world/objects/StationType.h"
#include "world/objects/TrackSide.h"
#include "world/objects/TrackType.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class LandBlock;
class Station;
class TrackObject;
class TriggerObject;
class Train;

class Land : public engine::Component {
  public:
    using Coords = HexMapTools::HexCoordinates;
    using BlockMap = engine::OrderedDictionary<Coords, LandBlock*>;

    static inline Land* Inst = nullptr;

    static constexpr int FillRange = 20;
    static constexpr float BlockAppearDuration = 1.0f;
    static constexpr float BlockAppearMaxRandom = 0.3f;
    static const std::array<std::string, 13> StationIdList;

    std::shared_ptr<HexMapTools::HexCalculator> HexCalculator;
    HexMapTools::HexGrid* _hexGrid = nullptr;
    HexMapTools::HexContainer<LandBlock> Blocks{nullptr, true, false};
    static inline BlockMap RotatableBlocks;
    static inline BlockMap StationBlocks;
    engine::OrderedDictionary<Coords, bool> TracksFlag;
    std::vector<std::unique_ptr<Train>> TrainList;
    engine::OrderedDictionary<Coords, TriggerObject*> Triggers;
    // Leaves out the sides that neighbouring columns hide.
    LandFaces Faces;

    Land();
    ~Land() override;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Lookups
    LandBlock* GetBlock(const Coords& coords) const;
    TrackObject* GetTrackAt(const Coords& coords) const;
    // Throws std::out_of_range when the cell holds no trigger (callers ask HasTrigger first).
    TriggerObject* GetTrigger(const Coords& coords) const;
    bool HasTrigger(const LandBlock* block) const;
    bool IsRotatable(const LandBlock* block) const;
    Train* GetTrainAt(const Coords& coords) const;
    bool HasTrain(const LandBlock* block) const;

    // Blocks
    LandBlock* AddNewBlock(const Coords& coords, bool setEarth);

    // Placement rules
    bool CanBuildTrackOnLandblock(const LandBlock* block) const;
    bool CanBuildTrackOnLandObject(const engine::GameObject* sceneObject) const;
    static bool CanBuildTrackWithoutBlock();
    static bool CanBuildTrackOneInvisible();
    LandBlock* GetOccupyByBlock(const LandBlock* block) const;
    bool IsBlockEmpty(const LandBlock* block) const;
    bool IsOnOtherSideOfSubtractShop(const Coords& coords) const;
    Station* GetSubtractShopSideTrackUsing(const Coords& coords) const;
    // Throws std::invalid_argument when the block holds no building.
    Coords GetSubtractFarCoords(const LandBlock* block) const;
    LandBlock* GetSubtractShop(const LandBlock* block) const;

    // Track connections
    bool IsTrackConnectedAt(const Coords& centerCoords, TrackSide side) const;
    bool IsTrackConnectedAtStart(const TrackObject* track) const;
    bool IsTrackConnectedAtEnd(const TrackObject* track) const;
    bool IsTrackSingleConnected(const LandBlock* block) const;
    int GetConnectedPort(const LandBlock* block) const;
    int GetNotConnectedPort(const LandBlock* block) const;
    bool Is2TracksConnected(const TrackObject* track1, const TrackObject* track2) const;
    bool Is2TracksConnected(const LandBlock* block1, const LandBlock* block2) const;
    bool Is2TracksConnected(const Coords& c1, const Coords& c2) const;
    bool IsTrackConnectTo(const LandBlock* fromBlock, const LandBlock* toBlock) const;

    // Buildings. Each answers false when nothing was built (resource limit, wrong track, occupied cell).
    bool AddStation(LandBlock* landBlock, StationType stationId, int direction, bool buildRoute,
                    bool summary);
    bool BuildPortal(LandBlock* landBlock, int direction, int group, bool summary);
    bool BuildGate(LandBlock* landBlock, int direction, bool summary);
    bool BuildClockTower(LandBlock* landBlock, int direction, bool summary);
    bool BuildWarehouse(LandBlock* landBlock, int direction, bool summary);
    void RemoveStation(LandBlock* landBlock, bool summary);
    int GetGroupPortalCount(int groupNum) const;
    LandBlock* GetPairPortalBlock(const LandBlock* block) const;
    void CheckPortalPairNumber();

    // Tracks
    TrackObject* OverwriteTrack(LandBlock* block, TrackType id, bool summary,
                                bool stopOnTrackLoadedFromLevel);
    TrackObject* ChangeTrack(LandBlock* landBlock, TrackType trackType, bool stopOnTrackLoadedFromLevel);
    void RemoveEmptyTrack(LandBlock* block, bool summary);
    void ForceRemoveTrackAndTrigger(LandBlock* block, bool summary);
    void UpdateAllTrackSolutionIcons();
    void FixConnectedTrackHeight(LandBlock* landBlock);

    // Triggers. AddTrigger throws std::invalid_argument when the cell holds one already or has no track.
    TriggerObject* AddTrigger(LandBlock* block, int step, bool summary, bool forward);
    void RemoveTrigger(LandBlock* landBlock, bool summary = false);

    // Turn blocks
    void SetBlockRotatable(LandBlock* landBlock, int groupIndex, bool summary);
    void SetBlockNotRotatable(LandBlock* landBlock, bool summary);

    // Trains
    Train* AddTrain(TrackObject* onTrack, bool forward, bool summary);
    void RemoveTrain(Train* train, bool summary);
    void RemoveTrainOnBlock(LandBlock* landBlock, bool summary);

    // Resource refresh
    static void SummaryAll();
    static void SummaryStations(bool updateLevel);
    static void SummaryRotatableBlocks(bool updateLevel);
    static void SummaryTrain(bool updateLevel);
    static void SummaryTrigger(bool updateLevel);

    // Lifecycle
    void InitLandBlocks(bool startSmall);
    void Reset();
    void ResetToDesignState();
    void ResetAllTrainToDesignState();
    void UpdateState();
    void OptimizeBlocks();
    float RaiseAppearAll();
    float RaiseAppearCenter();
    float MakeAllObjectDisappear();

  private:
    enum class Crane { Portal = 0, Gate = 1, ClockTower = 2, Warehouse = 3 };
    bool _buildCrane(LandBlock* landBlock, Crane kind, int direction, int group, bool summary);
    void _fixTrackHeight(const Coords& coords, int connectPort, int connectLevel);
    // The resource check of the building operations: false (and the limit log line) when refused.
    static bool _resourceAllows(ResType kind);
    void _newBlockContainer();
};

}  // namespace TamselPuzzle
