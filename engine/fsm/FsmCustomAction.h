// A graph action of a kind registered with FsmActions: started on entry, updated every frame until it
// finishes, stopped when its state is left first. The runner makes a fresh one each time its state runs it.
//
//   class Blink : public FsmCustomAction {
//     public:
//       void OnEnter() override { left_ = 1.f; }
//       void OnUpdate(float dt) override { left_ -= dt; }
//       void OnExit() override {}                           // cut short: undo what would linger
//       bool Finished() const override { return left_ <= 0.f; }
//     private:
//       float left_ = 0.f;
//   };
#pragma once

namespace engine {

class FsmCustomAction {
  public:
    virtual ~FsmCustomAction() = default;

    // Starts the action; it may be finished at once, and then nothing else is called.
    virtual void OnEnter() = 0;
    // Once a frame from the frame after OnEnter, with the frame's scaled time, until Finished.
    virtual void OnUpdate(float deltaTime) = 0;
    // Called only when the action is stopped before it finished (its state left, the graph replaced
    // or the runner destroyed).
    virtual void OnExit() = 0;
    virtual bool Finished() const = 0;

  protected:
    FsmCustomAction() = default;
    FsmCustomAction(const FsmCustomAction&) = default;
    FsmCustomAction& operator=(const FsmCustomAction&) = default;
};

}  // namespace engine
