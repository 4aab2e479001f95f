// The player's files against hostile or unlucky conditions: pictures that do not decode, damage that
// happens twice, a password left by an older version, and a data folder the game cannot write.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../EngineFixture.h"
#include "engine/data/Paths.h"
#include "engine/io/Files.h"
#include "levels/SystemTool.h"
#include "levels/save/MultiPlatformTool.h"
#include "levels/save/SaveFileStore.h"
#include "levels/save/SaveFormat.h"

using namespace TamselPuzzle;
namespace fs = std::filesystem;

namespace {

engine::Bytes Picture(const std::string& name) {
    std::ifstream in(fs::path(TP_SOURCE_DIR) / "tests" / "fixtures" / "pictures" / name, std::ios::binary);
    return engine::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

constexpr const char* kHostilePictures[] = {
    "pnm16_header.pgm",         "radiance_header.hdr", "pnm_overflow.ppm",
    "jpeg_huffman_overrun.jpg", "jpeg_huge.jpg",       "png_no_idat.png",
    "png_claims_large.png",     "png_huge.png",        "png_truncated.png"};

class PlayerFilesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dataDir =
            fs::temp_directory_path() / ("tp_files_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        engine::Paths::SetDataDir(dataDir);
        StartScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Paths::SetDataDir({});
        fs::remove_all(dataDir);
    }
    // A scene's storage service, reading the files as a start does.
    void StartScene() {
        if (systems) engine::GameObject::Destroy(systems);
        Frames(1);
        systems = engine::GameObject::Create("Systems");
        storage = systems->AddComponent<SystemTool>();
        storage->loadSettingsOnStart = true;
        Frames(1);
    }
    static void WriteGarbage(const fs::path& path, const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteAtomicText(path, text));
    }
    // The record bytes of a file of the store, decrypted.
    static std::string Plain(const fs::path& path) {
        const auto bytes = SaveFileStore(SaveFileStoreSettings{}).ReadBytes(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    fs::path dataDir;
    engine::GameObject* systems = nullptr;
    SystemTool* storage = nullptr;
};

// Each crafted picture, as a map's own thumbnail and as a thumbnail image of the folder, lists as a
// missing thumbnail; the game goes on.
TEST_F(PlayerFilesTest, HostilePicturesListAsMissingThumbnails) {
    int n = 0;
    for (const char* picture : kHostilePictures) {
        const std::string inRecord = "rec" + std::to_string(n), inFolder = "jpg" + std::to_string(n++);
        GameSaveData map;
        map.info_title = picture;
        SaveTexture shot;
        shot.png = Picture(picture);
        ASSERT_FALSE(shot.png.empty()) << picture;
        map.ScreenShot = shot;
        ASSERT_TRUE(SystemTool::SaveData(inRecord, map)) << picture;
        ASSERT_TRUE(SystemTool::SaveData(inFolder, GameSaveData{}));
        ASSERT_TRUE(engine::Files::WriteAtomic(SystemTool::GetScreenShotPath(inFolder), Picture(picture)));
    }
    std::vector<std::string> files;
    SystemTool::ScreenshotTable shots;
    SystemTool::LoadMapList(files, shots);
    ASSERT_EQ(files.size(), 2 * std::size(kHostilePictures));
    for (const std::string& name : files) EXPECT_FALSE(shots.At(name)) << name;
    Frames(2);
    EXPECT_EQ(SystemTool::Inst, storage);
}

TEST_F(PlayerFilesTest, EachDamageKeepsItsOwnCopy) {
    const fs::path progress = dataDir / "player_progress.SGP";
    WriteGarbage(progress, "first damage");
    StartScene();
    WriteGarbage(progress, "second damage");
    StartScene();
    EXPECT_EQ(engine::Files::ReadText(dataDir / "player_progress.SGP.damaged"), "first damage");
    EXPECT_EQ(engine::Files::ReadText(dataDir / "player_progress.SGP.damaged.2"), "second damage");

    const fs::path settings = dataDir / "settings.SGP";
    for (const char* text : {"one", "two", "three"}) {
        WriteGarbage(settings, text);
        SystemTool::LoadSettings();
    }
    EXPECT_EQ(engine::Files::ReadText(dataDir / "settings.SGP.damaged"), "one");
    EXPECT_EQ(engine::Files::ReadText(dataDir / "settings.SGP.damaged.2"), "two");
    EXPECT_EQ(engine::Files::ReadText(dataDir / "settings.SGP.damaged.3"), "three");
}

TEST_F(PlayerFilesTest, PasswordOfAnOlderVersionIsGoneFromTheFileAfterAStart) {
    GameSaveSettings old;
    old.last_login_user = "alice";
    old.last_login_password = "hunter2";
    const fs::path path = dataDir / "settings.SGP";
    ASSERT_TRUE(MultiPlatformTool::Save(path.string(), old));
    ASSERT_NE(Plain(path).find("hunter2"), std::string::npos);

    StartScene();
    EXPECT_EQ(Plain(path).find("hunter2"), std::string::npos);
    EXPECT_EQ(storage->CurrentSettings.last_login_user, "alice");
    EXPECT_TRUE(storage->CurrentSettings.last_login_password.empty());
    // The account name stays in the file.
    const auto back = MultiPlatformTool::Load<GameSaveSettings>(path.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->last_login_user, "alice");
}

// A data folder that is a file, or lies inside one: said once, where it looked; saves say they failed.
TEST_F(PlayerFilesTest, UnwritableDataFolderIsReportedOnceAndSavesNeverSaySaved) {
    ASSERT_TRUE(engine::Files::WriteAtomicText(dataDir / "plain file", "x"));
    for (const fs::path& folder : {dataDir / "plain file", dataDir / "plain file" / "inside"}) {
        engine::Paths::SetDataDir(folder);
        SystemTool::_dataFolderChecked = false;
        log.Clear();
        StartScene();
        StartScene();  // a second scene says nothing more
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1) << folder;
        EXPECT_TRUE(log.Contains("cannot be written to the data folder " + folder.string())) << log.Errors();
        EXPECT_FALSE(log.Contains("Created : "));
        log.Clear();

        SystemTool::SavePlayerProgress();
        EXPECT_TRUE(log.Contains("player progress not saved"));
        EXPECT_FALSE(log.Contains("Saved ->"));
        EXPECT_FALSE(SystemTool::SaveData("Hills", GameSaveData{}));
        EXPECT_FALSE(log.Contains("SaveData -> "));
        log.Clear();  // the store's own error lines about each failed write
    }
    engine::Paths::SetDataDir(dataDir);
    SystemTool::_dataFolderChecked = false;
    EXPECT_TRUE(SystemTool::CheckDataFolderWritable());
}

}  // namespace
