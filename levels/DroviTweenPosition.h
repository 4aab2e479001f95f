// A graph action that moves its agent to (or by) a vector with a position tween.
//
//   DroviTweenPosition a;  a.agent = obj;  a.vector = {0, 2, 0};  a.relative = true;
//   a.OnEnter();                              // may finish at once
//   while (!a.Finished()) a.OnUpdate(dt);     // once a frame, with the frame's time
//   a.OnExit();                               // stopping: kills the move when the action waited for it
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/Ease.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class DroviTweenPosition {
  public:
    engine::GameObject* agent = nullptr;
    glm::vec3 vector{0.f};  // target, or offset when relative
    float delay = 0.f;
    float duration = 0.5f;  // seconds, or a speed with SetSpeedBased
    engine::Ease easeType = engine::Ease::Linear;
    bool relative = false;
    bool useSnapping = false;
    bool waitActionFinish = true;
    bool SetSpeedBased = false;
    std::string id;  // the running tween's id

    void OnEnter();
    void OnUpdate(float deltaTime);
    void OnExit();
    bool Finished() const { return finished_; }

    // "Tween {agent} Position {By|To} {vector}", the action's label in a graph.
    std::string Label() const;

  private:
    bool _nearTarget() const;

    bool finished_ = false;
    float elapsed_ = 0.f;
};

}  // namespace TamselPuzzle
