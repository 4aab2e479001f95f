/*
 * Keeps one level icon's look in step with its state: hovering scales it, coin counts switch its
 * marks, availability swaps the picture for the empty look, and a click goes to the StoryBook with
 * the map name.
 */
#include "ui/story/LevelIcon.h"

#include "engine/core/GameObject.h"
#include "ui/StoryBook.h"

namespace TamselPuzzle {

void LevelIcon::Start() {
    // OnPointerExit restores this scale; hovering sets an absolute 1.2, not a multiple of it.
    iconScale = transform()->localScale();
}

void LevelIcon::OnPointerEnter(const engine::PointerEventData&) {
    if (button && button->interactable) transform()->SetLocalScale(glm::vec3(1.2f));
}

void LevelIcon::OnPointerExit(const engine::PointerEventData&) {
    if (button && button->interactable) transform()->SetLocalScale(iconScale);
}

void LevelIcon::OnButtonClicked() {
    if (StoryBook::Inst) StoryBook::Inst->OnLevelButton(mapName, this);
}

void LevelIcon::SetCoinNumber(int num) {
    currentCoinNum = num;
    UpdateCoinToggles();
}

void LevelIcon::UpdateCoinToggles() {
    // With totalCoinNum 2 and currentCoinNum 1, toggle 0 is shown and on, toggle 1 is shown and
    // off, and later ones are hidden.
    for (int k = 0; k < static_cast<int>(coinIcons.size()); ++k) {
        engine::ui::Toggle* t = coinIcons[static_cast<std::size_t>(k)];
        if (!t) continue;
        t->gameObject()->SetActive(k < totalCoinNum);
        t->SetIsOn(k < currentCoinNum);
    }
}

void LevelIcon::SetAvailable(bool available) {
    if (coinIconLayout) coinIconLayout->SetActive(available);
    if (button) button->interactable = available;
    if (iconImage) iconImage->gameObject()->SetActive(available);
    if (iconEmpty) iconEmpty->SetActive(!available);
}

void LevelIcon::ShowTexture(bool selected) {
    if (!iconImage) return;
    iconImage->texture = selected && !iconSelectedTexture.empty() ? iconSelectedTexture : iconTexture;
}

}  // namespace TamselPuzzle
