// One car of a train on the pooled scene object "TrainPart": its designed start (track, direction), its
// running state, its model ("TrainHead" or "TrainCabin") and the toy block it carries.
#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "world/hex/HexCoordinates.h"
#include "world/objects/ILayerObject.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class SolutionIcon;
class ToyPart;
class TrackObject;
class Train;
class TrainModelObject;

class TrainPart : public engine::Component, public ILayerObject {
  public:
    Train* MasterTrain = nullptr;
    HexMapTools::HexCoordinates StartCoords;
    TrackObject* StartTrack = nullptr;
    bool StartForward = true;
    TrackObject* CurrTrack = nullptr;
    bool CurrForward = true;
    TrackObject* TargetTrack = nullptr;
    bool TargetForward = true;
    bool IsEnteringPortal = false;
    engine::GameObject* HookTargetObject = nullptr;
    engine::GameObject* TailHookObject = nullptr;
    SolutionIcon* solutionIcon = nullptr;
    TrainModelObject* _trainModel = nullptr;
    engine::GameObject* _model = nullptr;
    std::string ModelPoolId;
    engine::GameObject* ToyObject = nullptr;

    bool IsHead() const;

    void SetModel(const std::string& poolId);
    void ShowModel();
    void HideModel();

    void SetStartOnTrack(TrackObject* track, bool forward);
    void SnapToStartTrackPath();
    void StartPlayAt(TrackObject* track);
    // Places the car on the piece; false (the car stays) without a piece. `pos` and `rot` get the pose.
    bool RunOnTrack(TrackObject* track, float progress, bool forward, glm::vec3& pos, glm::quat& rot);
    void RunOnTrack(TrackObject* track, float progress, bool forward) {
        glm::vec3 pos;
        glm::quat rot;
        RunOnTrack(track, progress, forward, pos, rot);
    }
    // Moves this car's front coupling onto the rear coupling of the car ahead. With both cars' world poses
    // at hand (as RunOnTrack gave them) they come from those poses and the models' fixed offsets.
    void CoupleTo(const TrainPart& ahead, const glm::vec3* aheadPos = nullptr,
                  const glm::quat* aheadRot = nullptr, const glm::vec3* pos = nullptr,
                  const glm::quat* rot = nullptr);

    void Reset();
    void ResetAnimation();
    void PlayShowAnimation();
    void PlayHideAnimation(float delay);

    // Toys: a carried block is a ToyPart of pool "Toy".
    bool HasToy() const { return ToyObject != nullptr; }
    ToyPart* GetToy() const;
    // The carried block goes back to its pool after its hide animation, and is forgotten at once.
    void DeleteCurrentToy();
    // A new block, a prism for 0 and a pyramid otherwise, in place of the carried one.
    void AddToyBlock(int toyId);
    void AddToyBlock(engine::GameObject* newToy);
    engine::GameObject* TakeToyBlock();
    void PolishToy();
    // Throws ArgumentOutOfRangeError for a colour outside 0..3.
    void PaintToyBlockNow(int colorCode);

    void Remove();

    // ILayerObject
    void SetLock(bool state) override;
    void SetSelect(bool state) override;
    void OnLayerObjectRemove() override;

    bool IsSelected() const { return _selected; }
    bool IsLocked() const { return _locked; }

    void Awake() override;
    void Update() override;

  private:
    void _placeAtStart();
    bool _selected = false;
    bool _locked = false;
};

}  // namespace TamselPuzzle
