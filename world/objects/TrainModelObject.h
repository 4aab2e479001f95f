// The component on each car model: coupling points, coupling rope, run and show/hide animations, lock look.
//
// The clip player ("train_show", "train_hide", "train_idle") and the "isRunning" flag are kept here as
// state until the engine's animator drives them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "world/objects/SavedMaterial.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace TamselPuzzle {

class TrainModelObject : public engine::Component {
  public:
    static constexpr float RopeHideDistance = 0.24f;
    static constexpr float RopeUnitLength = 0.06f;

    engine::GameObject* hookTargetObject = nullptr;
    engine::GameObject* tailHookObject = nullptr;
    engine::GameObject* otherKnot = nullptr;
    std::vector<engine::MeshRenderer*> modelList;
    std::vector<SavedMaterial> _matList;
    engine::GameObject* stretchStart = nullptr;
    engine::GameObject* stretchEnd = nullptr;
    engine::GameObject* highlightObject = nullptr;

    // Clip player and animator state.
    bool hasClipPlayer = true;
    std::string playingClip;
    bool clipPlaying = false;
    bool isRunning = false;

    void PlayRunAnimation() { isRunning = true; }
    void StopRunAnimation() { isRunning = false; }
    void PlayShowAnimation() { _play("train_show"); }
    void PlayHideAnimation() { _play("train_hide"); }
    void ResetAnimation();
    void SetLock(bool state);
    bool IsClipPlaying() const { return clipPlaying; }

    void Awake() override;
    void LateUpdate() override;

  private:
    void _play(const char* clip);
    bool _matTaken = false;
};

}  // namespace TamselPuzzle
