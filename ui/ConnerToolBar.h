// The corner panel, top right: the switch between editing and test play, the passed indicators, the
// upload and map info entries, and the buttons that hide and show the whole UI. Without an instance the
// operations do nothing (the static test-mode switch still leaves test play).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class ConnerToolBar : public engine::Component, public GeneralViewPanel<ConnerToolBar> {
  public:
    static constexpr const char* kViewName = "Conner Panel";
    // How long the edit/test switch stays locked after a change (game seconds).
    static constexpr float kModeSwitchLockSeconds = 0.1f;

    static inline ConnerToolBar* Inst = nullptr;

    // The panel and its widgets under `canvas`, bound to its view.
    static ConnerToolBar* Build(engine::GameObject* canvas);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void ShowLevelOnlyUI();
    static void ShowEditorOnlyUI();
    static void ConnerButtons_Hide();
    static void ConnerButtons_Show();
    static void UpdateTestModeSwitchButton();
    static void UpdateRunPassButtons();
    static void HideTestModeSwitchButton();
    static void UpdateMapInfoEditButtonVisibility();
    static void OnEnterRunMode();
    static void OnExitRunMode();
    static void MuteButton_Switch_Invisible();
    static void MuteButton_Switch_Visible();
    // Leaves test play (also called by the finish panel's upload during test play).
    static void OnTestModeButton();

    void OnEditModeButton();
    void OnUploadButtonClicked();
    void OnOpenMapInfoEditButton();
    void OnHideUiButton();
    void OnShowUiButton();

    engine::Ref<engine::GameObject> runPassButtonsRoot;
    engine::Ref<engine::ui::Button> buttonOpenMapInfoEdit;
    engine::Ref<engine::GameObject> modeButtons;
    engine::Ref<engine::ui::Button> runPassButton;
    engine::Ref<engine::ui::Button> runNotPassButton;
    engine::Ref<engine::ui::Button> testModeButton;
    engine::Ref<engine::ui::Button> editModeButton;
    engine::Ref<engine::GameObject> testModeNotification;
    engine::Ref<engine::ui::Button> hideUiButton;
    engine::Ref<engine::ui::Button> showUiButton;
    std::vector<engine::Ref<engine::GameObject>> levelModeOnlyUI;
    std::vector<engine::Ref<engine::GameObject>> editorModeOnlyUI;

    bool _inUpRightConner = false;
    bool _modeSwitchLock = false;

  private:
    void _editLook();
    void _testLook();
    void _afterSwitch(bool toTest);
    static void _onlyUi(bool level);
};

}  // namespace TamselPuzzle
