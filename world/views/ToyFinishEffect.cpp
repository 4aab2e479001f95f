// The finished toy rising from an assembly building.
#include "world/views/ToyFinishEffect.h"

#include "engine/core/GameObject.h"
#include "world/objects/ModelPool.h"

namespace TamselPuzzle {

void ToyFinishEffect::Play(const glm::vec3& pos) {
    engine::Transform* t = transform();
    t->SetParent(ModelPool::Group("Main"), false);
    t->SetLocalPosition(pos);
    t->SetLocalScale(glm::vec3(1.f));
    StopAllRoutines();
    engine::Tween::KillTarget(t);
    engine::Tween::KillTarget(this);
    _pendingTweens = 2;
    engine::Tween::LocalMove(t, pos + moveAnimation.to, moveAnimation.duration)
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
    ModelPool::Despawn("Main", gameObject());
}

}  // namespace TamselPuzzle
