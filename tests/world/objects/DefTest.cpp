// The tool name table.
#include <gtest/gtest.h>

#include <set>

#include "engine/data/Localization.h"
#include "world/objects/Def.h"
#include "world/objects/KeyNotFoundError.h"

namespace TamselPuzzle {
namespace {

// Walks every enum value up to Village23 and counts those that have a name, so a tool added
// without a name changes nothing here, while one added with a name changes the count.
TEST(Def, SeventyPairsMapBothWays) {
    std::set<std::string> names;
    int named = 0;
    for (int t = 0; t <= static_cast<int>(ToolType::Village23); ++t) {
        const auto tool = static_cast<ToolType>(t);
        // Unnamed tools are expected to raise and are skipped. The reverse lookup sits in the same
        // block, so a name that does not map back is not counted either and shows up as a short
        // total below.
        try {
            const std::string& name = Def::ToolType2Name(tool);
            EXPECT_EQ(Def::Name2ToolType(name), tool) << name;
            names.insert(name);
            ++named;
        } catch (const KeyNotFoundError&) {
        }
    }
    EXPECT_EQ(named, Def::ToolNameCount);
    // Two tools sharing a name would make this set smaller than the count.
    EXPECT_EQ(names.size(), 70u);
}

// Literal pairs are needed because the round trip above would still pass if two names were
// swapped.
TEST(Def, RowsOfTheTable) {
    const struct {
        ToolType tool;
        const char* name;
    } rows[] = {
        {ToolType::TrackSingleSlopeConner2, "single_slope_conner2"},
        {ToolType::BlockSetActive, "Set Active Block"},
        {ToolType::TrainAdd, "Train"},
        {ToolType::UnMark, "Solution Unmark"},
        {ToolType::TriggerAdd, "Add Trigger"},
        {ToolType::FactoryManufactureB, "manufacture_b"},
        {ToolType::StationScale, "factory1"},
        {ToolType::StationSubtract, "factory7"},
        {ToolType::Creature01, "creature1"},
        {ToolType::Creature12, "creature12"},
        {ToolType::CreatureHuman4, "creature_human4"},
        {ToolType::Village01, "village1"},
        {ToolType::Village23, "village23"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Def::ToolType2Name(row.tool), row.name);
        EXPECT_EQ(Def::Name2ToolType(row.name), row.tool);
    }
}

TEST(Def, UnnamedToolsAndUnknownNamesRaise) {
    // The last two values are cast from plain numbers and must raise like the unnamed tools.
    for (ToolType t : {ToolType::None, ToolType::TrackCreate, ToolType::TrackStraight, ToolType::TrackConner,
                       ToolType::FactoryManufacture, static_cast<ToolType>(75), static_cast<ToolType>(-1)}) {
        EXPECT_THROW(Def::ToolType2Name(t), KeyNotFoundError) << static_cast<int>(t);
    }
    // The plain producer has no tool name.
    for (const char* name : {"manufacture", "village0", "village01", "Village1", ""}) {
        // Names match exactly: village1 exists, but a leading zero or a capital letter makes it
        // unknown.
        EXPECT_THROW(Def::Name2ToolType(name), KeyNotFoundError) << name;
    }
}

TEST(Def, PlaceholderTextsFollowTheLanguage) {
    // The language is shared state, so it is set explicitly before the first text is read.
    ASSERT_TRUE(engine::Localization::SetLanguage("en"));
    const std::string title = Def::LocalEmptyFieldMapTitle();
    const std::string desc = Def::LocalEmptyFieldMapDesc();
    EXPECT_FALSE(title.empty());
    EXPECT_NE(title, "Menu/level_title_placeholder");  // a text, not the key
    EXPECT_NE(desc, "Menu/level_info_placeholder");
    ASSERT_TRUE(engine::Localization::SetLanguage("zh"));
    // A different text after the switch shows that the lookup happens on each call and is not kept
    // from the first one.
    EXPECT_NE(Def::LocalEmptyFieldMapTitle(), title);
    // Puts English back for tests that run later in the same process.
    engine::Localization::SetLanguage("en");
}

}  // namespace
}  // namespace TamselPuzzle
