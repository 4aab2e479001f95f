// The story asset of the title scene and the index of its levels by map name (component).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "levels/StoryData.h"

namespace TamselPuzzle {

class StoryDataManager : public engine::Component {
  public:
    static inline StoryDataManager* Inst = nullptr;
    // Map name -> level; kept until rebuilt by the next manager.
    static inline std::map<std::string, LevelData> LevelDataDict;

    StoryData storyData;

    // Reads the story asset into storyData; errors are logged. True without an error.
    bool LoadStoryData();
    // Rebuilds LevelDataDict from storyData; the first of a repeated map name stays (logged).
    void BuildLevelDataDict();

    void Awake() override;
    void OnDestroy() override;

    // Every story level in chapter order; kept like LevelDataDict.
    static inline std::vector<std::string> LevelOrder;

    // The level's data, or none for a name outside the story.
    static const LevelData* FindLevelData(const std::string& mapName);
    // Its title and task text, or their terms "Level/<name>.title" and "Level/<name>.info" when empty.
    static std::string TitleTermOf(const LevelData& level);
    static std::string InfoTermOf(const LevelData& level);

    // Throws std::out_of_range for an index outside the chapters (or without the manager).
    static const ChapterData& GetChapterData(int index);
};

}  // namespace TamselPuzzle
