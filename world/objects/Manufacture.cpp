// The producer's view.
#include "world/objects/Manufacture.h"

#include "world/views/StationObject.h"

namespace TamselPuzzle {

// Shows one of two models by _toyId and fires the "act" trigger on the animator of the one shown.
// Start and UpdateBlockType share a set-up that runs once, whichever comes first.
int Manufacture::AnimatorTriggerIntAct() {
    static const int id = engine::Animator::StringToHash(AnimatorTriggerStringAct);
    return id;
}

engine::Animator* Manufacture::GetAnimator() const {
    engine::GameObject* shown = _toyId != 0 ? pyramidObject : prismObject;
    return shown ? shown->GetComponent<engine::Animator>() : nullptr;
}

void Manufacture::_ensureStarted() {
    // Set before the work, so the appear punch plays once.
    if (_started) return;
    _started = true;
    UpdateModel();
    StationObject::PlayAppearPunch(transform());
    if (engine::Animator* a = GetAnimator()) a->ResetTrigger(AnimatorTriggerIntAct());
}

void Manufacture::Start() {
    _ensureStarted();
}

void Manufacture::UpdateModel() {
    if (pyramidObject) pyramidObject->SetActive(_toyId != 0);
    if (prismObject) prismObject->SetActive(_toyId == 0);
}

// The shape comes from _toyId, which every caller sets first; `type` is kept for the callers' signature.
void Manufacture::UpdateBlockType(int /*type*/) {
    // Must precede SetTrigger, because the first set-up resets that same trigger.
    _ensureStarted();
    UpdateModel();
    if (engine::Animator* a = GetAnimator()) a->SetTrigger(AnimatorTriggerIntAct());
}

void Manufacture::PlayWorkAnimation(float delay) {
    engine::Animator* a = GetAnimator();
    if (!a) return;
    if (delay > 0.f) {
        // The animator is chosen now, so a toy change during the wait does not redirect the
        // trigger.
        StartRoutine(_actLater(engine::Ref<engine::Animator>(a), delay));
    } else {
        a->SetTrigger(AnimatorTriggerIntAct());
    }
}

engine::Routine Manufacture::_actLater(engine::Ref<engine::Animator> animator, float delay) {
    co_await engine::Seconds(delay);
    // The animator may be gone after the wait, hence the test.
    if (animator) animator->SetTrigger(AnimatorTriggerIntAct());
}

}  // namespace TamselPuzzle
