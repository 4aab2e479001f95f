// Level mode and resource limits: the part the map and its objects ask about.
//
// The mode and the four resource tables are static, so a mode picked on the title screen is still there
// in the game scene. A limit of 0 means unlimited; a limit counts what the player may add on top of what
// the level brought (StartRes). Every table always holds all 19 kinds.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "levels/LevelEditorMode.h"
#include "world/objects/ResType.h"

namespace TamselPuzzle {

class LevelManager : public engine::Component {
  public:
    using IntTable = std::map<ResType, int>;
    using BoolTable = std::map<ResType, bool>;

    static LevelEditorMode Mode;
    static bool IsCloudMap;
    static std::string CurrentLevelName;
    static bool ModifiedAfterSave;

    static IntTable CurrRes;
    static IntTable StartRes;
    static IntTable CurrentResLimit;
    static BoolTable UsableRes;

    static LevelManager* _inst;

    static bool IsEditorMode() { return Mode == LevelEditorMode::Editor; }
    static bool IsLevelMode() { return Mode == LevelEditorMode::Level; }
    static bool IsFreeMode() { return Mode == LevelEditorMode::Free; }
    static void SetEditorMode();
    static void SetLevelMode();
    static void SetFreeMode();
    static void SetCloudFreeMode();

    // Fresh tables in enum order: every kind unusable / unlimited / counted 0.
    static BoolTable DefaultUsableTable();
    static IntTable DefaultLimitTable();
    static IntTable ZeroCountTable() { return DefaultLimitTable(); }
    // All four tables back to their defaults (a new game scene, or a new level).
    static void ResetTables();

    static bool ResourceAvailable(ResType checkType);
    // Recounts CurrRes from the map.
    static void UpdateCurrentSceneResource();
    static void SetCurrentResourceAsStart();
    static int GetResourceLimit(ResType type);
    static void SetResourceLimit(ResType resType, int count);
    static bool GetUsableRes(ResType resType);
    static void CheckResourceLimitByMark(ResType resType, int totalMarkCount);
    static int GetTrackAvailable();
    static bool CanBuildMoreTrack();

    // Track entries of the current level record, and those of them in the solution; the map reader sets them.
    static int _dataTrackCount;
    static int _dataTrackInSolution;
    static int _dataTrackInLevel;

    // Run-passed flag of the current map.
    bool GetAutomatonPass() const { return _automatonPassed; }
    void SetAutomatonPass();
    // Every edit of the map calls this; safe without a scene component.
    static void CleanAutomatonPass();

    void Awake() override;
    void OnDestroy() override;

  private:
    bool _automatonPassed = false;
};

}  // namespace TamselPuzzle
