// The finished toy rising from an assembly building.
#include "world/views/ToyFinishEffect.h"

#include "engine/core/GameObject.h"
#include "engine/scene3d/Pools.h"
#include "world/objects/ModelPool.h"

namespace TamselPuzzle {

void ToyFinishEffect::Play(const glm::vec3& pos) {
    engine::Transform* t = transform();
    // The pool's group holds only idle models (it is inactive), so the effect stands at the scene root
    // where pos lies in the group's frame.
    t->SetParent(nullptr, false);
    t->SetPosition(engine::Pools::Get("Main").group()->TransformPoint(pos));
    t->SetLocalScale(glm::vec3(1.f));
    const glm::vec3 start = t->localPosition();
    StopAllRoutines();
    engine::Tween::KillTarget(t);
    engine::Tween::KillTarget(this);
    _pendingTweens = 2;
    engine::Tween::LocalMove(t, start + moveAnimation.to, moveAnimation.duration)
        .SetEase(moveAnimation.ease)
        .SetTarget(this)
        .OnComplete([this] { _tweenEnded(); });
    t->SetLocalScale(scaleAnimation.from);
    engine::Tween::Scale(t, scaleAnimation.to, scaleAnimation.duration)
        .SetEase(scaleAnimation.ease)
        .SetTarget(this)
        .OnComplete([this] { _tweenEnded(); });
}

void ToyFinishEffect::_tweenEnded() {
    if (--_pendingTweens == 0) OnAnimationFinished();
}

void ToyFinishEffect::OnAnimationFinished() {
    if (gameObject()->activeInHierarchy()) StartRoutine(_returnLater());
}

engine::Routine ToyFinishEffect::_returnLater() {
    co_await engine::Seconds(ReturnDelay);
    ModelPool::Despawn(gameObject());
}

}  // namespace TamselPuzzle
