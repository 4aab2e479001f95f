// Settings assets: the shipped files load cleanly, missing fields take the defaults, wrong types name
// the file and the field.
#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "levels/BuildSettings.h"
#include "levels/GameGlobalAssetSettingData.h"
#include "levels/GameGlobalSettingData.h"
#include "levels/LevelHandBookInfo.h"
#include "levels/SettingsAsset.h"
#include "levels/StoryData.h"

using namespace TamselPuzzle;

namespace {
// The tests that call SetOverride put text into engine::Assets through static calls, so it
// outlives the test body. TearDown resets it after each test, also when an ASSERT has ended the
// body early, and the test of the shipped files therefore does not depend on the order of the run.
class SettingsAssetTest : public ::testing::Test {
  protected:
    void TearDown() override { engine::Assets::Reset(); }
};

// Ends each message with a newline, so {"a", "b"} gives "a\nb\n" and an empty list gives "".
// Comparing the result with "" thus checks that there are no errors and prints all of them when
// there are some.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}
}  // namespace

TEST_F(SettingsAssetTest, EveryShippedAssetLoadsWithoutError) {
    auto names = engine::Assets::List("settings", ".json");
    // Without this lower bound an empty listing would skip the loop below and the test would pass
    // without reading a single file.
    ASSERT_GE(names.size(), 8u);
    for (const auto& name : names) EXPECT_EQ(Joined(SettingsAsset::Validate(name)), "") << name;

    auto s = SettingsAsset::Load<GameGlobalSettingData>(GameGlobalSettingData::kAssetName).value;
    EXPECT_EQ(s.paintColorList.size(), 4u);
    EXPECT_EQ(s.paintUiColorList.size(), 4u);
    EXPECT_EQ(s.groupColorList.size(), 5u);
    auto a = SettingsAsset::Load<GameGlobalAssetSettingData>(GameGlobalAssetSettingData::kAssetName).value;
    // The asset refers to its materials by name. Each name has to resolve in the asset's own
    // material table, where an unknown one gives null; the failure message prints the name that
    // did not resolve.
    for (const auto* m : {&a.matTrack, &a.matTrackPreview, &a.matTrackPreviewNotValid, &a.matLocked,
                          &a.matTrigger, &a.matSelected})
        EXPECT_NE(a.FindMaterial(*m), nullptr) << *m;
    for (const auto& m : a.matBlockEarth) EXPECT_NE(a.FindMaterial(m), nullptr) << m;
}

TEST_F(SettingsAssetTest, MissingFieldsTakeTheDefaultsOfANewAsset) {
    // An empty object is valid JSON that holds no field, so whatever the loaded values show comes
    // from the defaults of the types.
    engine::Assets::SetOverride(BuildSettings::kAssetName, std::string_view("{}"));
    engine::Assets::SetOverride(GameGlobalSettingData::kAssetName, std::string_view("{}"));
    auto b = SettingsAsset::Load<BuildSettings>(BuildSettings::kAssetName);
    auto s = SettingsAsset::Load<GameGlobalSettingData>(GameGlobalSettingData::kAssetName);
    ASSERT_TRUE(b.Ok() && s.Ok());
    EXPECT_EQ(b.value.targetPlatform, BuildTargetPlatform::Windows);
    EXPECT_EQ(b.value.firstStoryLevelName, "s_10010");
    EXPECT_TRUE(b.value.enableTamselLoginSystem && b.value.enableFreePlay && b.value.enableEditorMode &&
                b.value.enableDragEdit);
    EXPECT_FALSE(b.value.isCN || b.value.enableAntiAddiction || b.value.disableSelectionInLevelMode);
    EXPECT_EQ(BuildSettings::GetPlayerProgressFileName(), "player_progress.SGP");
    EXPECT_EQ(s.value.cloudMapPerPage, 16);
    EXPECT_FLOAT_EQ(s.value.touchSceneBoundaryMarginX, 30.f);
    EXPECT_FLOAT_EQ(s.value.touchSceneBoundaryMarginZ, 45.f);
    EXPECT_FLOAT_EQ(s.value.touchReleaseThresdhold, 0.15f);
    // The empty list is what puts index 0, looked up next, out of range.
    EXPECT_TRUE(s.value.paintColorList.empty());
    EXPECT_EQ(s.value.PaintColor(0), nullptr);  // lookups are bounds-checked
}

