// A train: a head followed by cabins, each a pooled TrainPart standing on a piece of track.
// Kept in Land::TrainList; it owns its parts, which go back to pool "Main" when removed.
#pragma once

#include <string>
#include <vector>

#include "world/hex/HexCoordinates.h"
#include "world/objects/IMapNode.h"
#include "world/objects/ISolutionObject.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class TrackObject;
class TrainPart;

class Train : public IMapNode, public ISolutionObject {
  public:
    static constexpr float GridSpeed = 0.5f;

    Train();
    // A train with its head on the track.
    Train(TrackObject* track, bool forward);
    ~Train();
    Train(const Train&) = delete;
    Train& operator=(const Train&) = delete;

    std::vector<TrainPart*> Parts;
    bool CanGoNextRoute = false;
    float _traveled = 0.f;
    bool _loadedFromMap = false;
    bool _isInSolution = false;

    void AddPart(const std::string& poolId, TrackObject* onTrack, bool forward);
    void Remove();
    // Throws std::out_of_range for an index outside the parts.
    void RemovePart(int idx);
    void ReducePartsTo(int toNum);
    void ChangePartNumberWithTracks(int toNum, const std::vector<TrackObject*>& tracks, int chainStartPort);
    void FlipDirection();

    TrainPart* GetPartAt(const HexMapTools::HexCoordinates& coords) const;
    int GetPartIndex(const TrainPart* part) const;
    TrainPart* Head() const { return Parts.empty() ? nullptr : Parts.front(); }

    float GetCurrentProgress() const;
    bool FinishedTrack() const;
    void FinishTick() { _traveled += GridSpeed; }

    // Toys by part index (throw std::out_of_range for an index outside the parts).
    void AddToyBlock(int cabinIndex, int toyId);
    void AddToyBlock(int cabinIndex, engine::GameObject* toyObject);
    void PolishToyAt(int partIndex);
    engine::GameObject* TakeToyBlockAt(int cabinIndex);
    void CleanCabinToys();

    void ResetAnimation();
    void OnAutoStop() { ResetAnimation(); }
    void OnAutoPaused() { ResetAnimation(); }
    void PlayEnterPortalAnimation();
    void ResetAutomatonState();

    // Throws std::out_of_range for a play mode outside Editor, Level and Free.
    bool CanModify() const;

    // IMapNode
    bool IsLoadedFromMap() const override { return _loadedFromMap; }
    bool SetLoadedFromMap(bool state) override { return _loadedFromMap = state; }
    void OnRemoveFromMap() override { _loadedFromMap = false; }

    // ISolutionObject
    bool IsInSolution() const override { return _isInSolution; }
    void SetInSolution(bool state) override { _isInSolution = state; }
    void ToolMarkSolution() override;
    void ToolUnMarkSolution() override;
    void UpdateSolutionIcon() override;
    void CleanSolutionWhenRemove() override;

    bool HasPartOnSolutionTrack() const;

  private:
    TrainPart* _part(int idx) const;
};

}  // namespace TamselPuzzle
