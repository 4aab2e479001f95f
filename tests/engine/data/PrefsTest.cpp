// Prefs: values survive a save and a fresh load; a damaged file is set aside, never fatal.
#include "engine/data/Prefs.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <tuple>

using engine::Files;
using engine::Prefs;
using engine::testing::ScopedEnv;
using engine::testing::ScratchDir;

namespace {
// Members are constructed before SetUp runs, so the data folder already points at the scratch
// folder when the store is reset, and no test touches the player's real preferences.
class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { Prefs::Reset(); }
    void TearDown() override { Prefs::Reset(); }

    ScratchDir dir_;
    ScopedEnv env_{"TAMSEL_DATA_DIR", dir_.path().string()};
};
}  // namespace

TEST_F(PrefsTest, RoundTripThroughTheFile) {
    Prefs::SetString("TamselGame_Token", "tok 令牌");
    Prefs::SetInt("Anti_PlayTime", -42);
    Prefs::SetFloat("volume", 0.3f);
    Prefs::SetFloat("whole", 2.0f);
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    // Setting and deleting change only the values in memory. Save is what creates the file.
    EXPECT_FALSE(Files::Exists(Prefs::FilePath())) << "nothing is written before Save";
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::FilePath(), dir_.path() / "prefs.json");
    auto perms = std::filesystem::status(Prefs::FilePath()).permissions();
    // Masks out the owner's bits and requires the rest to be empty: the file holds a token, so
    // group and others get no access.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    // Drops the values in memory, so the reads below have to come from the file.
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetString("TamselGame_Token"), "tok 令牌");
    EXPECT_EQ(Prefs::GetInt("Anti_PlayTime"), -42);
    // Compared exactly and not with a tolerance: 0.3f must come back as the same float after its
    // trip through text.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2.0f);
    // 2.0f must be stored so that it is still a float after loading. Were it written as a plain 2,
    // it would come back as an int and this read would return 2 and not the default 9.
    EXPECT_EQ(Prefs::GetInt("whole", 9), 9) << "a float key does not read as int";
    EXPECT_EQ(Prefs::GetString("Anti_PlayTime", "d"), "d");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetInt("missing", 5), 5);

    Prefs::DeleteAll();
    // DeleteAll needs a Save as well, or the next load would bring the old values back.
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("TamselGame_Token"));
}

// Each round plants a damaged file, triggers a load, checks the copy set aside and then shows that
// the store can be saved and loaded again. Numbering starts at the second copy: ".damaged",
// ".damaged.2", ".damaged.3".
TEST_F(PrefsTest, DamagedFileIsSetAsideAndStoreStartsEmpty) {
    // Each damage keeps its own copy; the earlier ones stay.
    const std::tuple<const char*, const char*, const char*> damaged[] = {
        {"truncated", "{\"TamselGame_Token\": \"ab", "prefs.json.damaged"},
        {"not an object", "[1, 2]", "prefs.json.damaged.2"},
        {"binary", "\x01\x02\xff", "prefs.json.damaged.3"},
    };
    for (const auto& [what, content, aside] : damaged) {
        // Forces a new load. The values saved in the previous round would otherwise still be in
        // memory and the damaged file would not be read.
        Prefs::Reset();
        ASSERT_TRUE(Files::WriteAtomicText(Prefs::FilePath(), content));
        engine::LogCapture log;
        // This first access loads the file, which is why the log capture has to exist before it.
        EXPECT_FALSE(Prefs::HasKey("TamselGame_Token")) << what;
        EXPECT_TRUE(log.Contains("damaged preferences")) << what;
        EXPECT_EQ(Files::ReadText(dir_.path() / aside), content) << what;

        Prefs::SetInt("after", 1);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Reset();
        EXPECT_EQ(Prefs::GetInt("after"), 1) << what;
    }
    // The first copy still holds its own bytes after two more rounds, so later damage did not
    // overwrite it.
    EXPECT_EQ(Files::ReadText(dir_.path() / "prefs.json.damaged"), std::get<1>(damaged[0]));
}

// An array is no preference value and 99999999999 does not fit a 32-bit int. Those two keys are
// dropped with one warning each, while their neighbours in the same file stay readable.
TEST_F(PrefsTest, UnusableValuesAreDroppedOthersKept) {
    ASSERT_TRUE(
        Files::WriteAtomicText(Prefs::FilePath(), R"({"a": "x", "b": [1], "c": 7, "d": 99999999999})"));
    engine::LogCapture log;
    EXPECT_EQ(Prefs::GetString("a"), "x");
    EXPECT_EQ(Prefs::GetInt("c"), 7);
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("d"));
    EXPECT_EQ(log.Count("unusable value"), 2);
}
