// Reading the story book's chapters and levels.
#include "levels/StoryData.h"

#include "levels/SettingsReader.h"

namespace TamselPuzzle {

// Builds the story book from its JSON in one pass: each chapter object is read with its levels
// nested inside it, then the lists and counts of the whole book come from the top-level reader. A
// missing text becomes empty and a missing number 0.
StoryData StoryData::Read(engine::Json::Reader& r) {
    StoryData s;
    for (auto& c : r.Objects("chapters")) {
        ChapterData chapter;
        for (auto& l : c.Objects("levels")) {
            LevelData level;
            level.mapName = l.String("mapName", "");
            // An empty title or task text is a normal case: StoryDataManager then uses a term made
            // from mapName.
            level.mapTitle = l.String("mapTitle", "");
            level.taskInfo = l.String("taskInfo", "");
            level.achievements = SettingsReader::StringList(l, "achievements");
            level.image = l.String("image", "");
            level.narrativePages = l.Int("narrativePages", 0);
            level.narrativeCoinNeeded = l.Int("narrativeCoinNeeded", 0);
            chapter.levels.push_back(std::move(level));
        }
        chapter.finishCoinNumber = c.Int("finishCoinNumber", 0);
        chapter.maxCoinNumber = c.Int("maxCoinNumber", 0);
        chapter.mapNameOfFinishingChapter = c.String("mapNameOfFinishingChapter", "");
        s.chapters.push_back(std::move(chapter));
    }
    s.chapterLevelLeftPageTexture = SettingsReader::StringList(r, "chapterLevelLeftPageTexture");
    s.chapterLevelRightPageTexture = SettingsReader::StringList(r, "chapterLevelRightPageTexture");
    s.chapterStoryPages = SettingsReader::IntList(r, "chapterStoryPages");
    s.creditPages = r.Int("creditPages", 0);
    return s;
}

}  // namespace TamselPuzzle
