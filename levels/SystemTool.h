// The storage service of a scene, with the map writer and reader.
//
// The service owns the player's settings and progress records while its scene lives, keeps the list of
// local maps (folder "PlayerMaps" of the data folder) with their titles and thumbnails (plain JPEG files in
// "PlayerMapsScreenShots"), opens and saves local maps, captures 640x360 thumbnails and prepares uploads.
// Record files go through the storage facade (MultiPlatformTool), encrypted with a side file, each file
// replaced atomically. Operations are static and act on the live service (`Inst`); without one they do
// nothing. Captures run as routines of the service: one step per frame end.
//
// Map names come from the player or from downloads: every name is checked (IsValidFilename) before it
// names a file, and an invalid one is refused with a log line. A map file that cannot be decoded is
// reported (log line, message) and never half-read; the game goes on.
//
// GetSceneData snapshots the live world into a new map record; LoadedGameDataToScene builds a record into
// the current map (cleared or freshly laid out by the caller). The reader checks the whole record first
// (MapValidator): a refused record is logged, shown as a message when the scene has a message view, and
// leaves the world as it was.
#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedDictionary.h"
#include "engine/core/Routine.h"
#include "engine/io/Image.h"
#include "levels/save/GameSaveData.h"
#include "levels/save/GameSaveSettings.h"
#include "levels/save/PlayerProgressData.h"
#include "levels/save/SaveTexture.h"

namespace TamselPuzzle {

class SystemTool : public engine::Component {
  public:
    using ScreenshotTable = engine::OrderedDictionary<std::string, std::optional<SaveTexture>>;

    static inline SystemTool* Inst = nullptr;
    static constexpr int SCREENSHOT_WIDTH = 640;
    static constexpr int SCREENSHOT_HEIGHT = 360;
    // The message term shown to the player when a map is refused.
    static constexpr const char* MapRefusedTerm = "MSG/map_damaged";
    static constexpr const char* SettingsFileName = "settings.SGP";
    static constexpr const char* PlayerMapsFolder = "PlayerMaps";
    static constexpr const char* ScreenShotsFolder = "PlayerMapsScreenShots";
    static constexpr const char* MapFileExtension = ".bytes";
    static constexpr const char* LevelSavedTerm = "MSG/level_saved";
    static constexpr const char* UploadEmptyInfoTerm = "MSG/level_title_or_info_is_empty";
    static constexpr const char* SaveRefusedNameTerm = "MSG/map_name_invalid";
    static constexpr const char* SaveFailedTerm = "MSG/map_save_failed";
    static constexpr const char* CaptureFailedTerm = "MSG/screenshot_failed";

    // Load and apply the settings on the first frame (the title scene sets it).
    bool loadSettingsOnStart = false;
    GameSaveSettings CurrentSettings;
    PlayerProgressData PlayerProgress;
    bool _playerProgressLoaded = false;
    std::string _currentSceneTitle;
    std::string _currentSceneDesc;
    GameSaveData currentSceneTempData;
    std::optional<SaveTexture> currentSceneScreenshot;
    std::optional<SaveTexture> loadedScreenshot;
    std::shared_ptr<GameSaveData> _loadedGameData;
    // Last-write time of the map file last read; the creation time of the service before any read.
    std::time_t CurrentSceneDateTime = 0;

    static inline std::string CurrentMapName;
    static inline std::vector<std::string> _mapFileList;
    static inline bool _initFinished = false;
    // Thumbnail of the cloud map being played (set by the cloud map screens).
    static inline std::optional<SaveTexture> CloudMapScreenshot;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- map writer and reader ----
    // A new record of the current world.
    static GameSaveData GetSceneData();
    // Builds the record into the current map; false (nothing built) when the record is refused.
    // The record's producer id "manufacture" is replaced by the kind it builds.
    static bool LoadedGameDataToScene(GameSaveData& gameData, bool designRemovable);
    // Forgets the screenshot, reads the local map file at path and builds it (always removable; the level
    // pass fixes the level's objects). None when the file could not be read or was refused.
    std::shared_ptr<GameSaveData> LoadFreeFile(const std::filesystem::path& path, bool designRemovable);
    // Builds the record the last Load read.
    static bool LoadedGameData2Scene(bool designRemovable);

    // ---- files ----
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path SettingsPath();
    static std::filesystem::path PlayerProgressPath();
    static std::filesystem::path PlayerMapDir();
    // The map file of a name; check the name with IsValidFilename first.
    static std::filesystem::path PlayerMapPath(const std::string& mapName);

    // ---- settings ----
    // Reads the settings with the current volumes, language and quality as defaults; a damaged file is
    // reported and the defaults are used.
    static void LoadSettings();
    void ApplySettings(bool setResolution);
    // Copies the language, music and effects volumes and quality level into the record and writes it.
    static void SaveSettings();
    static void SetQuality(const std::string& name);
    // 0 platform default, 1 = 60, 2 = 30 frames per second; other values leave the rate. Always stored.
    static void SetFramerate(int option);
    static void SetQualityMode();
    static void SetPerformanceMode();
    static void SetResolution(int width, int height);

