// Reading the story book's chapters and levels.
#include "levels/StoryData.h"

#include "levels/SettingsReader.h"

namespace TamselPuzzle {

StoryData StoryData::Read(engine::Json::Reader& r) {
    StoryData s;
    for (auto& c : r.Objects("chapters")) {
        ChapterData chapter;
        for (auto& l : c.Objects("levels")) {
            LevelData level;
            level.mapName = l.String("mapName", "");
            level.mapTitle = l.String("mapTitle", "");
            level.taskInfo = l.String("taskInfo", "");
            level.achievements = SettingsReader::StringList(l, "achievements");
            level.image = l.String("image", "");
            chapter.levels.push_back(std::move(level));
        }
        chapter.finishCoinNumber = c.Int("finishCoinNumber", 0);
        chapter.maxCoinNumber = c.Int("maxCoinNumber", 0);
        chapter.mapNameOfFinishingChapter = c.String("mapNameOfFinishingChapter", "");
        s.chapters.push_back(std::move(chapter));
    }
    s.chapterLevelLeftPageTexture = SettingsReader::StringList(r, "chapterLevelLeftPageTexture");
    s.chapterLevelRightPageTexture = SettingsReader::StringList(r, "chapterLevelRightPageTexture");
    return s;
}

}  // namespace TamselPuzzle
