// The progress record's operations.
#include "levels/save/PlayerProgressData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace TamselPuzzle {

namespace {

// Keeps the player's progress in name lists and keyed tables that are changed in memory only.
// Played and finished levels are separate lists searched from the front, and their setters refuse
// duplicates, so the result tells a caller whether the record changed. Chapters and coin counts
// only rise through their setters.
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void PlayerProgressData::SetNewChapter(int chapter) {
    // An equal chapter also returns, so the unlock is logged once per rise.
    if (chapter <= chapterProgress) return;
    chapterProgress = chapter;
    engine::Log::Info(engine::Str("new chapter unlocked: ", chapter));
}

void PlayerProgressData::UnlockHandbook(const std::string& key) {
    handbookUnlock.Set(key, true);
}

int PlayerProgressData::GetChapterCoins(int index) const {
    // The bound is the actual size, not CHAPTER_COUNT, because a stored list may have another
    // length.
    if (index < 0 || static_cast<std::size_t>(index) >= chapterCoins.size()) {
        throw std::out_of_range(engine::Str("index ", index, " is outside chapterCoins"));
    }
    return chapterCoins[static_cast<std::size_t>(index)];
}

bool PlayerProgressData::SetLevelPlayed(const std::string& name) {
    if (Contains(levelPlayed, name)) return false;
    levelPlayed.push_back(name);
    return true;
}

bool PlayerProgressData::IsLevelPlayed(const std::string& name) const {
    return Contains(levelPlayed, name);
}

bool PlayerProgressData::SetLevelFinished(const std::string& name) {
    if (Contains(levelFinished, name)) return false;
    levelFinished.push_back(name);
    return true;
}

bool PlayerProgressData::IsLevelFinished(const std::string& name) const {
    // The empty name is false even if SetLevelFinished has added it.
    return !name.empty() && Contains(levelFinished, name);
}

int PlayerProgressData::GetLevelCoin(const std::string& name) const {
    const int* coins = levelCoinDict.Find(name);
    return coins ? *coins : 0;
}

void PlayerProgressData::SetLevelCoin(const std::string& name, int coins) {
    const int* stored = levelCoinDict.Find(name);
    // With 2 stored, a count of 2 or 1 returns here and 3 replaces it. A level with no entry gets
    // one even for 0 coins.
    if (stored && *stored >= coins) return;
    levelCoinDict.Set(name, coins);
    engine::Log::Info(engine::Str(name, " new coin record = ", coins));
}

}  // namespace TamselPuzzle
