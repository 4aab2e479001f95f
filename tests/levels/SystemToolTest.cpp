// The storage service: settings, progress, local map files and their list, thumbnails and uploads.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "../EngineFixture.h"
#include "LoopbackServer.h"
#include "StandinService.h"
#include "editor/EditorCore.h"
#include "engine/backend/Display.h"
#include "engine/backend/ScreenCapture.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/Localization.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/io/Files.h"
#include "levels/EditorUIManager.h"
#include "levels/GameSceneLocal.h"
#include "levels/GameSceneManager.h"
#include "levels/LevelManager.h"
#include "levels/SystemTool.h"
#include "levels/save/MultiPlatformTool.h"
#include "levels/save/SaveFileStore.h"
#include "levels/save/SaveFormat.h"
#include "online/AccountPasswordForm.h"
#include "online/AccountRegisterForm.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "online/ServiceConfig.h"
#include "platform/Analytics.h"
#include "platform/PlatformManager.h"
#include "ui/MainMenuMap.h"
#include "ui/UploadPanel.h"
#include "ui/WaitPanel.h"

using namespace TamselPuzzle;
namespace fs = std::filesystem;

namespace {

// An image with its left part (up to `split` columns) one colour and the rest another.
engine::Image TwoColumns(int w, int h, int split, std::array<std::uint8_t, 3> left,
                         std::array<std::uint8_t, 3> right) {
    // Makes pictures whose scaled or cropped result can be predicted from the column where the
    // colour changes. Column `split` is the first of the right colour, so a split at 32 in 64
    // columns gives two equal halves.
    engine::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Four bytes a pixel, row after row: at a width of 64, pixel (3, 2) starts at byte (2
            // * 64 + 3) * 4 = 524. The cast widens the product before it is multiplied.
            std::uint8_t* p = &img.Pixels()[(static_cast<std::size_t>(y) * w + x) * 4];
            const auto& c = x < split ? left : right;
            p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
        }
    return img;
}

// Row 0 is the top of the picture. The channels are widened to int so that they compare with plain
// numbers; x and row are not checked against the size.
std::array<int, 4> PixelAt(const engine::Image& img, int x, int row) {
    const std::uint8_t* p = &img.Pixels()[(static_cast<std::size_t>(row) * img.Width() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Runs the storage service against a folder of its own. Much of what the service touches is
// static, so SetUp puts each of those values into a known state before it creates the service.
// NewScene replaces the service but keeps the folder, which shows what really went through the
// files.
class StorageTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Process id and test name together keep apart tests that run at the same time in several
        // processes.
        dataDir =
            fs::temp_directory_path() / ("tp_storage_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        engine::Paths::SetDataDir(dataDir);
        engine::Display::Reset();
        engine::QualitySettings::level = 0;
        engine::ScreenCapture::SetSource({});
        PlatformManager::resMaxWidth = 1920;
        PlatformManager::resMaxHeight = 1080;
        SystemTool::CurrentMapName.clear();
        SystemTool::_mapFileList.clear();
        SystemTool::_initFinished = false;
        Analytics::Sent.clear();
        NetworkMessagePanel::Text.clear();
        WaitPanel::Key.clear();
        WaitPanel::ShowCount = 0;
        UploadPanel::ShowCount = 0;
        UploadPanel::ScrShot.reset();
        EditorUIManager::UiMuteCount = 0;
        EditorUIManager::UiHiddenForSaveCount = 0;
        EditorCore::TestMode = false;
        // Starts as modified so that a test can see a finished save clear it.
        LevelManager::ModifiedAfterSave = true;
        // Has to come last: the service reads its progress from the data folder when it starts, so
        // the folder and the static values must be ready by then.
        AddSystems();
    }
    void TearDown() override {
        // The engine goes down first, while the folder still exists; the folder is deleted at the
        // very end.
        EngineTest::TearDown();
        engine::ScreenCapture::SetSource({});
        engine::Display::Reset();
        engine::Localization::Reset();
        engine::Paths::SetDataDir({});
        fs::remove_all(dataDir);
    }

    // A second scene's service reading the same files.
    void NewScene() {
        engine::GameObject::Destroy(systems);
        // A frame passes between the old service and the new one, so that the destroyed object is
        // gone before its successor is added.
        Frames(1);
        AddSystems();
    }
    // The storage service beside a game-scene manager whose graph notes the events it is sent.
    void AddSystems() {
        systems = engine::GameObject::Create("Systems");
        graph = systems->AddComponent<engine::FsmRunner>();
        // A minimal graph in place of the real one. Both event states return to Idle when
        // finished, so the same event can be received and counted again.
        auto loaded = engine::FsmGraph::Parse(R"({ "start": "Idle", "states": {
            "Idle": { "on": { "Map Loaded": "MapLoaded", "on goal finished": "GoalDone" } },
            "MapLoaded": { "finished": "Idle" }, "GoalDone": { "finished": "Idle" } } })",
                                              "events");
        ASSERT_TRUE(loaded) << loaded.error;
        // The runner has its graph before the manager is added to the same object.
        graph->SetGraph(loaded.graph);
        systems->AddComponent<GameSceneManager>();
        auto* local = systems->AddComponent<GameSceneLocal>();
        local->uiMuteRoot = engine::GameObject::Create("Mutable UI");
        storage = systems->AddComponent<SystemTool>();
        Frames(1);
    }
    // Counts over the whole life of the current runner. NewScene creates another runner, and the
    // counts start again from 0.
    int Entered(const std::string& state) const {
        const auto& seen = graph->EnteredStates();
        return static_cast<int>(std::count(seen.begin(), seen.end(), state));
    }
    // Turns the running systems into an Android build. The component sits on the systems object,
    // so it is lost with NewScene, and it has to be added before the settings are loaded or
    // applied.
    PlatformManager* Phone() {
        auto* pm = systems->AddComponent<PlatformManager>();
        pm->build.targetPlatform = BuildTargetPlatform::Android;
        return pm;
    }
    // The picture is the same in each call, so a test can build a second record with the same
    // title and compare thumbnails with it. 64 by 36 already has the 16:9 shape of a thumbnail.
    static GameSaveData MapWithThumbnail(const std::string& title) {
        GameSaveData r;
        r.info_title = title;
        r.info_desc = "desc of " + title;
        r.ScreenShot = SaveTexture::FromImage(TwoColumns(64, 36, 32, {255, 0, 0}, {0, 0, 255}));
        return r;
    }
    static void WriteGarbage(const fs::path& path) {
        ASSERT_TRUE(engine::Files::WriteAtomicText(path, "this is no record, just some bytes"));
    }

