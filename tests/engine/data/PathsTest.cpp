// Paths: the data folder's precedence, the assets folder override and the safe-name check.
#include "engine/data/Paths.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"

using engine::Paths;
using engine::testing::ScopedEnv;

namespace {
// One row of inputs and the folder they must lead to. An optional without a value unsets the
// variable, which differs from setting it to an empty string.
struct DataDirCase {
    const char* what;
    const char* flag;  // nullptr: no --data-dir
    std::optional<std::string> env, xdg, home;
    const char* expected;
};
}  // namespace

// The flag and TAMSEL_DATA_DIR are taken as they are, while the XDG and HOME folders get the
// game's own subfolder: "/x" becomes "/x/TamselPuzzle". An empty variable counts as unset, and a
// relative XDG path is passed over in favour of HOME.
TEST(Paths, DataDirPrecedenceFlagEnvXdgHome) {
    const DataDirCase cases[] = {
        {"flag wins", "/f", "/e", "/x", "/h", "/f"},
        {"env over xdg", nullptr, "/e", "/x", "/h", "/e"},
        {"xdg over home", nullptr, std::nullopt, "/x", "/h", "/x/TamselPuzzle"},
        {"home default", nullptr, std::nullopt, std::nullopt, "/h", "/h/.local/share/TamselPuzzle"},
        {"empty env is unset", nullptr, "", "/x", "/h", "/x/TamselPuzzle"},
        {"relative xdg ignored", nullptr, std::nullopt, "rel/dir", "/h", "/h/.local/share/TamselPuzzle"},
    };
    for (const auto& c : cases) {
        // All three variables are set or unset for one round, so values from the surrounding
        // environment can't leak into a case.
        ScopedEnv env("TAMSEL_DATA_DIR", c.env), xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        // Without this, the "/f" set in the first case would still win in all later ones.
        Paths::Reset();
        if (c.flag) Paths::SetDataDir(c.flag);
        EXPECT_EQ(Paths::DataDir(), std::filesystem::path(c.expected)) << c.what;
    }
    // A relative flag is resolved against the current directory, so the result is absolute.
    Paths::SetDataDir("relative/data");
    EXPECT_EQ(Paths::DataDir(), std::filesystem::current_path() / "relative/data");
    // An empty flag withdraws the earlier one, and the environment variable decides again.
    Paths::SetDataDir("");
    ScopedEnv env("TAMSEL_DATA_DIR", "/e");
    EXPECT_EQ(Paths::DataDir(), std::filesystem::path("/e"));
    Paths::Reset();
}

TEST(Paths, AssetsDirFromEnvElseFoundFolder) {
    {
        ScopedEnv env("TAMSEL_ASSETS_DIR", "/somewhere/assets");
        EXPECT_EQ(Paths::AssetsDir(), std::filesystem::path("/somewhere/assets"));
    }
    // Unsets the variable, so that the folder has to be found by searching.
    ScopedEnv env("TAMSEL_ASSETS_DIR", std::nullopt);
    Paths::Reset();
    // The test executable lives in the build tree, under the source tree that holds assets/.
    EXPECT_TRUE(std::filesystem::exists(Paths::AssetsDir() / "i18n" / "en.json")) << Paths::AssetsDir();
}

// Only the whole names "." and ".." are refused for their dots, so "..hidden" and "a..b" pass.
// Both kinds of slash are refused anywhere. The null byte case passes a length of 3, because a
// plain literal would end at the null and arrive as "a". The length limit is inclusive and counts
// bytes.
TEST(Paths, SafeNameTable) {
    const std::pair<std::string, bool> cases[] = {
        {"level_01", true},
        {"my map.v2", true},
        {"地图", true},
        {"..hidden", true},
        {"a..b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/abs", false},
        {"../up", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
        {std::string(Paths::kMaxNameBytes, 'x'), true},
        {std::string(Paths::kMaxNameBytes + 1, 'x'), false},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(Paths::IsSafeName(name), safe) << "'" << name << "'";
    // The second argument replaces the default limit: four bytes do not fit into three.
    EXPECT_FALSE(Paths::IsSafeName("abcd", 3));
}
