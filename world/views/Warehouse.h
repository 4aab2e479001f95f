// The warehouse's view: one stored block hooked under its balloon, and the "isWorking" animation.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class Warehouse : public engine::Component {
  public:
    static constexpr float ToyHookTime = 0.f;
    static int IsWorking();  // the hash of "isWorking"

    engine::Transform* toyRoot = nullptr;  // the balloon's hook point
    engine::GameObject* _toyObject = nullptr;
    engine::Animator* animator = nullptr;
    bool _toyHooked = false;
    float _hookTime = 0.f;

    bool HasToy() const { return _toyObject != nullptr; }
    // Stores the block; it is hooked to the balloon from the next frame.
    void AddToy(engine::GameObject* toyObject);
    // The stored block (forgotten here), or none when there is none.
    engine::GameObject* TakeToy();
    void PlayBalloonAnimation(float delay);
    void ResetAutomatonState();
    // A stored block goes back to pool "Toy".
    void CleanToy();

    void Start() override;
    void Update() override;

  private:
    void _ensureStarted();
    void _setWorking(bool state);
    engine::Routine _balloonLater(float delay);
    bool _started = false;
};

}  // namespace TamselPuzzle
