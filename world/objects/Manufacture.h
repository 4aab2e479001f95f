// The producer's view: a prism or a pyramid model (toy id 0 or 1), each with its own animator.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class Manufacture : public engine::Component {
  public:
    static constexpr const char* AnimatorTriggerStringAct = "act";
    static int AnimatorTriggerIntAct();

    engine::GameObject* pyramidObject = nullptr;
    engine::GameObject* prismObject = nullptr;
    int _toyId = 0;  // 0 prism, 1 pyramid; the shape of the blocks it loads

    // Shows the pyramid model when _toyId is not 0, else the prism model.
    void UpdateModel();
    // Shows the shape of _toyId (set by the caller first; type is not read) and fires "act".
    void UpdateBlockType(int type);
    // Fires "act" after delay seconds of game time, at once for a delay of 0 or less.
    void PlayWorkAnimation(float delay);

    // The animator of the shape shown, or none.
    engine::Animator* GetAnimator() const;

    void Start() override;

  private:
    void _ensureStarted();
    static engine::Routine _actLater(engine::Ref<engine::Animator> animator, float delay);
    bool _started = false;
};

}  // namespace TamselPuzzle
