// The full-screen fade layer of the game scene's flow steps: "fade in" clears it from opaque black as the
// field rises, "fade out" dips the screen through black and back (so no step can leave it dark). It is
// opaque when the scene starts. Every operation does nothing without the overlay.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace TamselPuzzle {

class FadeOverlay : public engine::Component {
  public:
    static constexpr const char* kFadeIn = "fade in";
    static constexpr const char* kFadeOut = "fade out";
    static constexpr float kFadeInSeconds = 1.f;
    static constexpr float kFadeOutSeconds = 0.4f;  // each way

    static inline FadeOverlay* _inst = nullptr;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    // The layer over everything on its own canvas.
    static FadeOverlay* Build();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Show();
    static void Hide();
    static void FadeIn();
    // With the fade cue.
    static void FadeOut();
    static void ShowAndFadeIn();
    static void HideAndFadeOut();
    // The layer's opacity now (0 without the overlay).
    static float Alpha();

    // The last fade asked for (kept without the overlay too).
    static inline std::string LastFade;

  private:
    static void _setAlpha(float alpha);
};

}  // namespace TamselPuzzle