    // ---- progress ----
    void CheckAndLoadPlayerProgress();
    // A damaged progress file is reported and play goes on with a new record (the file is replaced at the
    // next save).
    static void LoadPlayerProgress();
    // Errors while writing are logged; the game goes on with the record in memory.
    static void SavePlayerProgress();
    static void ProgressSetLevelFinished(const std::string& levelName, bool saveNow);
    static bool IsLevelFinished(const std::string& mapName);
    static bool IsHandbookRead(const std::string& readIndex);
    static void SetHandbookRead(const std::string& readIndex);
    static bool IsCloudMapPlayed(const std::string& mapId);
    static void SetCloudMapPlayed(const std::string& mapId);
    static bool HasPlayedEditorMode();
    static void SetEditorModePlayed();
    static void OverwriteTitle(const std::string& mapName, const std::string& title);
    // The title of a local map: from the title cache unless forceRead (loaded false), else read from the
    // map file and cached (loaded true; the progress file is not saved here). "" for an invalid name or a
    // map file that is missing or damaged (loaded false).
    static std::string CheckAndGetTitle(const std::string& mapName, bool& loaded, bool forceRead);

    // ---- current map ----
    static std::string GetCurrentSceneTitle();
    static void SetCurrentSceneTitle(const std::string& s);
    static std::string GetCurrentSceneDesc();
    static void SetCurrentSceneDesc(const std::string& s);
    static void CheckAndSetMapInfo();
    static void CleanScreenshot();

    // ---- local map files ----
    // Removes what saves killed midway left in the player's folders; how many files went.
    static int RemoveStaleTemporaryFiles();
    // False for the empty name and for anything that is not one plain file name.
    static bool IsValidFilename(const std::string& name);
    // Reads the local map and tells the game scene. False for an invalid name or a damaged file.
    static bool Open(const std::string& mapName);
    // Reads a map file into the last loaded record; a missing file gives an empty map. False for an
    // empty path or a file that does not decode (logged and shown).
    static bool Load(const std::filesystem::path& path);
    bool _Load(const std::filesystem::path& path);
    // Writes the record as the local map (the cloud browser stores downloads this way). False for an
    // invalid name or when the disk refuses.
    static bool SaveData(const std::string& mapName, const GameSaveData& record);
    static void InEditorSave(const std::string& mapName);
    static void SaveAndUpload(const std::string& mapName);
    static void UploadCurrentMap();
    // The upload panel with the current title, description and screenshot; without a screenshot one is
    // captured first (the player is told when that fails).
    static void ShowUploadPanel();
    // The local maps in the folder's order, their thumbnails (none when unavailable) and, through the title
    // cache, their titles. A damaged map file is listed without a thumbnail or title, with a log line.
    static void LoadMapList(std::vector<std::string>& files, ScreenshotTable& screenshots);
    static void UpdateList();
    // Removes the local map with its side file and thumbnail, and forgets its cached title. False for an
    // invalid name, a map that was not there, or a file the disk would not remove (logged).
    static bool DeleteMap(const std::string& mapName);
    static void InitList();
    static void CacheLocalMap();
    static void OpenMapFolder();

    // Offered without a caller in the game: save with capture to a name or a path, save of the last
    // snapshot, snapshot with chosen UI objects hidden, and the map list's lookups.
    static bool Save(const std::string& mapName);
    static void SaveTo(const std::filesystem::path& path);
    static void SaveCurrentScene(const std::string& mapName);
    static void SnapshotCurrentScene(std::vector<engine::GameObject*> uiObjects);
    static bool IsFileExist(const std::string& name);
    static void OnNewFileSaved(const std::string& name);

    // ---- thumbnails ----
    static std::filesystem::path GetScreenShotDir();
    static std::filesystem::path GetScreenShotPath(const std::string& mapName);
    // None when the file is missing or is not an image.
    static std::optional<SaveTexture> GetScreenShot(const std::string& mapName);
    static bool SaveScreenShot(const std::string& mapName, const std::optional<SaveTexture>& texture);
    static std::optional<SaveTexture> ExtractScreenShot(const std::string& mapName);
    static std::optional<SaveTexture> CaptureFitTexture();
    // Fits an image to 640x360: a centred crop of a wider image, black bars beside a narrower one.
    static engine::Image FitTexture(const engine::Image& source);
    static void CaptureScreenshotForFinish();
    static void CaptureCurrentScreenshot();

  private:
    static void _refuse(const std::string& reason);
    // The record of a map file; none when it is missing; a damaged file is logged and gives none with
    // `damaged` set.
    static std::optional<GameSaveData> _readMap(const std::filesystem::path& path, bool* damaged);
    // Writes a snapshot with the current title, description and thumbnail to the map of that name.
    static bool _writeMap(const std::string& mapName, GameSaveData& snapshot);
    static void _afterEditorSave(bool written);
    // The map names of the map folder's "*.bytes" files (folder created when missing); files whose name
    // is not a map name are skipped.
    static std::vector<std::string> _listMapNames(bool logSkipped);

    static void _editorSave(const std::string& mapName, bool upload);
    engine::Routine _CaptureAndSave(std::string mapName, bool upload);
    engine::Routine _CaptureThenUpload();
    engine::Routine _CaptureForFinish();
    engine::Routine _CaptureCurrent();
    engine::Routine _SnapshotAndSave(std::filesystem::path path, std::string mapName);
    engine::Routine _SaveCurrentScene(std::string mapName);
    engine::Routine _Snapshot(std::vector<engine::Ref<engine::GameObject>> uiObjects);

    float _sceneLoadedTime = 0.f;
};

}  // namespace TamselPuzzle
