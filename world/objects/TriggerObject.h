// A trigger on a track piece: when a train's head passes it, the turn blocks of its group turn.
//
// Its model is picked by the piece's shape, its sense and its turn step (1..3) from the pool "Trigger"
// and placed by the placeholder child of modelRoot named by the model code.
#pragma once

#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "world/objects/ILayerObject.h"
#include "world/objects/IMapNode.h"
#include "world/objects/ISolutionObject.h"
#include "world/objects/TrackType.h"

namespace TamselPuzzle {

class LandBlock;
class SolutionIcon;
class TrackObject;
class Train;

class TriggerObject : public engine::Component, public IMapNode, public ILayerObject, public ISolutionObject {
  public:
    engine::GameObject* modelRoot = nullptr;
    engine::GameObject* gameHighlightObject = nullptr;
    bool Forward = true;
    LandBlock* ParentBlock = nullptr;
    int LogicGroup = 1;
    int TurnStep = 2;
    TrackType _trackType = TrackType::Straight;
    Train* ServingTrain = nullptr;
    engine::GameObject* _triggerModelObject = nullptr;
    glm::vec3 _modelRootRotateCorrection{-270.f, -180.f, 0.f};
    bool _loadedFromMap = false;
    bool _isInSolution = false;
    SolutionIcon* solutionIcon = nullptr;

    // Model code ("trigger_conner_r2") to model name in pool "Trigger".
    static const std::map<std::string, std::string> CodeName2PoolName;
    static constexpr glm::vec3 Rotate1{-90.f, 0.f, 0.f};
    static constexpr glm::vec3 Rotate2{-270.f, -180.f, 0.f};
    static constexpr const char* PaintColor = "_PaintColor";

    static TriggerObject* Create(LandBlock* block, int step, bool forward);
    // The code of the model for a shape, sense and step; the step is not checked here.
    static std::string ModelCode(TrackType type, bool forward, int step);

    void AttachToTrack(TrackObject* track);
    void TempDetach();
    void UpdateModel();
    void UpdateOnTrackChanged(TrackType type, bool flipDirection);
    void ChangeAngle(int turnAngle);
    // Group 1..5; out of range throws ArgumentOutOfRangeError.
    void SetGroup(int index);
    void ResetAutomatonState() { ServingTrain = nullptr; }
    void Remove();
    bool CanModify() const;

    // IMapNode
    bool IsLoadedFromMap() const override { return _loadedFromMap; }
    bool SetLoadedFromMap(bool state) override { return _loadedFromMap = state; }
    void OnRemoveFromMap() override { _loadedFromMap = false; }
    // ILayerObject
    void SetLock(bool state) override;
    void SetSelect(bool state) override;
    void OnLayerObjectRemove() override;
    // ISolutionObject
    bool IsInSolution() const override { return _isInSolution; }
    void SetInSolution(bool state) override { _isInSolution = state; }
    void ToolMarkSolution() override;
    void ToolUnMarkSolution() override;
    void UpdateSolutionIcon() override;
    void CleanSolutionWhenRemove() override;

    void Start() override;

  private:
    void UpdatePaintColor();
    bool _locked = false;
    bool _selected = false;
};

}  // namespace TamselPuzzle
