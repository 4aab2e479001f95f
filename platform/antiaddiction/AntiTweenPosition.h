// A tween of its object's position: local, or world with `worldSpace`. On a UI element the local
// position is its anchored position (x, y).
#pragma once

#include <glm/vec3.hpp>

#include "platform/antiaddiction/AntiTweener.h"

namespace OrvelGame::AntiAddiction {

class AntiTweenPosition : public AntiTweener {
  public:
    glm::vec3 from{0.f};
    glm::vec3 to{0.f};
    bool worldSpace = false;

    static AntiTweenPosition* Begin(engine::GameObject* go, float duration, glm::vec3 pos);
    static AntiTweenPosition* Begin(engine::GameObject* go, float duration, glm::vec3 pos, bool worldSpace);

    glm::vec3 value() const;
    void SetValue(glm::vec3 p);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

  protected:
    void OnUpdate(float factor, bool isFinished) override;

  private:
    static AntiTweenPosition* _begin(AntiTweenPosition* tween, float duration, glm::vec3 pos);
};

}  // namespace OrvelGame::AntiAddiction