    fs::path dataDir;
    engine::GameObject* systems = nullptr;
    engine::FsmRunner* graph = nullptr;
    SystemTool* storage = nullptr;
};

// ---- settings ----

TEST_F(StorageTest, NoSettingsFileGivesTheDesktopDefaults) {
    // SetUp leaves the level at 0; with 3 the quality check below shows that the default is taken
    // from the running engine and is not a constant.
    engine::QualitySettings::level = 3;
    SystemTool::LoadSettings();
    const GameSaveSettings& s = storage->CurrentSettings;
    // The default window is 1280 by 720 although the screen set up for the test allows 1920 by
    // 1080.
    EXPECT_EQ(s.resolutionWidth, 1280);
    EXPECT_EQ(s.resolutionHeight, 720);
    EXPECT_FALSE(s.windowed);
    EXPECT_FLOAT_EQ(s.screenMargin, 64.f);
    EXPECT_TRUE(s.Vibration);
    EXPECT_FALSE(s.muteMusic);
    EXPECT_FALSE(s.muteSfx);
    EXPECT_EQ(s.quality, 3);
    EXPECT_EQ(s.framerate, 0);
}

TEST_F(StorageTest, FirstStartTakesTheLanguageOfTheSystemLocale) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Only the language part counts: both Chinese regions give "zh", and French, "C" and an empty
    // locale fall back to "en".
    const Case cases[] = {{"zh_CN.UTF-8", "zh"}, {"zh_TW", "zh"}, {"en_GB.UTF-8", "en"},
                          {"fr_FR.UTF-8", "en"}, {"C", "en"},     {"", "en"}};
    const char* old = std::getenv("LC_ALL");
    // Copied at once, because the setenv calls below may invalidate the pointer that getenv
    // returned.
    const std::string saved = old ? old : "";
    const char* oldLang = std::getenv("LANG");
    const std::string savedLang = oldLang ? oldLang : "";
    for (const auto& c : cases) {
        setenv("LC_ALL", c.locale, 1);
        // An empty row stands for no locale at all. LC_ALL takes precedence over LANG, so it is
        // removed and LANG is emptied.
        if (!*c.locale) unsetenv("LC_ALL");
        if (!*c.locale) setenv("LANG", "", 1);
        // No settings file is ever saved in this test, so each pass is a first start again.
        SystemTool::LoadSettings();
        EXPECT_EQ(storage->CurrentSettings.Language, c.language) << c.locale;
    }
    // The old pointer is only tested here, not read. It tells a variable that was unset from one
    // that was set to an empty text.
    if (old) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    if (oldLang) setenv("LANG", savedLang.c_str(), 1);
}

TEST_F(StorageTest, SavedSettingsComeBackEncryptedWithASideFileAndAtLeast640x360) {
    // Below the minimum in both directions, so that width and height are each seen to be raised.
    storage->CurrentSettings.resolutionWidth = 320;
    storage->CurrentSettings.resolutionHeight = 200;
    storage->CurrentSettings.windowed = true;
    // Only the engine's level is set, not the one in the settings. The 5 read back further down
    // shows that saving takes over the level in use.
    engine::QualitySettings::level = 5;
    SystemTool::SaveSettings();
    const fs::path file = dataDir / "settings.SGP";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(fs::exists(dataDir / "settings.SGP.sgpmeta"));
    // Differing from the bare encoding shows that the record does not lie in the file as plain
    // bytes.
    EXPECT_NE(*engine::Files::ReadAll(file), SaveFormat::Encode(storage->CurrentSettings));

    // A new service has nothing in memory, so the values checked next must come from the file.
    NewScene();
    SystemTool::LoadSettings();
    EXPECT_EQ(storage->CurrentSettings.resolutionWidth, 640);
    EXPECT_EQ(storage->CurrentSettings.resolutionHeight, 360);
    EXPECT_TRUE(storage->CurrentSettings.windowed);
    EXPECT_EQ(storage->CurrentSettings.quality, 5);
}

