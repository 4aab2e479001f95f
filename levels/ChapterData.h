// One chapter of the story book: its levels and its coins.
#pragma once

#include <string>
#include <vector>

#include "levels/LevelData.h"

namespace TamselPuzzle {

struct ChapterData {
    std::vector<LevelData> levels;
    int finishCoinNumber = 0;
    int maxCoinNumber = 0;
    std::string mapNameOfFinishingChapter;
};

}  // namespace TamselPuzzle
