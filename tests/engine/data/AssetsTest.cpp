// Assets: names cannot leave the assets folder; overrides win over files and show up in listings.
#include "engine/data/Assets.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "engine/data/Paths.h"

using engine::Assets;
using engine::Files;
using engine::testing::ScopedEnv;
using engine::testing::ScratchDir;

namespace {
class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Files::WriteAtomicText(dir_.path() / "assets/settings/A.json", R"({"a": 1})");
        Files::WriteAtomicText(dir_.path() / "assets/i18n/en.json", "{}");
        // This file exists one level above the assets folder, so an empty result for
        // "../secret.txt" means the name was refused and not merely that no such file was found.
        Files::WriteAtomicText(dir_.path() / "secret.txt", "outside");
        Assets::Reset();
    }
    void TearDown() override { Assets::Reset(); }

    // Must stay declared before env_, whose initializer reads its path. Destruction runs the other
    // way round: the variable is restored first, then the folder is removed.
    ScratchDir dir_;
    ScopedEnv env_{"TAMSEL_ASSETS_DIR", (dir_.path() / "assets").string()};
};
}  // namespace

TEST_F(AssetsTest, LoadsByRelativeNameAndRefusesEscapes) {
    EXPECT_EQ(Assets::LoadText("settings/A.json"), R"({"a": 1})");
    EXPECT_EQ(Assets::LoadText("settings/none.json"), std::nullopt);
    EXPECT_EQ(Assets::LoadText("settings"), std::nullopt) << "a folder is not an asset";
    EXPECT_TRUE(Assets::Exists("settings/A.json"));

    // Besides real escapes the table holds names that would stay inside the folder, such as
    // "settings//A.json" and "./settings/A.json". They are refused too, so an asset can't be
    // reached under a second spelling.
    const char* refused[] = {
        "../secret.txt",    "settings/../../secret.txt", "/etc/passwd", "",
        "settings//A.json", "./settings/A.json",         "settings/",   "settings\\A.json"};
    for (const char* name : refused) {
        // A new capture for each name, so a message logged for an earlier name can't satisfy the
        // check for this one.
        engine::LogCapture log;
        EXPECT_FALSE(Assets::IsValidName(name)) << name;
        EXPECT_EQ(Assets::LoadBytes(name), std::nullopt) << name;
        EXPECT_FALSE(Assets::Exists(name)) << name;
        EXPECT_TRUE(log.Contains("refused asset name")) << name;
    }
    // Overrides obey the same name rule: setting one under a refused name doesn't make that name
    // loadable.
    Assets::SetOverride("../secret.txt", "x");
    EXPECT_EQ(Assets::LoadText("../secret.txt"), std::nullopt);
}

// An override can replace a file (A.json goes from 1 to 2) or add a name with no file behind it
// (zh.json). Clearing brings the file's own value back.
TEST_F(AssetsTest, OverrideWinsAddsAndClears) {
    Assets::SetOverride("settings/A.json", R"({"a": 2})");
    Assets::SetOverride("i18n/zh.json", "{}");
    Assets::SetOverride("i18n/deeper/x.json", "{}");
    EXPECT_EQ(Assets::LoadText("settings/A.json"), R"({"a": 2})");
    EXPECT_EQ(Assets::LoadJson("settings/A.json").value["a"], 2);
    // The listing merges files and overrides in name order and does not descend:
    // "i18n/deeper/x.json" is set but left out.
    EXPECT_EQ(Assets::List("i18n", ".json"), (std::vector<std::string>{"i18n/en.json", "i18n/zh.json"}));

    Assets::ClearOverrides();
    EXPECT_EQ(Assets::LoadJson("settings/A.json").value["a"], 1);
    EXPECT_EQ(Assets::List("i18n", ".json"), (std::vector<std::string>{"i18n/en.json"}));
}

TEST_F(AssetsTest, LoadJsonErrorsNameTheAsset) {
    Assets::SetOverride("settings/Bad.json", "{oops");
    auto bad = Assets::LoadJson("settings/Bad.json");
    EXPECT_FALSE(bad);
    // rfind with start 0 returns 0 only when the text begins with the given prefix. What the
    // parser adds after it is left open.
    EXPECT_EQ(bad.error.rfind("asset settings/Bad.json: parse error", 0), 0u) << bad.error;
    EXPECT_EQ(Assets::LoadJson("settings/Missing.json").error, "asset settings/Missing.json: not found");
}
