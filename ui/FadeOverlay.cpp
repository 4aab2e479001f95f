#include "ui/FadeOverlay.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "levels/AudioManager.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

FadeOverlay* FadeOverlay::Build() {
    auto* canvas = engine::GameObject::Create("Fade Canvas")->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 100;
    engine::GameObject* layer = PanelLayout::Cover(canvas->gameObject(), "Fade Overlay")->gameObject();
    auto* image = layer->AddComponent<engine::ui::Image>();
    image->color = {0.f, 0.f, 0.f, 1.f};
    image->raycastTarget = false;  // the player's clicks pass through it
    auto* group = layer->AddComponent<engine::ui::CanvasGroup>();
    group->blocksRaycasts = false;
    auto* fade = layer->AddComponent<FadeOverlay>();
    fade->canvasGroup = group;
    return fade;
}

void FadeOverlay::Awake() {
    _inst = this;
}

void FadeOverlay::Start() {
    _inst = this;
    Show();
}

void FadeOverlay::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}

void FadeOverlay::_setAlpha(float alpha) {
    if (_inst && _inst->canvasGroup) _inst->canvasGroup->alpha = alpha;
}

float FadeOverlay::Alpha() {
    return _inst && _inst->canvasGroup ? _inst->canvasGroup->alpha : 0.f;
}

void FadeOverlay::Show() {
    engine::Tween::Kill(kFadeIn);
    engine::Tween::Kill(kFadeOut);
    _setAlpha(1.f);
}

void FadeOverlay::Hide() {
    engine::Tween::Kill(kFadeIn);
    engine::Tween::Kill(kFadeOut);
    _setAlpha(0.f);
}

void FadeOverlay::FadeIn() {
    LastFade = kFadeIn;
    if (!_inst || !_inst->canvasGroup) return;
    engine::Tween::Kill(kFadeIn);
    engine::Tween::Kill(kFadeOut);
    engine::Ref<engine::ui::CanvasGroup> group = _inst->canvasGroup;
    engine::Tween::Float([group] { return group ? group->alpha : 0.f; },
                         [group](float a) {
                             if (group) group->alpha = a;
                         },
                         0.f, kFadeInSeconds)
        .SetTarget(_inst->gameObject())
        .SetUpdate(true)
        .SetId(kFadeIn);
}

void FadeOverlay::FadeOut() {
    LastFade = kFadeOut;
    AudioManager::PlaySoundSpinModeFadeInOut();
    if (!_inst || !_inst->canvasGroup) return;
    engine::Tween::Kill(kFadeIn);
    engine::Tween::Kill(kFadeOut);
    engine::Ref<engine::ui::CanvasGroup> group = _inst->canvasGroup;
    engine::Tween::Value(0.f, 1.f, kFadeOutSeconds,
                         [group](float a) {
                             if (group) group->alpha = a;
                         })
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetTarget(_inst->gameObject())
        .SetUpdate(true)
        .SetId(kFadeOut);
}

void FadeOverlay::ShowAndFadeIn() {
    Show();
    FadeIn();
}

void FadeOverlay::HideAndFadeOut() {
    Hide();
    FadeOut();
}

}  // namespace TamselPuzzle
