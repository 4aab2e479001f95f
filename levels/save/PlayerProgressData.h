// The progress record (file "player_progress.SGP"): chapters, played and finished levels, coins, handbook.
//
// Every container exists from construction; a file that lacks one, or stores it as absent, leaves the
// constructor's container (six zeros for the coins, six false for the story pages), and a stored container
// replaces it whatever its length.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/OrderedDictionary.h"
#include "levels/save/SaveSchema.h"

namespace TamselPuzzle {

struct PlayerProgressData {
    static constexpr int CHAPTER_COUNT = 6;

    int chapterProgress = 0;
    int PlayingChapter = 0;
    std::vector<std::string> levelPlayed;
    std::vector<std::string> levelFinished;
    std::vector<int> chapterCoins = std::vector<int>(CHAPTER_COUNT, 0);
    std::vector<bool> chapterStoryRead = std::vector<bool>(CHAPTER_COUNT, false);
    engine::OrderedDictionary<std::string, bool> inChapterStoryRead;
    bool hasPlayedEditorMode = false;
    engine::OrderedDictionary<std::string, int> levelCoinDict;
    engine::OrderedDictionary<std::string, bool> handbookUnlock;
    std::vector<std::string> readHandBook;
    std::vector<std::string> popupLevelHandBook;
    engine::OrderedDictionary<std::string, bool> playedCloudMaps;
    engine::OrderedDictionary<std::string, std::string> mapFileTitleCaches;

    // Containers always exist here (a stored absent one keeps the constructor's), so there is nothing to
    // create; existing containers stay as they are, whatever their length. Kept for the storage service.
    void ValidData() {}
    // Raises chapterProgress (and logs it) when chapter is higher; never lowers it.
    void SetNewChapter(int chapter);
    void UnlockHandbook(const std::string& key);
    // std::out_of_range for an index outside chapterCoins.
    int GetChapterCoins(int index) const;
    // True when the name was added (it was not there yet).
    bool SetLevelPlayed(const std::string& name);
    bool IsLevelPlayed(const std::string& name) const;
    bool SetLevelFinished(const std::string& name);
    // False for the empty name.
    bool IsLevelFinished(const std::string& name) const;
    // 0 when the level has no count yet.
    int GetLevelCoin(const std::string& name) const;
    // Keeps the best count; logs a new record.
    void SetLevelCoin(const std::string& name, int coins);

    bool operator==(const PlayerProgressData&) const = default;
};

template <>
struct SaveSchema<PlayerProgressData> {
    static constexpr std::string_view kTypeName = "PlayerProgressData";
    static constexpr auto Fields() {
        using T = PlayerProgressData;
        return std::make_tuple(
            SaveMember("chapterProgress", &T::chapterProgress),
            SaveMember("PlayingChapter", &T::PlayingChapter), SaveMember("levelPlayed", &T::levelPlayed),
            SaveMember("levelFinished", &T::levelFinished), SaveMember("chapterCoins", &T::chapterCoins),
            SaveMember("chapterStoryRead", &T::chapterStoryRead),
            SaveMember("inChapterStoryRead", &T::inChapterStoryRead),
            SaveMember("hasPlayedEditorMode", &T::hasPlayedEditorMode),
            SaveMember("levelCoinDict", &T::levelCoinDict), SaveMember("handbookUnlock", &T::handbookUnlock),
            SaveMember("readHandBook", &T::readHandBook),
            SaveMember("popupLevelHandBook", &T::popupLevelHandBook),
            SaveMember("playedCloudMaps", &T::playedCloudMaps),
            SaveMember("mapFileTitleCaches", &T::mapFileTitleCaches));
    }
};

}  // namespace TamselPuzzle
