/*
 * Shows a chapter's coin count as three labels and, on a scale from zero to the maximum, as a
 * bar's width and a marker's position.
 */
#include "ui/story/CoinProgress.h"

#include <string>

#include "engine/core/GameObject.h"

namespace TamselPuzzle {

void CoinProgress::UpdateValue(int current, int needed, int max) {
    currentCoinNumber = current;
    coinNeeded = needed;
    maxCoinNumber = max;
    if (currentCoinLabel) currentCoinLabel->text = std::to_string(current);
    if (chapterCoinLabel) chapterCoinLabel->text = std::to_string(needed);
    if (progressLabel) progressLabel->text = std::to_string(current) + "/" + std::to_string(max);
    // With max 0 the labels are already updated, but the bar and marker keep their old geometry,
    // which avoids a division by zero. With a parent 700 wide, 10 of 40 coins make a bar of 175.
    if (!bar || max == 0) return;
    const engine::Transform* parent = bar->transform()->parent();
    auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    const float width = parentRect ? parentRect->size().x : 0.f;
    bar->sizeDelta.x = width * static_cast<float>(current) / static_cast<float>(max);
    if (nextChapterMeter)
        nextChapterMeter->anchoredPosition.x = width * static_cast<float>(needed) / static_cast<float>(max);
}

}  // namespace TamselPuzzle
