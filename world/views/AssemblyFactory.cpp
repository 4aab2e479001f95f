// The assembly building's view.
#include "world/views/AssemblyFactory.h"

#include "engine/anim/Animator.h"
#include "levels/AudioManager.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/views/EffectManager.h"
#include "world/views/StationObject.h"
#include "world/views/ToyPart.h"
#include "world/views/ToyStack.h"

namespace TamselPuzzle {

// Found on first use, so the other methods work before Start. A failed lookup is not remembered
// and is tried again on the next call.
ToyStack* AssemblyFactory::GetToyStack() {
    if (!_toyStack && toyStackObject) _toyStack = toyStackObject->GetComponent<ToyStack>();
    return _toyStack;
}

void AssemblyFactory::_ensureStarted() {
    if (_started) return;
    _started = true;
    StationObject::PlayAppearPunch(transform());
}

void AssemblyFactory::Start() {
    GetToyStack();
    _ensureStarted();
}

void AssemblyFactory::AddToy(engine::GameObject* toyObject) {
    ToyStack* stack = GetToyStack();
    if (!stack || !toyObject) return;
    stack->AddToyObjectOnTop(toyObject);
    if (ToyPart* toy = toyObject->GetComponent<ToyPart>()) {
        toy->ResetAnimation();
        toy->PlayShow();
    }
    AudioManager::PlaySoundAddToy();
}

// Without a stack it returns -1 with no effect played. Without an automaton system the effect
// still plays and the result is -1.
int AssemblyFactory::FinishAndFindMatch() {
    ToyStack* stack = GetToyStack();
    if (!stack) return -1;
    int match = -1;
    if (AutomatonSystem::Inst) {
        const ToyStackList& goals = AutomatonSystem::Inst->GoalList;
        for (int i = 0; i < goals.Count(); ++i) {
            // The loop does not stop at a match, so the last one wins: if goals 0 and 2 both equal
            // the stack, the result is 2. Goals with a target of 0 are passed over.
            if (goals.GetGoalNumber(i) > 0 && stack->CodeStack.Equal(goals.GetGoalStack(i))) match = i;
        }
    }
    // Must come before Clear, because the effect is built from the blocks still on the stack.
    EffectManager::CreateToyFinishEffect(stack->CodeStack,
                                         transform()->position() + glm::vec3(0.f, 1.f, 0.f));
    stack->Clear();
    return match;
}

void AssemblyFactory::PlayActiveAnimation() {
    if (!animatorObject) return;
    if (auto* a = animatorObject->GetComponent<engine::Animator>()) a->Play("act", 0, 0.f);
}

// Empties the stack without the matching and the finish effect.
void AssemblyFactory::ResetAutomatonState() {
    if (ToyStack* stack = GetToyStack()) stack->Clear();
}

}  // namespace TamselPuzzle
