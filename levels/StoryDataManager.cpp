// The story asset and its level index.
#include "levels/StoryDataManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "levels/SettingsAsset.h"

namespace TamselPuzzle {

bool StoryDataManager::LoadStoryData() {
    auto loaded = SettingsAsset::Load<StoryData>(StoryData::kAssetName);
    for (const auto& e : loaded.errors) engine::Log::Error(e);
    storyData = std::move(loaded.value);
    return loaded.Ok();
}

void StoryDataManager::BuildLevelDataDict() {
    LevelDataDict = {};
    for (size_t c = 0; c < storyData.chapters.size(); ++c) {
        for (const LevelData& level : storyData.chapters[c].levels) {
            if (LevelDataDict.emplace(level.mapName, level).second) continue;
            engine::Log::Warning(engine::Str("StoryDataManager : chapter ", c, " repeats map ", level.mapName,
                                             " (", level.mapTitle, ", ", level.taskInfo,
                                             "); the first one stays"));
        }
    }
}

void StoryDataManager::Awake() {
    Inst = this;
    LoadStoryData();
    BuildLevelDataDict();
}

void StoryDataManager::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

const ChapterData& StoryDataManager::GetChapterData(int index) {
    if (!Inst) throw std::out_of_range("StoryDataManager.GetChapterData: no story data");
    const auto& chapters = Inst->storyData.chapters;
    if (index < 0 || static_cast<size_t>(index) >= chapters.size())
        throw std::out_of_range(engine::Str("StoryDataManager.GetChapterData: no chapter ", index));
    return chapters[static_cast<size_t>(index)];
}

}  // namespace TamselPuzzle
