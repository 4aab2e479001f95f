// The fade overlay: a black cover over the whole screen, above every panel. The game scene starts covered;
// "fade in" clears it over the field's rise, "fade out" covers the screen again. It never takes clicks.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "levels/AudioManager.h"

namespace TamselPuzzle {

class FadeOverlay : public engine::Component {
  public:
    static constexpr float kFadeInSeconds = 1.2f;
    static constexpr float kFadeOutSeconds = 1.f;
    static inline FadeOverlay* Inst = nullptr;

    // The cover on a canvas of its own, opaque.
    static FadeOverlay* Build();
    void Awake() override { Inst = this; }
    void OnDestroy() override {
        if (Inst == this) Inst = nullptr;
    }
    void Update() override;

    // Opaque, then its "fade in" animation.
    static void ShowAndFadeIn() {
        LastFade = "fade in";
        _start(1.f, 0.f, kFadeInSeconds);
    }
    // Clear, then its "fade out" animation with the fade cue unless it is playing.
    static void HideAndFadeOut() {
        LastFade = "fade out";
        AudioManager::PlaySoundSpinModeFadeInOut();
        _start(0.f, 1.f, kFadeOutSeconds);
    }
    // Its "fade out" animation with the fade cue.
    static void FadeOut() {
        LastFade = "fade out";
        AudioManager::PlaySoundSpinModeFadeInOut();
        if (Inst && Inst->group) _start(Inst->group->alpha, 1.f, kFadeOutSeconds);
    }

    // The last fade asked for (tests read it).
    static inline std::string LastFade;

    engine::Ref<engine::ui::CanvasGroup> group;

  private:
    static void _start(float from, float to, float seconds);
    float _from = 1.f, _to = 1.f, _duration = 0.f, _elapsed = 0.f;
};

}  // namespace TamselPuzzle
