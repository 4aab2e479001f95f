// The level being played: the play mode, the level to load and the current one, the current level's
// record, the run-passed flag and the resource tables by which a level limits what the player may place.
//
// Mode and level state are static, so a choice made on the title screen is still there in the game scene;
// the per-map state lives in the scene component (_inst while a game scene lives).
// Resource tables always hold all 19 kinds in enum order (None last). A limit of 0 means unlimited; a
// limit counts what the player may add on top of what the level brought (StartRes). UsableRes and
// CurrentResLimit are shared: the map writer puts these very tables into the records it makes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/OrderedDictionary.h"
#include "levels/LevelEditorMode.h"
#include "levels/save/GameSaveData.h"
#include "world/objects/ResType.h"

namespace TamselPuzzle {

class LevelManager : public engine::Component {
  public:
    using IntTable = engine::OrderedDictionary<ResType, int>;
    using BoolTable = engine::OrderedDictionary<ResType, bool>;

    // The name of the level when none was given (the editor's own map).
    static inline const std::string DefaultLevelName = "_编辑器默认";

    static LevelEditorMode Mode;
    static bool IsCloudMap;
    static std::string _gotoLevelName;
    static std::string CurrentLevelName;
    static bool _lastIsLevel;
    static int Difficult;
    static int FinishTime;
    static bool ModifiedAfterSave;

    static IntTable CurrRes;
    static IntTable StartRes;
    static std::shared_ptr<ResourceLimitTable> CurrentResLimit;
    static std::shared_ptr<UsableResourceTable> UsableRes;

    static LevelManager* _inst;

    // Per-map state of the scene component.
    bool _automatonPassed = false;
    std::shared_ptr<GameSaveData> _currentLevelData;
    int _dataTrackCount = 0;
    int _dataTrackInSolution = 0;
    int _dataTrackInLevel = 0;

    // ---- mode and level ----
    static bool IsEditorMode() { return Mode == LevelEditorMode::Editor; }
    static bool IsLevelMode() { return Mode == LevelEditorMode::Level; }
    static bool IsFreeMode() { return Mode == LevelEditorMode::Free; }
    static void SetEditorMode();
    static void SetLevelMode();
    static void SetFreeMode();
    static void SetCloudFreeMode();
    static void SetGotoLevel(const std::string& levelName);
    static void GotoLevel();
    static void SetLevel(const std::string& levelKey);
    static void _setLevel(const std::string& levelKey);
    static void StartEditor();
    // Before the first scene: back to the editor mode (logs the mode it leaves).
    static void OnProcessStart();

    // Loads the level to play by mode (cloud record, local file or story asset). False when nothing was
    // built: the story asset or local file is missing, unreadable or refused by the map check.
    static bool LoadGotoLevel(bool designRemovable);
    // Settles the scene after the blocks of a loaded level have risen.
    static void OnNewLevelLoaded();
    // Fixes exactly the objects that the current level's record lists; the others stay the player's.
    static void SetLevelFlagWithCurrentLevelData();
    // The same after the given record: its objects are fixed, every other one may be changed.
    static void SetLevelFlagWithLevelData(const GameSaveData* record);
    void SummaryCurrentLevelData();

    static LevelEditorMode FSM_GetEditorMode();
    static void FSM_SetLastPlayIsStoryModeFalse() { _lastIsLevel = false; }
    static bool LastPlayIsLevelMode() { return _lastIsLevel; }
    static bool ShowPlayHint();
    static bool IsCurrentLevelPlayed();
    static void SetCurrentLevelPlayed();
    static int ChapterProgress();
    static void OnSceneReset();

    // ---- run-passed flag (nothing without the scene component) ----
    static bool GetAutomatonPass();
    static void SetAutomatonPass();
    // Every edit of the map calls this.
    static void CleanAutomatonPass();

    // ---- resources ----
    // Fresh tables in enum order: every kind unusable / unlimited / counted 0.
    static std::shared_ptr<UsableResourceTable> DefaultUsableTable();
    static std::shared_ptr<ResourceLimitTable> DefaultLimitTable();
    static IntTable ZeroCountTable();
    // All four tables back to their defaults (a new game scene).
    static void ResetTables();

    static bool ResourceAvailable(ResType checkType);
    static void UpdateCurrentSceneResource();
    static void SetCurrentResourceAsStart();
    static void OnResourceChanged();
    static int GetResourceLimit(ResType type);
    static void SetResourceLimit(ResType resType, int count);
    static void IncResLimit(ResType type);
    static void DecResLimit(ResType type);
    // Every kind but None from data; a kind data lacks takes the record's default (0). Null: no change.
    static void SetAllResourceLimit(const ResourceLimitTable* data);
    static bool GetUsableRes(ResType resType);
    static std::shared_ptr<UsableResourceTable> GetUsableResource() { return UsableRes; }
    // Every kind but None from data; a kind data lacks takes the record's default (only Track usable).
    static void SetUsableResource(const UsableResourceTable* data);
    static void UiSetUsableRes(ResType resType, bool state);
    static void CheckResourceLimitByMark(ResType resType, int totalMarkCount);
    static int GetTrackAvailable();
    static bool CanBuildMoreTrack();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static bool _loadCloudLevel(bool designRemovable);
    static bool _loadFreeLevel();
    static bool _loadStoryLevel(bool designRemovable);
};

}  // namespace TamselPuzzle
