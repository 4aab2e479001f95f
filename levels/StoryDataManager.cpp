// The story asset and its level index.
#include "levels/StoryDataManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "levels/SettingsAsset.h"

namespace TamselPuzzle {

// Loads the story asset and indexes its levels by map name, so that other code can look up a level
// or chapter statically. Awake runs the two steps in this order, since the index is built from
// storyData. The index holds copies and outlives the component, while chapters are read from the
// live Inst.
bool StoryDataManager::LoadStoryData() {
    auto loaded = SettingsAsset::Load<StoryData>(StoryData::kAssetName);
    for (const auto& e : loaded.errors) engine::Log::Error(e);
    storyData = std::move(loaded.value);
    return loaded.Ok();
}

void StoryDataManager::BuildLevelDataDict() {
    LevelDataDict = {};
    LevelOrder.clear();
    for (size_t c = 0; c < storyData.chapters.size(); ++c) {
        for (const LevelData& level : storyData.chapters[c].levels) {
            // emplace does nothing for a key already present, so LevelOrder gets each name once,
            // in story order, and a repeat only reaches the warning.
            if (LevelDataDict.emplace(level.mapName, level).second) {
                LevelOrder.push_back(level.mapName);
                continue;
            }
            engine::Log::Warning(engine::Str("StoryDataManager : chapter ", c, " repeats map ", level.mapName,
                                             " (", level.mapTitle, ", ", level.taskInfo,
                                             "); the first one stays"));
        }
    }
}

void StoryDataManager::Awake() {
    Inst = this;
    // The result is not tested: after an error the levels that could be read are still indexed.
    LoadStoryData();
    BuildLevelDataDict();
}

void StoryDataManager::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

const LevelData* StoryDataManager::FindLevelData(const std::string& mapName) {
    auto it = LevelDataDict.find(mapName);
    return it == LevelDataDict.end() ? nullptr : &it->second;
}

std::string StoryDataManager::TitleTermOf(const LevelData& level) {
    return level.mapTitle.empty() ? "Level/" + level.mapName + ".title" : level.mapTitle;
}

std::string StoryDataManager::InfoTermOf(const LevelData& level) {
    return level.taskInfo.empty() ? "Level/" + level.mapName + ".info" : level.taskInfo;
}

// The reference points into the current manager's storyData, so it must not be kept beyond a
// reload or the manager's end.
const ChapterData& StoryDataManager::GetChapterData(int index) {
    if (!Inst) throw std::out_of_range("StoryDataManager.GetChapterData: no story data");
    const auto& chapters = Inst->storyData.chapters;
    if (index < 0 || static_cast<size_t>(index) >= chapters.size())
        throw std::out_of_range(engine::Str("StoryDataManager.GetChapterData: no chapter ", index));
    return chapters[static_cast<size_t>(index)];
}

}  // namespace TamselPuzzle
