// One story level of a chapter: its map name (the key of its map asset and of the progress lists),
// title, task text, achievements and picture.
#pragma once

#include <string>
#include <vector>

namespace TamselPuzzle {

struct LevelData {
    std::string mapName;
    std::string mapTitle;
    std::string taskInfo;
    std::vector<std::string> achievements;
    std::string image;  // texture asset name
    // The level's narrative in the story book: its pages (0: none) and the chapter coins it waits for.
    int narrativePages = 0;
    int narrativeCoinNeeded = 0;
};

}  // namespace TamselPuzzle
