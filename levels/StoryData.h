// The story book: chapters of levels and the level pages of each chapter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "levels/ChapterData.h"

namespace TamselPuzzle {

struct StoryData {
    static constexpr std::string_view kAssetName = "settings/StoryData.json";

    std::vector<ChapterData> chapters;
    std::vector<std::string> chapterLevelLeftPageTexture;
    std::vector<std::string> chapterLevelRightPageTexture;
    // Pages of each chapter's story.
    std::vector<int> chapterStoryPages;
    // Pages of the credits after the story.
    int creditPages = 0;

    static StoryData Read(engine::Json::Reader& r);
};

}  // namespace TamselPuzzle
