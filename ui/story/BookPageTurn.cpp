/*
 * Turns animator plays into page angles: the listener set by Follow notes the start and target
 * angles and zeroes the clock, and Update eases between them until kTurnSeconds is reached.
 */
#include "ui/story/BookPageTurn.h"

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace TamselPuzzle {

void BookPageTurn::Follow(engine::Animator* animator) {
    _animator = animator;
    if (!_animator) return;
    _listener = _animator->AddListener([this](const engine::AnimatorCall& call) {
        if (call.kind != engine::AnimatorCallKind::Play) return;
        if (call.name == "OnRight") {
            _elapsed = kTurnSeconds;
            SetAngle(0.f);
            return;
        }
        if (call.name != "TurnLeft" && call.name != "TurnRight") return;
        // Starting from the present angle keeps a page caught in mid-turn from jumping.
        _from = angle;
        _to = call.name == "TurnLeft" ? kLeft : 0.f;
        _elapsed = 0.f;
        lastTurnStart = engine::Time::time;
    });
}

void BookPageTurn::OnDestroy() {
    if (_animator && _listener) _animator->RemoveListener(_listener);
}

void BookPageTurn::Update() {
    if (!turning()) return;
    _elapsed += engine::Time::deltaTime;
    const float t = glm::clamp(_elapsed / kTurnSeconds, 0.f, 1.f);
    // Smoothstep easing: a quarter of the time gives 0.156, so a turn from 0 to 180 stands at
    // about 28 degrees.
    SetAngle(glm::mix(_from, _to, t * t * (3.f - 2.f * t)));
}

void BookPageTurn::SetAngle(float degrees) {
    angle = degrees;
    transform()->SetLocalEulerAngles({0.f, 0.f, degrees});
}

}  // namespace TamselPuzzle
