// The storage facade: default implementation under the data folder, folder listing, the init gate.
#include "levels/save/MultiPlatformTool.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/Paths.h"
#include "levels/save/MultiPlatformToolDefaul.h"
#include "levels/save/SaveTestRecords.h"

namespace TamselPuzzle {
namespace {

namespace fs = std::filesystem;

// Runs the static MultiPlatformTool facade against real files in a temporary folder. The folder is
// named from the random seed and the running test, becomes the data folder, and is emptied before
// use. Dropping the installed instance makes the facade fall back to its default, which comes
// already initialised; the second test installs one by hand whose Init has not run. Instance and
// data folder are process-wide, so TearDown resets both before deleting the files.
class MultiPlatformToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("mpt_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        engine::Paths::SetDataDir(dir_);
        MultiPlatformTool::SetInst(nullptr);
    }
    void TearDown() override {
        MultiPlatformTool::SetInst(nullptr);
        engine::Paths::SetDataDir({});
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(MultiPlatformToolTest, DefaultStoresEncryptedFilesAndListsFolders) {
    EXPECT_TRUE(MultiPlatformTool::Inst().isInit);
    EXPECT_EQ(fs::path(MultiPlatformTool::PersistentDataPath()), dir_);

    const GameSaveSettings settings = testing::FullSettingsRecord();
    const std::string maps = (dir_ / "PlayerMaps").string();
    EXPECT_FALSE(MultiPlatformTool::Exists(maps));
    ASSERT_TRUE(MultiPlatformTool::CreateDirectory(maps));
    EXPECT_TRUE(MultiPlatformTool::Exists(maps));
    ASSERT_TRUE(MultiPlatformTool::Save(maps + "/a.bytes", settings));
    ASSERT_TRUE(MultiPlatformTool::Save(maps + "/b.bytes", settings));
    // A relative name lands under the data folder.
    ASSERT_TRUE(MultiPlatformTool::Save("settings.SGP", settings));

    // The side file takes the record's full name plus its own ending, and its text starts with the
    // UTF-8 byte order mark.
    EXPECT_EQ(*engine::Files::ReadText(dir_ / "settings.SGP.sgpmeta"),
              "\xEF\xBB\xBF{\"Encrypted\":\"True\"}");
    // The file must differ from the bare encoding, which shows it was encrypted; the load below
    // has to undo that.
    EXPECT_NE(*engine::Files::ReadAll(dir_ / "settings.SGP"), SaveFormat::Encode(settings));
    EXPECT_EQ(MultiPlatformTool::Load<GameSaveSettings>((dir_ / "settings.SGP").string()), settings);
    // The paths come back with the folder prefix exactly as it was passed in.
    EXPECT_EQ(MultiPlatformTool::GetFiles(maps, "*.bytes"),
              (std::vector<std::string>{maps + "/a.bytes", maps + "/b.bytes"}));
    EXPECT_FALSE(MultiPlatformTool::Exists(maps + "/a.bytes"));  // a folder test

    engine::LogCapture log;
    EXPECT_EQ(MultiPlatformTool::Load<GameSaveSettings>(maps + "/none.bytes"), std::nullopt);
    GameSaveSettings fallback;
    fallback.quality = 3;
    EXPECT_EQ(MultiPlatformTool::Load(maps + "/none.bytes", fallback), fallback);
    // Each of the two loads warns once about the missing file, with or without a fallback.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 2);
}

TEST_F(MultiPlatformToolTest, AnImplementationNotInitialisedWritesNothing) {
    MultiPlatformTool::SetInst(std::make_unique<MultiPlatformToolDefaul>());
    const GameSaveSettings settings = testing::FullSettingsRecord();
    const std::string path = (dir_ / "settings.SGP").string();

    engine::LogCapture log;
    EXPECT_FALSE(MultiPlatformTool::Save(path, settings));
    EXPECT_FALSE(fs::exists(path));
    GameSaveSettings fallback;
    fallback.quality = 2;
    EXPECT_EQ(MultiPlatformTool::Load(path, fallback), fallback);
    // The file does not exist either, so the fallback alone would not prove the gate; the message
    // does, once for the save and once for the load.
    EXPECT_EQ(log.Count("MultiPlatformTool is Not Init"), 2);

    // The one-argument load has no such gate.
    MultiPlatformTool::Inst().Init();
    ASSERT_TRUE(MultiPlatformTool::Save(path, settings));
    // Switched off by hand after a good save, so the file is there and only the gate could stop
    // the load.
    MultiPlatformTool::Inst().isInit = false;
    EXPECT_EQ(MultiPlatformTool::Load<GameSaveSettings>(path), settings);
}

}  // namespace
}  // namespace TamselPuzzle
