// The progress record's operations.
#include "levels/save/PlayerProgressData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace TamselPuzzle {
namespace {

// Checks the rules PlayerProgressData keeps while a game changes it: what a new record holds,
// which setters report a change, and which values only ever grow. Each test builds its own record
// in memory, so their order does not matter.
TEST(PlayerProgressData, NewRecordHasEveryContainer) {
    PlayerProgressData p;
    EXPECT_EQ(p.chapterCoins, std::vector<int>(6, 0));
    EXPECT_EQ(p.chapterStoryRead, std::vector<bool>(6, false));
    EXPECT_EQ(p.GetChapterCoins(5), 0);
    EXPECT_THROW(p.GetChapterCoins(6), std::out_of_range);
    EXPECT_THROW(p.GetChapterCoins(-1), std::out_of_range);
    p.chapterCoins = {4, 2};
    // Validation leaves a list of two chapters at two; it does not pad it to six.
    p.ValidData();
    EXPECT_EQ(p.chapterCoins, (std::vector<int>{4, 2}));
}

TEST(PlayerProgressData, LevelCoinKeepsTheBestAndLogsNewRecords) {
    engine::LogCapture log;
    PlayerProgressData p;
    EXPECT_EQ(p.GetLevelCoin("s_1"), 0);
    p.SetLevelCoin("s_1", 3);
    // Lower and equal results change nothing: 3, then 2, then 3 leaves 3 and logs a single record.
    p.SetLevelCoin("s_1", 2);
    p.SetLevelCoin("s_1", 3);
    EXPECT_EQ(p.GetLevelCoin("s_1"), 3);
    EXPECT_EQ(log.Count("s_1 new coin record = 3"), 1);
    EXPECT_EQ(log.Count("new coin record"), 1);
}

TEST(PlayerProgressData, PlayedFinishedAndChapters) {
    PlayerProgressData p;
    EXPECT_TRUE(p.SetLevelPlayed("s_1"));
    EXPECT_FALSE(p.SetLevelPlayed("s_1"));
    EXPECT_TRUE(p.IsLevelPlayed("s_1"));
    EXPECT_TRUE(p.SetLevelFinished(""));
    // The empty name is accepted and stored, yet it does not count as a finished level.
    EXPECT_FALSE(p.IsLevelFinished(""));
    EXPECT_TRUE(p.SetLevelFinished("s_2"));
    EXPECT_TRUE(p.IsLevelFinished("s_2"));
    EXPECT_EQ(p.levelFinished, (std::vector<std::string>{"", "s_2"}));

    p.SetNewChapter(4);
    // Progress does not go back, so 2 after 4 leaves 4.
    p.SetNewChapter(2);
    EXPECT_EQ(p.chapterProgress, 4);

    p.UnlockHandbook("gate");
    p.UnlockHandbook("gate");
    EXPECT_EQ(p.handbookUnlock.Count(), 1);
    EXPECT_TRUE(p.handbookUnlock.At("gate"));
}

}  // namespace
}  // namespace TamselPuzzle
