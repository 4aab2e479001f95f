// The fade overlay.
#include "ui/FadeOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

FadeOverlay* FadeOverlay::Build() {
    auto* root = engine::GameObject::Create("Fade Canvas");
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = 1000;
    auto* overlay = root->AddComponent<FadeOverlay>();
    overlay->group = root->AddComponent<engine::ui::CanvasGroup>();
    // Matches _from and _to; with _duration still 0, Update leaves this alpha alone until a fade
    // starts.
    overlay->group->alpha = 1.f;
    overlay->group->blocksRaycasts = false;
    auto* cover = PanelLayout::Cover(root, "Fade Cover")->gameObject()->AddComponent<engine::ui::Image>();
    cover->color = {0.f, 0.f, 0.f, 1.f};
    cover->raycastTarget = false;
    return overlay;
}

// Only records the fade and sets its first alpha; Update does the rest. Without an overlay the
// request is dropped.
void FadeOverlay::_start(float from, float to, float seconds) {
    if (!Inst || !Inst->group) return;
    Inst->_from = from;
    Inst->_to = to;
    Inst->_duration = seconds;
    Inst->_elapsed = 0.f;
    Inst->group->alpha = from;
}

void FadeOverlay::Update() {
    if (!group || _duration <= 0.f || _elapsed >= _duration) return;
    // Unscaled time keeps the fade running when game time is slowed or stopped.
    _elapsed += engine::Time::unscaledDeltaTime;
    const float t = std::clamp(_elapsed / _duration, 0.f, 1.f);
    // Fading in over 1.2 seconds, 0.3 seconds give t = 0.25 and alpha 0.75.
    group->alpha = _from + (_to - _from) * t;
}

}  // namespace TamselPuzzle
