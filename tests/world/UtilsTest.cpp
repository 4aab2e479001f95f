// Angles, play time text and map file names.
#include "world/Utils.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/Localization.h"

using TamselPuzzle::Utils;

// Checks Utils helpers by their results: angles between positions, minute and second text,
// generated file names, and placeholder texts for blank map titles and descriptions. The first
// three tests need no set-up. The last one works on the shared localization state, so it resets
// that before reading the expected texts and again after switching the language.
TEST(Utils, AngleFrom2PosIsWholeDegreesInXZ) {
    struct Case {
        glm::vec3 to;
        float degrees;
    };
    const Case cases[] = {
        {{1, 0, 0}, 0},
        {{0, 7, 1}, 90},
        {{-1, 0, 0}, 180},
        {{0, 0, -2}, -90},
        {{1, 0, 1}, 45},
        {{1, 0, 0.57735f}, 30},
        {{-1, 0, -1.7320508f}, -120},
        {{1, 0, 0.01f}, 1},   // 0.573 degrees rounds up
        {{1, 0, 0.008f}, 0},  // 0.458 degrees rounds down
    };
    // Exact float comparison works here because results are whole degrees: 0.57735 over 1 is only
    // roughly 30 before rounding.
    for (const auto& c : cases) EXPECT_EQ(Utils::GetAngleFrom2Pos({0, 0, 0}, c.to), c.degrees) << c.degrees;
    EXPECT_EQ(Utils::GetAngleFrom2Pos({2, 0, 2}, {3, 0, 3}), 45.0f);
    // One direction step is 60 degrees, and 5 * 60 stays 300 instead of wrapping to -60.
    EXPECT_EQ(Utils::DirectionToDegree(5), 300.0f);
}

TEST(Utils, PlayTimeString) {
    struct Case {
        int sec;
        const char* text;
    };
    // Minutes never roll over into hours: 6001 is 100 * 60 + 1, so "100:01".
    const Case cases[] = {{0, "0:00"},   {59, "0:59"},    {60, "1:00"},    {125, "2:05"},
                          {187, "3:07"}, {3600, "60:00"}, {6001, "100:01"}};
    for (const auto& c : cases) EXPECT_EQ(Utils::GetPlayTimeString(c.sec), c.text);
}

TEST(Utils, GenerateFileNameHasStampAndLowerCaseGuid) {
    // regex_match must consume the whole name, so an extension or upper-case hex digit fails.
    const std::regex form(
        "map_20[0-9]{2}(0[1-9]|1[0-2])[0-3][0-9][0-2][0-9][0-5][0-9][0-5][0-9][0-9]{3}_[0-9a-f]{32}");
    // The set drops duplicates, so 20 entries at the end mean that names made in quick succession
    // all differ.
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        const std::string name = Utils::GenerateFileName("map");
        EXPECT_TRUE(std::regex_match(name, form)) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 20u);
}

TEST(Utils, AvoidEmptyMapTextsUsePlaceholdersOnlyForBlanks) {
    engine::Assets::Reset();
    engine::Localization::Reset();
    const std::string title = engine::Localization::Get("Menu/level_title_placeholder");
    const std::string desc = engine::Localization::Get("Menu/level_info_placeholder");
    ASSERT_NE(title, "Menu/level_title_placeholder");  // the shipped term exists

    // The last two hold Unicode spaces that take several bytes in UTF-8, which a byte-wise ASCII
    // check would miss.
    const char* blanks[] = {"", " ", "\t\n \r", "\u3000", " \u00a0\u2003 "};
    for (const char* b : blanks) {
        EXPECT_EQ(Utils::AvoidEmptyMapTitle(b), title) << b;
        EXPECT_EQ(Utils::AvoidEmptyMapDesc(b), desc) << b;
    }
    EXPECT_EQ(Utils::AvoidEmptyMapTitle(static_cast<const char*>(nullptr)), title);
    EXPECT_EQ(Utils::AvoidEmptyMapDesc(static_cast<const char*>(nullptr)), desc);

    // Text with any visible content comes back untrimmed, and the lone byte \xff, invalid as
    // UTF-8, counts as content.
    const char* texts[] = {"  a  ", "地图", "\u3000x", "\xff", "x\t"};
    for (const char* t : texts) {
        EXPECT_EQ(Utils::AvoidEmptyMapTitle(t), t);
        EXPECT_EQ(Utils::AvoidEmptyMapDesc(t), t);
    }

    ASSERT_TRUE(engine::Localization::SetLanguage("zh"));
    EXPECT_EQ(Utils::AvoidEmptyMapTitle(std::string("  ")),
              engine::Localization::Get("Menu/level_title_placeholder"));
    // title still holds the text from before the switch, so a difference shows the placeholder is
    // looked up at each call.
    EXPECT_NE(Utils::AvoidEmptyMapTitle(std::string("  ")), title);
    engine::Localization::Reset();
}
