// The game scene's UI coordinator: the dispatch of every UI event name, the back key, the UI of a level's
// start, of runs and of test mode, the finish panels, the main menus and settings panel, hiding the UI
// and the level title. The panels themselves are called by name; every static operation works without
// an instance unless it says otherwise.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace TamselPuzzle {

class EditorUIManager : public engine::Component {
  public:
    static inline EditorUIManager* Inst = nullptr;
    // The tag of the scene objects whose resource buttons UpdateAllFunctionUI refreshes.
    static constexpr std::string_view FunctionUITag = "Function UI";

    // The text widget of the level title; built with the manager, null when the scene has none.
    engine::Ref<engine::GameObject> levelTitle;
    // The player hid the UI (the corner toolbar shows it again on Escape).
    static inline bool UiMuted = false;
    // The frame in which the UI was last shown again.
    static inline int _unMutedFrame = -1;
    // The scene objects tagged "Function UI", collected on the first frame.
    std::vector<engine::Ref<engine::GameObject>> _allFunctionUIObjects;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- dispatch ----
    // One UI event name; the first rule that takes it ends the dispatch. Throws std::invalid_argument
    // when a name reaches the tool step in a scene whose UI type is neither touch nor mouse.
    static void CheckButtonEvent(const std::string& eventName);
    // Whether the dispatch itself or the scene's graph waits for the name (the interaction of the UI type
    // and the context pop-up are asked by the dispatch in its turn).
    static bool TakesEvent(std::string_view eventName);
    // Closes the first open panel of the back chain, else leaves the context or opens the menu.
    static void CheckBackButtonOrGesture();

    // ---- level start ----
    // Throws std::invalid_argument when the scene's UI type is neither touch nor mouse.
    static void StartUx();
    static void StartAsLevelMode();
    static void HideAll(bool instant);
    static void HidePanelBeforeResetEditor();
    static void ShowPanelAfterResetEditor();

    // ---- editor, test mode, runs ----
    static void OnUIEventBreakToolMode();
    static void ForceExitContext();
    static void EnterTestMode();
    static void ExitTestMode();
    static void OnEnterRunningMode();
    static void OnExitRunningMode();
    static void OnAutoStart();
    static void OnAutoReset(bool isStartRun = false);
    static void OnAutoPause();
    static void OnAutoResume();

    // ---- finish panels ----
    static void OnGoalFinished();
    static void OnGoalFinishModify();
    static void OnGoalFinishUINext();

    // ---- menus, settings, handbook, scratch board ----
    static void ShowSettingPanel();
    static void CloseSettingPanel();
    static void EditorModeShowMainMenu();
    static void FreeModeShowMainMenu();
    static void CloseMainMenu();
    static void ShowHandbook();
    static void HideHandbook();
    static void ShowScratchBoard();

    // ---- clearing the editor map ----
    static void OnCleanButton();
    static void OnCleanSceneConfirmed();
    static void OnCleanSceneCanceled();

    // ---- hiding the UI ----
    static void OnMuteUIButton();
    static void OnUnMuteUIButton();
    static void TempMuteUI();
    static void TempUnMuteUI();
    static void HideUiBeforeSave();
    static void RecoverUiAfterSave();
    // Temporary mutes and save hides not yet undone (diagnostics).
    static inline int UiMuteCount = 0;
    static inline int UiHiddenForSaveCount = 0;

    // ---- level title, function UI ----
    // Shows the translation when the text is a term with one, else the text itself.
    static void SetLevelTitle(const std::string& levelTitleText);
    static void UpdateAllFunctionUI();
    // The text the title widget shows (empty until a title was set).
    static inline std::string LevelTitle;

    // Runs and resets seen by this scene's manager.
    int resetCount = 0;
    int startCount = 0;

  private:
    static void _testModeUI();
    static void _sceneEvent(const std::string& name);
    static bool _checkToolEvent(const std::string& eventName);
    static bool _checkOtherEvent(const std::string& eventName);
    void _finishUploadRoutine();
};

}  // namespace TamselPuzzle
