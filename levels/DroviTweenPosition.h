// A graph action that moves its agent to (or by) a vector with a position tween.
//
//   DroviTweenPosition a;  a.agent = obj;  a.vector = {0, 2, 0};  a.relative = true;
//   a.OnEnter();                              // may finish at once
//   while (!a.Finished()) a.OnUpdate(dt);     // once a frame, with the frame's time
//   a.OnExit();                               // stopping: kills the move when the action waited for it
//
// In a graph (after DroviTweenPosition::RegisterAction()), acting on the graph's object or an "agent" path:
//   { "action": "DroviTweenPosition", "params": { "vector": [ 0, 2, 0 ], "duration": 0.5, "delay": 0,
//     "easeType": "OutBack", "relative": true, "useSnapping": false, "waitActionFinish": true,
//     "SetSpeedBased": false } }                  every parameter optional; defaults as below
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/Ease.h"
#include "engine/fsm/FsmCustomAction.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class DroviTweenPosition : public engine::FsmCustomAction {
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

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;
    bool Finished() const override { return finished_; }

    // Makes "DroviTweenPosition" an action kind of the graphs; call before loading graphs that use it.
    static void RegisterAction();

    // "Tween {agent} Position {By|To} {vector}", the action's label in a graph.
    std::string Label() const;

  private:
    bool _nearTarget() const;

    bool finished_ = false;
    float elapsed_ = 0.f;
};

}  // namespace TamselPuzzle