TEST_F(StorageTest, DamagedSettingsFileGivesTheDefaultsAndIsKeptAside) {
    WriteGarbage(dataDir / "settings.SGP");
    SystemTool::LoadSettings();
    EXPECT_EQ(storage->CurrentSettings.resolutionWidth, 1280);
    EXPECT_TRUE(log.Contains("settings file unreadable"));
    // The damaged file is moved, not copied: its bytes remain under the new name and the usual
    // name is free for the next save.
    EXPECT_TRUE(fs::exists(dataDir / "settings.SGP.damaged"));
    EXPECT_FALSE(fs::exists(dataDir / "settings.SGP"));
}

TEST_F(StorageTest, FramerateOptionsSetTheRateOrLeaveIt) {
    struct Case {
        int option;
        int rate;
    };
    // 45 is none of the expected rates, so the first case cannot pass by finding its value already
    // there.
    engine::Display::targetFrameRate = 45;
    for (const Case c : {Case{1, 60}, Case{2, 30}, Case{0, -1}, Case{7, -1}}) {
        SystemTool::SetFramerate(c.option);
        EXPECT_EQ(engine::Display::targetFrameRate, c.rate) << "option " << c.option;
        // The option is stored as given, even 7, which has no rate of its own and ends at -1 like
        // option 0.
        EXPECT_EQ(storage->CurrentSettings.framerate, c.option);
        EXPECT_EQ(engine::Display::vSyncCount, 0);
    }
}

TEST_F(StorageTest, OnAPhoneLowQualityRunsAt60AndAnyOtherAtHighAnd30) {
    Phone();
    // The phone reports an upright screen of 1080 by 2340. The game runs lengthwise, so the longer
    // side has to become the width.
    PlatformManager::resMaxWidth = 1080;
    PlatformManager::resMaxHeight = 2340;
    SystemTool::LoadSettings();
    EXPECT_EQ(storage->CurrentSettings.resolutionWidth, 2340);
    EXPECT_EQ(storage->CurrentSettings.resolutionHeight, 1080);
    EXPECT_FALSE(storage->CurrentSettings.windowed);

    storage->CurrentSettings.quality = 1;  // "Low"
    // The rate depends on the quality here, not on the frame rate option: Low gives 60.
    storage->ApplySettings(false);
    EXPECT_EQ(engine::QualitySettings::names[engine::QualitySettings::level], "Low");
    EXPECT_EQ(engine::Display::targetFrameRate, 60);

    // Higher than a phone is given: Ultra is brought down to High, and the rate drops to 30. This
    // call passes true, and the checks of the screen follow it.
    storage->CurrentSettings.quality = 5;  // "Ultra"
    storage->ApplySettings(true);
    EXPECT_EQ(engine::QualitySettings::names[engine::QualitySettings::level], "High");
    EXPECT_EQ(engine::Display::targetFrameRate, 30);
    EXPECT_TRUE(engine::Display::fullScreen);
    EXPECT_EQ(engine::Screen::width, 2340);
}

TEST_F(StorageTest, DesktopResolutionLargerThanTheScreenIsReplacedByTheLargest) {
    SystemTool::SetResolution(1600, 900);
    EXPECT_EQ(engine::Screen::width, 1600);
    EXPECT_EQ(storage->CurrentSettings.resolutionHeight, 900);
    // Only the width is too large. Both sides are replaced all the same, so the height ends at
    // 1080 and not at the 900 asked for.
    SystemTool::SetResolution(3840, 900);
    EXPECT_TRUE(log.Contains("3840 x 900 is invalid > 1920 x 1080, set to 1920 x 1080"));
    EXPECT_EQ(storage->CurrentSettings.resolutionWidth, 1920);
    EXPECT_EQ(engine::Screen::height, 1080);
}

// ---- progress ----

TEST_F(StorageTest, ProgressChangesAreSavedOnceAndReadInTheNextScene) {
    // Lines logged while the fixture started must not enter the count.
    log.Clear();
    SystemTool::SetCloudMapPlayed("cloud-1");
    SystemTool::SetCloudMapPlayed("cloud-1");
    SystemTool::SetHandbookRead("hb_3");
    SystemTool::SetHandbookRead("hb_3");
    // Four calls but two changes: repeating a mark that is already set does not write the file
    // again.
    EXPECT_EQ(log.Count("Player Progress Saved"), 2);

    NewScene();
    EXPECT_TRUE(SystemTool::IsCloudMapPlayed("cloud-1"));
    EXPECT_TRUE(SystemTool::IsHandbookRead("hb_3"));
    EXPECT_FALSE(SystemTool::IsCloudMapPlayed("cloud-2"));
}

