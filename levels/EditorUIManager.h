// The game scene's UI manager. Stand-in: the run's reset and start hooks; the panels come later.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "ui/AutomatonPanel.h"

namespace TamselPuzzle {

class EditorUIManager : public engine::Component {
  public:
    static inline EditorUIManager* Inst = nullptr;
    void Awake() override { Inst = this; }
    void OnDestroy() override {
        if (Inst == this) Inst = nullptr;
    }

    // The run was reset: the play bar back to its reset look.
    static void OnAutoReset() {
        AutomatonPanel::ResetButtons();
        if (Inst) ++Inst->resetCount;
    }
    // The run started: the play bar shows its running look.
    static void OnAutoStart() {
        AutomatonPanel::SetButtonRun();
        if (Inst) ++Inst->startCount;
    }

    // [loader] The level title shown in the game scene (translated when it is a term) and the refresh of
    // every resource button; without the panels they only keep and log what they were given.
    static void SetLevelTitle(const std::string& title) {
        LevelTitle = title;
        engine::Log::Debug("EditorUIManager.SetLevelTitle " + title);
    }
    static void UpdateAllFunctionUI() { engine::Log::Debug("EditorUIManager.UpdateAllFunctionUI"); }
    static inline std::string LevelTitle;

    // [storage] Hiding the scene UI around a thumbnail capture and a save; without the panels they count.
    static void TempMuteUI() { ++UiMuteCount; }
    static void TempUnMuteUI() { --UiMuteCount; }
    static void HideUiBeforeSave() { ++UiHiddenForSaveCount; }
    static void RecoverUiAfterSave() { --UiHiddenForSaveCount; }
    static inline int UiMuteCount = 0;
    static inline int UiHiddenForSaveCount = 0;

    // [flow] The scene flow's calls; nothing without the panels.
    static void StartUx() { ++StartUxCount; }
    static void StartAsLevelMode() {}
    static void ShowHandbook() {}
    static void OnEnterRunningMode() {}
    static void OnExitRunningMode() {}
    static void HidePanelBeforeResetEditor() {}
    static void ShowPanelAfterResetEditor() {}
    static void OnGoalFinished() { ++GoalFinishedCount; }
    static inline int StartUxCount = 0;
    static inline int GoalFinishedCount = 0;

    int resetCount = 0;
    int startCount = 0;
};

}  // namespace TamselPuzzle
