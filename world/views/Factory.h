// The view of gates, portals and the seven shops: the open flag, the work animation and the paint parts.
//
// The animator is taken from animationObject the first time the view needs it; a model without one logs
// "animationObject is null" once and ignores every animation call.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace TamselPuzzle {

class Factory : public engine::Component {
  public:
    static constexpr const char* UsePaintTexture = "_UsePaintTexture";
    static constexpr const char* PaintColor = "_PaintColor";

    std::vector<engine::GameObject*> paintObject;  // parts that show a group or paint colour
    engine::GameObject* animationObject = nullptr;
    engine::Animator* _animator = nullptr;

    void GateOpen();
    void GateClose();
    // Fires "act" after delay seconds of game time; none or negative: on the next frame.
    void PlayWorkAnimation(float delay);
    // The paint parts take groupColorList[num].
    void UpdateGroupColor(int num);
    // 0..3: paintColorList[num]; above 3: the parts show their paint texture instead.
    void SetPaintColor(int num);

    void Start() override;

  private:
    engine::Animator* _getAnimator();
    engine::Routine _workLater(float delay);
    bool _resolved = false;
};

}  // namespace TamselPuzzle
