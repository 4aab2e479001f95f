// The component on each car model: coupling points, coupling rope, run and show/hide animations, lock look.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
class Material;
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
    std::vector<std::shared_ptr<engine::Material>> _matList;
    engine::GameObject* stretchStart = nullptr;
    engine::GameObject* stretchEnd = nullptr;
    // Clip player with "train_show", "train_hide", "train_idle"; state animator with the flag "isRunning".
    engine::Animator* anim = nullptr;
    engine::Animator* animator = nullptr;

    void PlayRunAnimation();
    void StopRunAnimation();
    void PlayShowAnimation();
    void PlayHideAnimation();
    void ResetAnimation();
    void SetLock(bool state);
    bool IsClipPlaying() const;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace TamselPuzzle