TEST_F(StorageTest, OnlyTheFirstFinishSendsTheEventAndABetterCoinRecordStays) {
    // Lets game time pass, so that the event has an elapsed time above 0.4 to report.
    Frames(30);
    SystemTool::ProgressSetLevelFinished("s_10010", false);
    ASSERT_EQ(Analytics::Sent.size(), 1u);
    EXPECT_EQ(Analytics::Sent[0].name, "first_time_level_finished");
    EXPECT_EQ(Analytics::Sent[0].parameters["level_id"], "s_10010");
    EXPECT_GT(Analytics::Sent[0].parameters["time_elapsed"].get<float>(), 0.4f);
    EXPECT_FALSE(fs::exists(dataDir / "player_progress.SGP"));  // saveNow false

    // A record better than the one a plain finish would leave. The second finish must neither
    // lower it nor send the event again, but with true it does write the file.
    storage->PlayerProgress.SetLevelCoin("s_10010", 3);
    SystemTool::ProgressSetLevelFinished("s_10010", true);
    EXPECT_EQ(Analytics::Sent.size(), 1u);
    EXPECT_EQ(storage->PlayerProgress.GetLevelCoin("s_10010"), 3);
    EXPECT_TRUE(SystemTool::IsLevelFinished("s_10010"));
    EXPECT_TRUE(fs::exists(dataDir / "player_progress.SGP"));
}

TEST_F(StorageTest, DamagedProgressFileStartsFreshWithoutLosingTheFile) {
    NewScene();
    // Damaged between two scenes, because the service reads the progress when it starts.
    WriteGarbage(dataDir / "player_progress.SGP");
    NewScene();
    // Counts as loaded even though the file was unreadable, so that the fresh progress can be
    // saved again, which the next steps verify.
    EXPECT_TRUE(storage->_playerProgressLoaded);
    EXPECT_TRUE(storage->PlayerProgress.levelFinished.empty());
    EXPECT_TRUE(fs::exists(dataDir / "player_progress.SGP.damaged"));
    SystemTool::SetEditorModePlayed();
    NewScene();
    EXPECT_TRUE(SystemTool::HasPlayedEditorMode());
}

// ---- local map files ----

TEST_F(StorageTest, MapNamesMustBeOnePlainFileName) {
    struct Case {
        const char* name;
        bool valid;
    };
    // Both kinds of slash are refused on each platform, and so are the two names that stand for
    // folders. Spaces and letters outside ASCII are allowed.
    for (const Case c : {Case{"", false}, Case{"a/b", false}, Case{"a\\b", false}, Case{"..", false},
                         Case{".", false}, Case{"my map 2", true}, Case{"小火车", true}}) {
        EXPECT_EQ(SystemTool::IsValidFilename(c.name), c.valid) << c.name;
    }
    EXPECT_FALSE(SystemTool::Open("../settings"));
    // From the map folder this name would lead one level up, to escape.bytes in the data folder,
    // which is where the next check looks.
    EXPECT_FALSE(SystemTool::SaveData("../escape", MapWithThumbnail("x")));
    EXPECT_FALSE(fs::exists(dataDir / "escape.bytes"));
    // A refused name must not reach the game scene as a loaded map.
    EXPECT_EQ(Entered("MapLoaded"), 0);
}

TEST_F(StorageTest, SavedMapOpensWithItsTextsAndThumbnailAndAMissingOneIsEmpty) {
    ASSERT_TRUE(SystemTool::SaveData("Hills", MapWithThumbnail("Hills")));
    EXPECT_TRUE(fs::exists(dataDir / "PlayerMaps" / "Hills.bytes.sgpmeta"));
    ASSERT_TRUE(SystemTool::Open("Hills"));
    EXPECT_EQ(SystemTool::GetCurrentSceneTitle(), "Hills");
    EXPECT_EQ(SystemTool::GetCurrentSceneDesc(), "desc of Hills");
    EXPECT_EQ(storage->currentSceneScreenshot, MapWithThumbnail("Hills").ScreenShot);
    EXPECT_EQ(SystemTool::CurrentMapName, "Hills");
    EXPECT_GT(storage->CurrentSceneDateTime, 0);

    // A name without a file is not an error. It opens an empty map, which has to clear the title
    // and thumbnail of the one before.
    ASSERT_TRUE(SystemTool::Open("Nowhere"));
    EXPECT_EQ(SystemTool::GetCurrentSceneTitle(), "");
    EXPECT_FALSE(storage->currentSceneScreenshot);
    // One event for the saved map and one for the empty one.
    EXPECT_EQ(Entered("MapLoaded"), 2);
}

TEST_F(StorageTest, DamagedMapFileIsRefusedAndTheLastMapStays) {
    ASSERT_TRUE(SystemTool::SaveData("Good", MapWithThumbnail("Good")));
    ASSERT_TRUE(SystemTool::Open("Good"));
    WriteGarbage(dataDir / "PlayerMaps" / "Bad.bytes");
    EXPECT_FALSE(SystemTool::Open("Bad"));
    EXPECT_TRUE(log.Contains("damaged map file"));
    EXPECT_EQ(storage->_loadedGameData->info_title, "Good");
    // Name and record change together or not at all: after the refusal both still belong to the
    // map opened before, and no second event was sent.
    EXPECT_EQ(SystemTool::CurrentMapName, "Good");
    EXPECT_EQ(Entered("MapLoaded"), 1);
}

