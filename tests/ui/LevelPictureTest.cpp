// The story levels' pictures: drawn from each shipped map as the player finds it, and the picture
// assets beside the maps are the ones the drawing makes (so a changed level cannot keep a stale picture).
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/data/Assets.h"
#include "levels/SettingsAsset.h"
#include "levels/StoryData.h"
#include "levels/save/GameSaveData.h"
#include "levels/save/SaveFormat.h"
#include "ui/story/LevelPicture.h"

namespace TamselPuzzle {
namespace {

TEST(LevelPictureTest, EveryStoryLevelShipsThePictureOfItsMap) {
    auto story = SettingsAsset::Load<StoryData>(StoryData::kAssetName);
    ASSERT_TRUE(story.Ok());
    int levels = 0;
    for (const ChapterData& chapter : story.value.chapters) {
        for (const LevelData& level : chapter.levels) {
            SCOPED_TRACE(level.mapName);
            ++levels;
            EXPECT_EQ(level.image, LevelPicture::TextureName(level.mapName));
            auto bytes = engine::Assets::LoadBytes("Maps/" + level.mapName + ".bytes");
            ASSERT_TRUE(bytes);
            auto map = SaveFormat::Decode<GameSaveData>(*bytes);
            ASSERT_TRUE(map);
            auto png = engine::Assets::LoadBytes(level.image);
            ASSERT_TRUE(png) << "no picture; run make_story_levels";
            auto shipped = engine::Image::Decode(*png);
            ASSERT_TRUE(shipped);
            EXPECT_TRUE(*shipped == LevelPicture::Draw(*map)) << "stale picture; run make_story_levels";
        }
    }
    EXPECT_GE(levels, 25);
}

// A small field: two land blocks, one higher, and a water block; a building the level starts with and one
// of the solution.
GameSaveData Field() {
    GameSaveData map;
    map.Blocks = {{0, 0}, {1, 0}, {2, 0}};
    map.Levels.Set({1, 0}, 2);
    map.BlockTypeCoords = {{2, 0}};
    map.BlockTypeId = {1};
    GameSaveFactoryData shop;
    shop.Coords = {0, 0};
    shop.Type = "ProduceB";
    map.Factories.push_back(shop);
    return map;
}

TEST(LevelPictureTest, ShowsTheFieldAsThePlayerStartsIt) {
    const GameSaveData map = Field();
    const engine::Image picture = LevelPicture::Draw(map);
    ASSERT_EQ(picture.Width(), LevelPicture::kWidth);
    auto at = [&](const engine::Image& img, int x) {
        const auto* p = &img.Pixels()[(static_cast<std::size_t>(img.Height() / 2) * img.Width() + x) * 4];
        return glm::ivec4(p[0], p[1], p[2], p[3]);
    };
    // Three cells from left to right across the middle row: the building, the high block, water.
    const glm::ivec4 shop = at(picture, picture.Width() / 2 - 80),
                     high = at(picture, picture.Width() / 2 + 20),
                     water = at(picture, picture.Width() / 2 + 80), outside = at(picture, 2);
    EXPECT_EQ(outside.w, 0) << "the field's surroundings stay clear";
    EXPECT_GT(water.z, water.x + 40) << "water is blue";
    EXPECT_GT(high.y, high.z) << "land is green";
    GameSaveData bare = map;
    bare.Factories.clear();
    EXPECT_NE(shop, at(LevelPicture::Draw(bare), picture.Width() / 2 - 80)) << "the building shows";

    // The solution's objects are not part of the picture.
    GameSaveData solved = map;
    GameSaveFactoryData extra;
    extra.Coords = {2, 0};
    extra.Type = "Assembly";
    extra.IsInSolution = true;
    solved.Factories.push_back(extra);
    EXPECT_TRUE(LevelPicture::Draw(solved) == picture);
    solved.Factories.back().IsInSolution = false;
    EXPECT_FALSE(LevelPicture::Draw(solved) == picture);
}

}  // namespace
}  // namespace TamselPuzzle