TEST_F(SettingsAssetTest, AWrongTypeIsAnErrorNamingFileAndFieldAndKeepsTheDefault) {
    struct Case {
        std::string_view asset;
        std::string_view text;
        std::string_view error;
    };
    // Each text has one mistake. The expected path leads to the innermost value, with array
    // positions counted from 0: the second colour, "#12", is reported as paintColorList[1]. The
    // last two rows fail before any field is read, by a path without a type and by broken JSON.
    const Case cases[] = {
        {BuildSettings::kAssetName, R"({"isCN": "yes"})",
         "file settings/BuildSettings.json field isCN: expected boolean"},
        {BuildSettings::kAssetName, R"({"targetPlatform": "Amiga"})",
         "file settings/BuildSettings.json field targetPlatform: expected one of Windows"},
        {GameGlobalSettingData::kAssetName, R"({"cloudMapPerPage": 1.5})",
         "file settings/GameGlobalSettingData.json field cloudMapPerPage: expected integer"},
        {GameGlobalSettingData::kAssetName, R"({"paintColorList": ["#E69F00", "#12"]})",
         "file settings/GameGlobalSettingData.json field paintColorList[1]: expected colour"},
        {GameGlobalAssetSettingData::kAssetName, R"({"toolIcons": [{"toolType": "Hammer"}]})",
         "file settings/GameGlobalAssetSettingData.json field toolIcons[0].toolType: expected a tool type"},
        {StoryData::kAssetName, R"({"chapters": [{"levels": [{"mapName": 5}]}]})",
         "file settings/StoryData.json field chapters[0].levels[0].mapName: expected string"},
        {"settings/EnvironmentPreset_Snow.json", R"({"landTextures": "tex"})",
         "file settings/EnvironmentPreset_Snow.json field landTextures: expected array"},
        {"settings/Unknown.json", "{}", "asset settings/Unknown.json: no settings type"},
        {BuildSettings::kAssetName, "{", "settings/BuildSettings.json: parse error"},
    };
    for (const auto& c : cases) {
        // BuildSettings stands in three rows, so a later override has to replace the earlier one
        // for the same asset.
        engine::Assets::SetOverride(c.asset, c.text);
        auto errors = SettingsAsset::Validate(c.asset);
        // One mistake has to give exactly one message. The ASSERT also protects the access to
        // errors[0] that follows.
        ASSERT_EQ(errors.size(), 1u) << c.text << "\n" << Joined(errors);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
    engine::Assets::SetOverride(BuildSettings::kAssetName,
                                std::string_view(R"({"isCN": "yes", "isTapTap": true})"));
    // The value is taken although this load has an error: the bad field keeps its default and the
    // good one beside it is still read.
    auto b = SettingsAsset::Load<BuildSettings>(BuildSettings::kAssetName).value;
    EXPECT_FALSE(b.isCN);
    EXPECT_TRUE(b.isTapTap);  // the other fields still read
}

TEST(GameGlobalAssetSettingDataTest, ToolIconEntriesAreCompletedInEnumOrder) {
    GameGlobalAssetSettingData d;
    d.toolIcons = {{ToolType::Erase, "icon_erase"}, {ToolType::Erase, "second"}};
    EXPECT_EQ(d.GetToolIcon(ToolType::Erase), "icon_erase");  // first entry of the type wins
    EXPECT_EQ(d.GetToolIcon(ToolType::Mark), std::nullopt);
    // Nothing but the getter has run so far, so the lookup itself completes the list. There are 75
    // tool types and Erase is present, which leaves 74 to append; the second Erase entry stays,
    // giving 76.
    ASSERT_EQ(d.toolIcons.size(), 2u + 74u);  // every other tool type appended once
    EXPECT_EQ(d.toolIcons[2].toolType, ToolType::None);
    EXPECT_EQ(d.toolIcons.back().toolType, ToolType::Village23);
    // Completing a complete list adds nothing.
    d.EnsureToolIconEntries();
    EXPECT_EQ(d.toolIcons.size(), 76u);
    // A created asset starts without the duplicate, hence 75 and not 76.
    EXPECT_EQ(GameGlobalAssetSettingData::CreateData().toolIcons.size(), 75u);
}

TEST(LevelHandBookInfoTest, TryGetLevelDataTakesTheFirstPresentEntry) {
    LevelHandBookInfo info;
    info.levels->push_back(std::nullopt);
    info.levels->push_back(LevelHandBookInfoEntry{"s_1", std::nullopt});
    info.levels->push_back(LevelHandBookInfoEntry{"s_2", HandBookData{{"rules"}}});
    info.levels->push_back(LevelHandBookInfoEntry{"s_2", HandBookData{{"later"}}});
    // Filled beforehand to show that "s_1", which is listed without data, counts as found and
    // empties the output instead of leaving old pages in it.
    HandBookData data{{"stale"}};
    EXPECT_TRUE(info.TryGetLevelData("s_1", data));
    EXPECT_TRUE(data.pageNames.empty());
    EXPECT_TRUE(info.TryGetLevelData("s_2", data));
    EXPECT_EQ(data.pageNames, std::vector<std::string>{"rules"});
    EXPECT_FALSE(info.ContainsLevel("s_3"));
    // The list itself may be absent. Then even "s_2", found a moment ago, is not contained.
    info.levels.reset();
    EXPECT_FALSE(info.ContainsLevel("s_2"));
}