TEST_F(StorageTest, MapListExtractsMissingThumbnailsCachesTitlesAndListsADamagedFile) {
    ASSERT_TRUE(SystemTool::SaveData("A", MapWithThumbnail("Title A")));
    ASSERT_TRUE(SystemTool::SaveData("B", MapWithThumbnail("Title B")));
    // B gets its thumbnail file beforehand, which leaves A and C as the two that are missing.
    ASSERT_TRUE(SystemTool::SaveScreenShot("B", MapWithThumbnail("B").ScreenShot));
    WriteGarbage(dataDir / "PlayerMaps" / "C.bytes");
    // The saves above may log as well; the counts below concern the listing alone.
    log.Clear();

    std::vector<std::string> files;
    SystemTool::ScreenshotTable shots;
    SystemTool::LoadMapList(files, shots);
    // A damaged map stays in the list, so the player can see it and delete it. It just has no
    // thumbnail.
    EXPECT_EQ(files, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(fs::exists(dataDir / "PlayerMapsScreenShots" / "A.jpg"));
    EXPECT_TRUE(log.Contains("PlayerMapManager : miss 2 screenshots"));
    ASSERT_TRUE(shots.At("A") && shots.At("B"));
    EXPECT_EQ(shots.At("A")->width, 64);
    EXPECT_FALSE(shots.At("C"));
    EXPECT_TRUE(log.Contains("damaged map file"));
    // The titles found during the listing are stored with one save for all maps, not one for each.
    EXPECT_EQ(log.Count("Player Progress Saved"), 1);

    // The titles now come from the progress file's cache, without reading the maps.
    NewScene();
    // Starts as true so that the false checked below must have been written by the call.
    bool loaded = true;
    EXPECT_EQ(SystemTool::CheckAndGetTitle("B", loaded, false), "Title B");
    EXPECT_FALSE(loaded);
    // Changes only the cached title, not the map. Passing true next reads the map itself and so
    // brings back "Title B"; false would have been content with the cache.
    SystemTool::OverwriteTitle("B", "Renamed");
    EXPECT_EQ(SystemTool::CheckAndGetTitle("B", loaded, true), "Title B");
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(SystemTool::IsFileExist("C"));
}

TEST_F(StorageTest, DeletingTheSelectedMapRemovesItsFilesAndTitleAndNothingOutsideTheFolder) {
    ASSERT_TRUE(SystemTool::SaveData("A", MapWithThumbnail("Title A")));
    ASSERT_TRUE(SystemTool::SaveData("B", MapWithThumbnail("Title B")));
    auto* menu = systems->AddComponent<MainMenuMap>();
    // Refreshing the menu builds its list, selects a map and extracts the thumbnail files, so B
    // now has all three of its files.
    menu->UpdateAfterFileChanged();
    ASSERT_EQ(menu->selectedMap, "B");
    ASSERT_TRUE(fs::exists(dataDir / "PlayerMapsScreenShots" / "B.jpg"));
    // Makes B the open map as well, because deleting it also has to clear that name.
    SystemTool::CurrentMapName = "B";

    MainMenuMap::ConfirmDeleteMap();
    for (const char* gone :
         {"PlayerMaps/B.bytes", "PlayerMaps/B.bytes.sgpmeta", "PlayerMapsScreenShots/B.jpg"})
        EXPECT_FALSE(fs::exists(dataDir / gone)) << gone;
    EXPECT_EQ(menu->files, std::vector<std::string>{"A"});
    EXPECT_EQ(menu->selectedMap, "A");
    EXPECT_EQ(SystemTool::CurrentMapName, "");
    // A title left in the cache would be shown for the next map called B, which the following
    // steps try.
    EXPECT_FALSE(storage->PlayerProgress.mapFileTitleCaches.Find("B"));

    // A new map of the same name shows its own title.
    ASSERT_TRUE(SystemTool::SaveData("B", MapWithThumbnail("Another B")));
    // With false the cache would win if it still held an entry, so the old title would appear
    // here.
    bool loaded = false;
    EXPECT_EQ(SystemTool::CheckAndGetTitle("B", loaded, false), "Another B");

    // Creates the file that "../settings.SGP" would lead to; without it the refusal could not be
    // told from a file that was not found.
    SystemTool::SaveSettings();
    for (const char* name : {"../settings.SGP", "..", "", "Nowhere"})
        EXPECT_FALSE(SystemTool::DeleteMap(name)) << name;
    EXPECT_TRUE(fs::exists(dataDir / "settings.SGP"));
    EXPECT_TRUE(fs::exists(dataDir / "PlayerMaps" / "A.bytes"));
}

// ---- saves with capture ----

TEST_F(StorageTest, EditorSaveCapturesAtFrameEndsAndWritesTheMapAndItsThumbnail) {
    // A full-size picture of known content in place of the real frame buffer. Its width of 1920 is
    // reduced to the 640 checked below.
    engine::ScreenCapture::SetSource([] { return TwoColumns(1920, 1080, 960, {200, 0, 0}, {0, 200, 0}); });
    auto* menu = systems->AddComponent<MainMenuMap>();
    SystemTool::SetCurrentSceneTitle("Bridge");
    SystemTool::SetCurrentSceneDesc("Over the river");
    // Without a thumbnail in hand this call only prepares the capture: it enters test mode and
    // hides the UI. Nothing is on disk until the frame has ended.
    SystemTool::InEditorSave("Bridge");
    EXPECT_TRUE(EditorCore::TestMode);
    EXPECT_EQ(EditorUIManager::UiHiddenForSaveCount, 1);
    EXPECT_FALSE(fs::exists(dataDir / "PlayerMaps" / "Bridge.bytes"));

    // The first frame end takes the picture and writes the map and the thumbnail.
    Frames(1);
    ASSERT_TRUE(storage->currentSceneScreenshot);
    EXPECT_EQ(storage->currentSceneScreenshot->width, 640);
    EXPECT_TRUE(fs::exists(dataDir / "PlayerMaps" / "Bridge.bytes"));
    EXPECT_TRUE(fs::exists(dataDir / "PlayerMapsScreenShots" / "Bridge.jpg"));
    // Still set: the flag is cleared together with the return from test mode, one frame later.
    EXPECT_TRUE(LevelManager::ModifiedAfterSave);

    // The second frame end leaves test mode, shows the UI again, reports the save and refreshes
    // the menu's list.
    Frames(1);
    EXPECT_FALSE(EditorCore::TestMode);
    EXPECT_EQ(EditorUIManager::UiHiddenForSaveCount, 0);
    EXPECT_FALSE(LevelManager::ModifiedAfterSave);
    EXPECT_EQ(WaitPanel::Key, "MSG/level_saved");
    EXPECT_FLOAT_EQ(WaitPanel::WaitTime, 1.f);
    EXPECT_EQ(menu->files, std::vector<std::string>{"Bridge"});

    // Read by a store of its own, so what is checked is the file and not the record the service
    // keeps in memory.
    auto record = SaveFileStore().Read<GameSaveData>(dataDir / "PlayerMaps" / "Bridge.bytes");
    ASSERT_TRUE(record && record->ScreenShot);
    EXPECT_EQ(record->info_title, "Bridge");
    EXPECT_EQ(record->info_desc, "Over the river");
    EXPECT_EQ(record->ScreenShot, storage->currentSceneScreenshot);

    // With a thumbnail in hand the next save writes at once, without a capture.
    LevelManager::ModifiedAfterSave = true;
    SystemTool::InEditorSave("Bridge 2");
    EXPECT_TRUE(fs::exists(dataDir / "PlayerMaps" / "Bridge 2.bytes"));
    // Cleared without a single frame in between, which shows that this save did not wait for a
    // capture.
    EXPECT_FALSE(LevelManager::ModifiedAfterSave);
    EXPECT_FALSE(EditorCore::TestMode);
}

TEST_F(StorageTest, EditorSaveUnderAnInvalidNameWritesNothingAndSaysNothingSaved) {
    // Two levels up from the map folder is the parent of the data folder, where the last check
    // looks for the file.
    SystemTool::InEditorSave("../../outside");
    Frames(2);
    EXPECT_FALSE(EditorCore::TestMode);
    // The map still counts as modified and no message appears, so the player is not led to believe
    // that it was stored.
    EXPECT_TRUE(LevelManager::ModifiedAfterSave);
    EXPECT_EQ(WaitPanel::ShowCount, 0);
    // is_empty throws for a missing path, so this also requires the map folder to exist.
    EXPECT_TRUE(fs::is_empty(dataDir / "PlayerMaps"));
    EXPECT_FALSE(fs::exists(dataDir.parent_path() / "outside.bytes"));
}

TEST_F(StorageTest, SaveAndUploadOpensTheUploadPanelAfterTwoFrameEnds) {
    SystemTool::SetCurrentSceneTitle("Up");
    SystemTool::SaveAndUpload("Up");
    Frames(1);
    // The first frame end belongs to the capture and the save. The panel must wait for the second,
    // so that it finds both finished.
    EXPECT_EQ(UploadPanel::ShowCount, 0);
    Frames(1);
    EXPECT_EQ(UploadPanel::ShowCount, 1);
    EXPECT_EQ(UploadPanel::Title, "Up");
    EXPECT_TRUE(UploadPanel::ScrShot);
    EXPECT_TRUE(fs::exists(dataDir / "PlayerMaps" / "Up.bytes"));
}

TEST_F(StorageTest, FinishCaptureHidesTheUiAroundTheCaptureThenGoesOn) {
    // Needs three frames: the picture is taken on the first, the UI returns on the second, and the
    // event that continues the game is sent on the third.
    SystemTool::CaptureScreenshotForFinish();
    EXPECT_EQ(EditorUIManager::UiMuteCount, 1);
    Frames(1);
    EXPECT_TRUE(storage->currentSceneScreenshot);
    // The UI stays muted for the frame in which the picture is taken.
    EXPECT_EQ(EditorUIManager::UiMuteCount, 1);
    Frames(1);
    EXPECT_EQ(EditorUIManager::UiMuteCount, 0);
    // The UI is back but the graph has not been told yet, so the goal sequence cannot start while
    // it is still hidden.
    EXPECT_EQ(Entered("GoalDone"), 0);
    Frames(1);
    EXPECT_EQ(Entered("GoalDone"), 1);
}

TEST_F(StorageTest, CurrentScreenshotLeavesTheModifiedFlagAsItWas) {
    LevelManager::ModifiedAfterSave = true;
    SystemTool::CaptureCurrentScreenshot();
    EXPECT_TRUE(EditorCore::TestMode);
    LevelManager::ModifiedAfterSave = false;  // the test mode's rebuild may touch it
    Frames(2);
    EXPECT_FALSE(EditorCore::TestMode);
    // True again although it was set to false during the capture: the value from before the call
    // is remembered and put back.
    EXPECT_TRUE(LevelManager::ModifiedAfterSave);
    EXPECT_TRUE(storage->currentSceneScreenshot);
}

// ---- thumbnail fitting ----

TEST_F(StorageTest, NarrowCaptureGetsBlackBarsWideIsCroppedAndSixteenByNineIsScaled) {
    // 1440x1080: the picture fills x = 80..560, black columns outside.
    const engine::Image narrow =
        SystemTool::FitTexture(TwoColumns(1440, 1080, 720, {250, 0, 0}, {0, 250, 0}));
    // Scaled to the thumbnail's height, 1440 columns become 1440 / 3 = 480. The remaining 160 are
    // shared by the two sides, which puts the picture's left edge at 80.
    ASSERT_EQ(narrow.Width(), 640);
    ASSERT_EQ(narrow.Height(), 360);
    for (int x : {0, 79, 561, 639})
        EXPECT_EQ(PixelAt(narrow, x, 100), (std::array<int, 4>{0, 0, 0, 255})) << x;
    EXPECT_EQ(PixelAt(narrow, 80, 100)[0], 250);
    EXPECT_EQ(PixelAt(narrow, 560, 100)[1], 250);

    // 2560x1080: only the middle 1920 columns show; the red outer strips are cropped away.
    engine::Image wide = TwoColumns(2560, 1080, 320, {250, 0, 0}, {0, 250, 0});
    // TwoColumns made only the left strip red. This adds red to the last 320 columns, so both
    // strips that must disappear can be recognised: (2560 - 1920) / 2 = 320 on each side.
    for (int y = 0; y < 1080; ++y)
        for (int x = 2240; x < 2560; ++x) wide.Pixels()[(static_cast<std::size_t>(y) * 2560 + x) * 4] = 250;
    const engine::Image cropped = SystemTool::FitTexture(wide);
    // Two columns in from the edges, where scaling might still mix in a little of what lies beyond
    // the cut.
    for (int x : {2, 320, 637})
        EXPECT_EQ(PixelAt(cropped, x, 180), (std::array<int, 4>{0, 250, 0, 255})) << x;

    // 1920x1080 with a blue top row band: scaled as is, the top stays on top.
    engine::Image full = TwoColumns(1920, 1080, 960, {250, 0, 0}, {0, 250, 0});
    // The first 30 rows get blue added. Reduced to a third they are the top 10 rows of the
    // thumbnail, so a picture turned upside down would show blue in row 359 instead.
    for (std::size_t i = 0; i < 1920u * 30u; ++i) full.Pixels()[i * 4 + 2] = 250;
    const engine::Image scaled = SystemTool::FitTexture(full);
    EXPECT_EQ(PixelAt(scaled, 0, 180)[0], 250);
    EXPECT_EQ(PixelAt(scaled, 639, 180)[1], 250);
    EXPECT_EQ(PixelAt(scaled, 10, 0)[2], 250);
    EXPECT_EQ(PixelAt(scaled, 10, 359)[2], 0);
}

// ---- upload ----

TEST_F(StorageTest, UploadWithoutDescriptionSendsNothingAndAFullOneSendsMapAndThumbnailApart) {
    LoopbackServer server;
    server.server.set_keep_alive_max_count(1);  // closed after the answer: the server stops at once
    // The handler runs on the server's thread while the test drives frames on its own. The lock
    // covers the parts and the counter in both places.
    std::mutex seenMutex;
    std::map<std::string, std::string> parts;
    int uploads = 0;
    server.server.Post("/tamsel/uploadMapFileAndMsg",
                       [&](const httplib::Request& req, httplib::Response& res) {
                           std::lock_guard lock(seenMutex);
                           ++uploads;
                           for (const auto& f : req.files) parts[f.second.name] = f.second.content;
                           res.status = 500;  // the service refuses: the player sees a message
                       });
    engine::Assets::SetOverride(ServiceConfig::kAssetName,
                                nlohmann::json{{"url", server.Url()}, {"projectName", "tamsel"}}.dump());
    // Drops the configuration that may be loaded already, so that the next use reads the override
    // with the address of this server.
    ServiceConfig::Unload();

    SystemTool::SetCurrentSceneTitle("Loop");
    storage->currentSceneScreenshot = MapWithThumbnail("Loop").ScreenShot;
    // The title is set but the description is not. The service refuses before it sends anything,
    // which the count of one upload confirms at the end.
    SystemTool::UploadCurrentMap();
    EXPECT_EQ(NetworkMessagePanel::Text, engine::Localization::Get("MSG/level_title_or_info_is_empty"));

    SystemTool::SetCurrentSceneDesc("Round and round");
    LevelManager::Difficult = 4;
    SystemTool::UploadCurrentMap();
    EXPECT_TRUE(NetworkMessagePanel::Waiting);
    // The answer arrives on another thread and is handled during frames, so frames have to run
    // until the panel stops waiting.
    const bool answered = FramesUntil(*eng, [&] { return !NetworkMessagePanel::Waiting; });
    // Cleaned up before the ASSERT, so that a request without an answer does not leave the
    // override to the tests that follow.
    engine::Assets::ClearOverrides();
    ServiceConfig::Unload();
    ASSERT_TRUE(answered);

    std::lock_guard lock(seenMutex);
    ASSERT_EQ(uploads, 1);
    const std::string& png = parts["image"];
    // The thumbnail travels as the stored PNG, byte for byte, without being encoded again.
    EXPECT_EQ(engine::Bytes(png.begin(), png.end()), storage->currentSceneScreenshot->png);
    const nlohmann::json form = nlohmann::json::parse(parts["json"]);
    EXPECT_EQ(form["difficult"], 4);
    EXPECT_EQ(form["map_title"], "Loop");
    EXPECT_EQ(form["map_desc"], "Round and round");
    const std::string& file = parts["file"];
    // The uploaded map decodes directly from its bytes, without going through the file store used
    // for local maps.
    const GameSaveData map = *SaveFormat::Decode<GameSaveData>(engine::Bytes(file.begin(), file.end()));
    // The picture has its own part in the request, so it is taken out of the map that is sent.
    EXPECT_FALSE(map.ScreenShot);
    EXPECT_EQ(map.info_title, "Loop");
    EXPECT_EQ(map.difficult, 4);
    // The record kept on this side still has its thumbnail: removing it concerned only the
    // uploaded copy.
    EXPECT_TRUE(storage->currentSceneTempData.ScreenShot);
    EXPECT_FALSE(NetworkMessagePanel::Title.empty());  // the refusal is shown as a failed request
}

TEST_F(StorageTest, APassedMapUploadedToTheStandInServiceIsFoundBySearch) {
    standin::Options options;
    // The cost of deriving a password key grows with this number, and a low one keeps registering
    // and logging in quick.
    options.pbkdf2Iterations = 1000;
    standin::StandinService service(options);
    ASSERT_TRUE(service.Start());
    engine::Assets::SetOverride(ServiceConfig::kAssetName,
                                nlohmann::json{{"url", service.Url()}, {"projectName", "tamsel"}}.dump());
    ServiceConfig::Unload();
    // Set by the success and by the failure callback alike, so a refused request ends the wait
    // too. Whether it all worked is judged by IsLogin after both requests.
    bool done = false;
    TamselGame::user.Register(
        AccountRegisterForm("", "uploader1", "password1", "Uploader", 0),
        [&](const SuccessResponse&) { done = true; }, [&](const FailResponse&) { done = true; });
    ASSERT_TRUE(FramesUntil(*eng, [&] { return done; }));
    // Has to be cleared, or the wait for the login would end before its answer has come.
    done = false;
    TamselGame::user.Login(
        AccountPasswordForm("uploader1", "password1", 0, ""),
        [&](const LoginSuccessResponse&) { done = true; }, [&](const FailResponse&) { done = true; });
    ASSERT_TRUE(FramesUntil(*eng, [&] { return done; }));
    ASSERT_TRUE(NetworkManager::IsLogin());

    LevelManager::SetAutomatonPass();
    SystemTool::SetCurrentSceneTitle("Shared loop");
    SystemTool::SetCurrentSceneDesc("Round and round");
    storage->currentSceneScreenshot = MapWithThumbnail("Shared loop").ScreenShot;
    LevelManager::Difficult = 3;
    SystemTool::UploadCurrentMap();
    ASSERT_TRUE(FramesUntil(*eng, [&] { return !NetworkMessagePanel::Waiting; }));
    // An empty title tells success from failure here: in the test before, the refused upload left
    // a title on the same panel.
    EXPECT_TRUE(NetworkMessagePanel::Title.empty()) << NetworkMessagePanel::Text;

    MapSearchForm byName;
    byName.searchType = MapSearchType::MapName;
    // Only the beginning of the title, so the map is found by a part of its name.
    byName.search = "Shared";
    std::optional<MapSearchSuccessResponse> found;
    NetworkManager::ServiceModule.SearchMap(
        byName, [&](const MapSearchSuccessResponse& r) { found = r; },
        [&](const FailResponse&) { done = true; });
    ASSERT_TRUE(FramesUntil(*eng, [&] { return found.has_value(); }));
    ASSERT_EQ(found->data.data.size(), 1u);
    EXPECT_EQ(found->data.data[0].mapTitle, "Shared loop");
    EXPECT_EQ(found->data.data[0].mapDesc, "Round and round");
    // The author shown is the nickname given at registration, not the account name "uploader1".
    EXPECT_EQ(found->data.data[0].nickName, "Uploader");
    // The user object and the configuration are shared by the whole process, so the session and
    // the override end with this test.
    TamselGame::user.Logout();
    engine::Assets::ClearOverrides();
    ServiceConfig::Unload();
}

}  // namespace
