// The fade overlay. Stand-in: keeps the last fade asked for; the overlay view comes with the game UI.
#pragma once

#include <string>

#include "levels/AudioManager.h"

namespace TamselPuzzle {

class FadeOverlay {
  public:
    // Opaque, then its "fade in" animation.
    static void ShowAndFadeIn() { LastFade = "fade in"; }
    // Clear, then its "fade out" animation with the fade cue unless it is playing.
    static void HideAndFadeOut() {
        LastFade = "fade out";
        AudioManager::PlaySoundSpinModeFadeInOut();
    }
    // Its "fade out" animation with the fade cue.
    static void FadeOut() {
        LastFade = "fade out";
        AudioManager::PlaySoundSpinModeFadeInOut();
    }

    // Stand-in state the callers can observe.
    static inline std::string LastFade;
};

}  // namespace TamselPuzzle
