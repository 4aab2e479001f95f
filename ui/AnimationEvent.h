// Receives a view animation's events: a sound cue, an object switch, a view switch, another animation.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Views.h"
#include "levels/AudioManager.h"

namespace TamselPuzzle {

// Gives a view animation parameterless actions whose targets are set beforehand in the fields,
// while the sound cue takes its name as an argument. Each half of a switch is optional: an unset
// reference or empty view name skips that half, so one event can also just hide or just show.
class AnimationEvent : public engine::Component {
  public:
    engine::Ref<engine::GameObject> switchFromObject, switchToObject;
    std::string switchFromView, switchToView;  // "General" views
    engine::Ref<engine::Animator> animationComp;
    std::string animationName;

    void PlaySound(const std::string& name) { AudioManager::Play(name.c_str(), false); }
    void SwitchObject() {
        // Off comes before on, so an object set as both ends up active.
        if (switchFromObject) switchFromObject->SetActive(false);
        if (switchToObject) switchToObject->SetActive(true);
    }
    void SwitchView() {
        if (!switchFromView.empty()) engine::Views::Hide("General", switchFromView, false);
        if (!switchToView.empty()) engine::Views::Show("General", switchToView, false);
    }
    void PlayAnimation() {
        if (animationComp) animationComp->Play(animationName);
    }
};

}  // namespace TamselPuzzle
