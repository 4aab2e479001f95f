// The finished toy rising from an assembly building: the pooled object "ToyFinishEffect" of pool "Main".
//
// Its two tweens (a move and a scale of the effect) restart on every Play; when both have ended the effect
// goes back to its pool half a second later. The pooled effect keeps its blocks, so the next use rebuilds
// them only when its stack differs.
#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace TamselPuzzle {

class ToyStack;

// One tween of the effect: a relative move, or a scale from `from` to `to`.
struct ToyFinishTween {
    glm::vec3 from{1.f};
    glm::vec3 to{1.f};
    float duration = 1.f;
    engine::Ease ease = engine::Ease::OutQuad;
};

class ToyFinishEffect : public engine::Component {
  public:
    static constexpr const char* ObjectName = "ToyFinishEffect";
    static constexpr float ReturnDelay = 0.5f;

    ToyStack* stack = nullptr;
    ToyFinishTween moveAnimation{{0.f, 0.f, 0.f}, {0.f, 1.5f, 0.f}, 1.2f, engine::Ease::OutCubic};
    ToyFinishTween scaleAnimation{{0.6f, 0.6f, 0.6f}, {1.f, 1.f, 1.f}, 0.4f, engine::Ease::OutBack};

    // At pos (in pool "Main"'s group's frame), local scale 1, both tweens from their start.
    void Play(const glm::vec3& pos);
    // The end of the tweens: back to pool "Main" ReturnDelay seconds later.
    void OnAnimationFinished();

  private:
    engine::Routine _returnLater();
    void _tweenEnded();
    int _pendingTweens = 0;
};

}  // namespace TamselPuzzle
