/*
 * Places a dark layer directly behind a window and hands clicks on it to that window. Show binds
 * the window, Close releases it, and the button added in BuildTemplate leads to OnClickDarkModal.
 */
#include "platform/antiaddiction/AntiDarkModal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/antiaddiction/AntiWindow.h"

namespace OrvelGame::AntiAddiction {

void AntiDarkModal::Show(AntiWindow* parent) {
    if (!parent) return;
    bindWindow = parent;
    gameObject()->SetActive(true);
    engine::Transform* windowParent = parent->transform()->parent();
    if (transform()->parent() != windowParent) transform()->SetParent(windowParent, false);
    // Moving to the end first keeps the window's index right. From [A, dark, W] this gives [A, W,
    // dark], W has index 1, and taking it yields [A, dark, W]. Without this step dark would take
    // index 2 and land in front of W.
    transform()->SetAsLastSibling();
    transform()->SetSiblingIndex(parent->transform()->GetSiblingIndex());
    _currentDepth = transform()->GetSiblingIndex();
    if (darkImage && darkImage->color.w != parent->modalAlpha) darkImage->color.w = parent->modalAlpha;
}

void AntiDarkModal::Close() {
    bindWindow.Reset();
    gameObject()->SetActive(false);
}

void AntiDarkModal::OnClickDarkModal() {
    // With no window bound, as after Close, the click does nothing.
    if (AntiWindow* w = bindWindow.Get()) w->ClickDarkModal();
}

engine::GameObject* AntiDarkModal::BuildTemplate(engine::GameObject* parent) {
    auto* rt = engine::ui::RectTransform::Create("AntiDarkModal", parent);
    rt->StretchToParent();
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->color = {0.f, 0.f, 0.f, 0.3f};
    auto* dark = rt->gameObject()->AddComponent<AntiDarkModal>();
    dark->darkImage = image;
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->onClick.AddListener([dark] { dark->OnClickDarkModal(); });
    return rt->gameObject();
}

}  // namespace OrvelGame::AntiAddiction
