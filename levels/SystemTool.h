// The storage service of a scene, with the map writer and reader.
//
// GetSceneData snapshots the live world into a new map record; LoadedGameDataToScene builds a record into
// the current map (cleared or freshly laid out by the caller). The reader checks the whole record first
// (MapValidator): a refused record is logged, shown as a message when the scene has a message view, and
// leaves the world as it was.
//
// Stand-in: of the storage service itself only what the loader and the level state call is here (the
// service singleton, the progress record with its load and save, the current title, description and
// screenshot, and reading a local map file); settings, the map list, saving, thumbnails and uploads come
// with the storage issue.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "levels/save/GameSaveData.h"
#include "levels/save/PlayerProgressData.h"
#include "levels/save/SaveTexture.h"

namespace TamselPuzzle {

class SystemTool : public engine::Component {
  public:
    static inline SystemTool* Inst = nullptr;
    // The message term shown to the player when a map is refused.
    static constexpr const char* MapRefusedTerm = "MSG/map_damaged";

    PlayerProgressData PlayerProgress;
    bool _playerProgressLoaded = false;
    std::string _currentSceneTitle;
    std::string _currentSceneDesc;
    std::optional<SaveTexture> currentSceneScreenshot;
    std::optional<SaveTexture> loadedScreenshot;
    std::shared_ptr<GameSaveData> _loadedGameData;

    void Awake() override;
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

    // ---- stand-in part of the storage service ----
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path PlayerMapPath(const std::string& mapName);
    static std::filesystem::path PlayerProgressPath();

    static std::string GetCurrentSceneTitle();
    static void SetCurrentSceneTitle(const std::string& s);
    static std::string GetCurrentSceneDesc();
    static void SetCurrentSceneDesc(const std::string& s);
    static void CleanScreenshot();

    void CheckAndLoadPlayerProgress();
    static void LoadPlayerProgress();
    // Errors while writing are logged; the game goes on with the record in memory.
    static void SavePlayerProgress();

    // Reads a map file into the last loaded record; a missing file gives an empty map. False for an
    // empty path or a file that does not decode (logged).
    static bool Load(const std::filesystem::path& path);
    bool _Load(const std::filesystem::path& path);

  private:
    static void _refuse(const std::string& reason);
};

}  // namespace TamselPuzzle
