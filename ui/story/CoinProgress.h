// The chapter coin bar of the level page: coins so far, coins for the next chapter, coins on offer.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TamselPuzzle {

class CoinProgress : public engine::Component {
  public:
    int coinNeeded = 0;
    int currentCoinNumber = 0;
    int maxCoinNumber = 0;
    engine::ui::Text* progressLabel = nullptr;
    engine::ui::Text* chapterCoinLabel = nullptr;
    engine::ui::Text* currentCoinLabel = nullptr;
    engine::ui::RectTransform* bar = nullptr;
    engine::ui::RectTransform* nextChapterMeter = nullptr;

    void UpdateValue(int current, int needed, int max);
};

}  // namespace TamselPuzzle
