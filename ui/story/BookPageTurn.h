// Turns a 3D book page about the spine as its animator plays "OnRight" (lie on the right at once),
// "TurnLeft" or "TurnRight" (turn over in kTurnSeconds).
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace TamselPuzzle {

class BookPageTurn : public engine::Component {
  public:
    static constexpr float kTurnSeconds = 0.7f;
    static constexpr float kLeft = 180.f;  // degrees about the spine: 0 right of it, 180 left

    // Time of the last turn's start, read by the book to fade its printed page in.
    static inline float lastTurnStart = -100.f;

    float angle = 0.f;
    bool turning() const { return _elapsed < kTurnSeconds; }

    // Follows the animator's plays from now on (bound as the page is built, so a page still inactive
    // hears its turn too).
    void Follow(engine::Animator* animator);
    void OnDestroy() override;
    void Update() override;
    // Sets the angle and the page's turn about the spine.
    void SetAngle(float degrees);

  private:
    engine::Animator* _animator = nullptr;
    int _listener = 0;
    float _from = 0.f, _to = 0.f;
    float _elapsed = kTurnSeconds;
};

}  // namespace TamselPuzzle
