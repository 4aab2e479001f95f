/*
 * Builds the corner panel and keeps its buttons in line with the editor, test play and run states.
 * The static operations reach the widgets through Inst, which Awake sets and OnDestroy clears.
 * Mode changes go to EditorUIManager first, and the buttons follow after a short locked wait in
 * _afterSwitch. Update watches the pointer while the UI is muted, so that the panel can still be
 * reached from the screen's corner.
 */
#include "ui/ConnerToolBar.h"

#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "input/ControlManager.h"
#include "input/InputManager.h"
#include "levels/EditorUIManager.h"
#include "levels/GameSceneLocal.h"
#include "levels/LevelManager.h"
#include "levels/SystemTool.h"
#include "online/NetworkManager.h"
#include "online/NetworkMessagePanel.h"
#include "platform/PlatformManager.h"
#include "ui/MainMenuMap.h"
#include "ui/MapInfoMapEditPanel.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/UploadPanel.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {

namespace {
// Both helpers accept an empty reference, so a bar with only some of its widgets set can still be
// updated.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}
void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
bool LoginSystemEnabled() {
    // Without a platform manager, login counts as enabled.
    return !PlatformManager::Inst || PlatformManager::Inst->build.enableTamselLoginSystem;
}
}  // namespace

ConnerToolBar* ConnerToolBar::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Conner Tool Bar")->gameObject();
    auto* bar = holder->AddComponent<ConnerToolBar>();
    engine::GameObject* view =
        PanelLayout::Element(holder, "Conner Panel", {1.f, 1.f}, {-16.f, -16.f}, {520.f, 200.f})
            ->gameObject();
    const glm::vec2 topRight{1.f, 1.f};
    const glm::vec2 size{96.f, 64.f};
    bar->hideUiButton = PanelLayout::MakeButton(view, "Hide UI", "Hide", "", topRight, {0.f, 0.f}, size);
    bar->hideUiButton->onClick.AddListener([bar] { bar->OnHideUiButton(); });
    // The show button takes the same place as the hide button, so one of the two has to be
    // inactive at any time. It starts hidden; the MuteButton_Switch functions swap the pair.
    bar->showUiButton = PanelLayout::MakeButton(view, "Show UI", "Show", "", topRight, {0.f, 0.f}, size);
    bar->showUiButton->onClick.AddListener([bar] { bar->OnShowUiButton(); });
    bar->showUiButton->gameObject()->SetActive(false);

    engine::GameObject* editorSet =
        PanelLayout::Element(view, "Editor Only", topRight, {-112.f, 0.f}, {400.f, 200.f})->gameObject();
    bar->modeButtons =
        PanelLayout::Element(editorSet, "Mode Buttons", topRight, {0.f, 0.f}, size)->gameObject();
    // Each mode button is named after the mode it is shown in and captioned with the mode it leads
    // to: the edit mode button reads "Test" and enters test play, the test mode button reads
    // "Edit" and leaves it.
    bar->editModeButton = PanelLayout::MakeButton(bar->modeButtons.Get(), "Edit Mode", "Test", "",
                                                  {0.5f, 0.5f}, {0.f, 0.f}, size);
    bar->editModeButton->onClick.AddListener([bar] { bar->OnEditModeButton(); });
    bar->testModeButton = PanelLayout::MakeButton(bar->modeButtons.Get(), "Test Mode", "Edit", "",
                                                  {0.5f, 0.5f}, {0.f, 0.f}, size);
    bar->testModeButton->onClick.AddListener([] { OnTestModeButton(); });
    bar->testModeNotification = PanelLayout::Label(editorSet, "Test Mode Notification", "Test play", topRight,
                                                   {0.f, -72.f}, {200.f, 32.f})
                                    ->gameObject();
    bar->runPassButtonsRoot =
        PanelLayout::Element(editorSet, "Run Pass Buttons", topRight, {-112.f, 0.f}, size)->gameObject();
    bar->runPassButton = PanelLayout::MakeButton(bar->runPassButtonsRoot.Get(), "Run Passed", "Passed", "",
                                                 {0.5f, 0.5f}, {0.f, 0.f}, size);
    // Both indicators share one handler, which decides from the current state whether to upload or
    // to explain what is still needed.
    bar->runPassButton->onClick.AddListener([bar] { bar->OnUploadButtonClicked(); });
    bar->runNotPassButton = PanelLayout::MakeButton(bar->runPassButtonsRoot.Get(), "Run Not Passed",
                                                    "Not passed", "", {0.5f, 0.5f}, {0.f, 0.f}, size);
    bar->runNotPassButton->onClick.AddListener([bar] { bar->OnUploadButtonClicked(); });
    bar->buttonOpenMapInfoEdit =
        PanelLayout::MakeButton(editorSet, "Map Info", "Info", "", topRight, {-224.f, 0.f}, size);
    bar->buttonOpenMapInfoEdit->onClick.AddListener([bar] { bar->OnOpenMapInfoEditButton(); });
    // Hiding this one object takes the mode, passed and info buttons with it, while the hide and
    // show buttons sit outside it and remain.
    bar->editorModeOnlyUI = {editorSet};

    // Part of the game screen from the start.
    PanelView::Bind(kViewName, view, {}, true);
    return bar;
}

void ConnerToolBar::Awake() {
    Inst = this;
}

void ConnerToolBar::OnDestroy() {
    // A bar that is no longer the current instance must not clear its successor's pointer or
    // unbind the view name they share. modeButtons is filled by Build, which is also where the
    // view is bound.
    if (Inst != this) return;
    Inst = nullptr;
    if (modeButtons) PanelView::Unbind(kViewName);
}

void ConnerToolBar::Start() {
    // The panel begins in its level look; the editor set stays hidden until ShowEditorOnlyUI is
    // called.
    _onlyUi(true);
    HideTestModeSwitchButton();
    UpdateRunPassButtons();
    if (!LoginSystemEnabled()) {
        engine::Log::Info("登录系统未启用，禁用左上角通过按钮功能");
        if (runPassButton) runPassButton->interactable = false;
        if (runNotPassButton) runNotPassButton->interactable = false;
    }
}

void ConnerToolBar::Update() {
    if (!GameSceneLocal::IsMouseUI()) return;
    const glm::vec3 p = ControlManager::GetPointerPos();
    // On a 1920 by 1080 screen the corner is x above 1728 and y above 993.6.
    const bool inCorner = p.x / static_cast<float>(engine::Screen::width) > 0.9f &&
                          p.y / static_cast<float>(engine::Screen::height) > 0.92f;
    // Acts only when the pointer crosses the corner's border, so the view gets one show or hide
    // per crossing instead of one every frame.
    if (EditorUIManager::UiMuted && inCorner != _inUpRightConner) {
        if (inCorner)
            ShowView(false);
        else
            HideView(false);
    }
    // Recorded even while the UI is not muted, so that muting later compares against the pointer's
    // latest place.
    _inUpRightConner = inCorner;
    // Escape also ends the muted state. The panel is shown first unless the pointer is in the
    // corner already, where crossing the border has handled it.
    if (EditorUIManager::UiMuted && InputControl::InputManager::GetKeyDown(KeyCode::Escape)) {
        if (!_inUpRightConner) ShowView(false);
        _inUpRightConner = true;
        EditorUIManager::OnUnMuteUIButton();
    }
}

void ConnerToolBar::_onlyUi(bool level) {
    if (!Inst) {
        engine::Log::Info("no ConnerToolBar inst");
        return;
    }
    // The two lists take opposite states, so a single flag switches the whole panel between level
    // and editor.
    for (const auto& obj : Inst->levelModeOnlyUI) SetActive(obj, level);
    for (const auto& obj : Inst->editorModeOnlyUI) SetActive(obj, !level);
}

void ConnerToolBar::ShowLevelOnlyUI() {
    _onlyUi(true);
}
void ConnerToolBar::ShowEditorOnlyUI() {
    _onlyUi(false);
}

void ConnerToolBar::UpdateTestModeSwitchButton() {
    if (!Inst) return;
    const bool editor = LevelManager::IsEditorMode();
    // The root is activated in every mode and the widgets under it decide what is seen. Editing
    // shows the edit mode button, test play shows the test mode button with its notice, and
    // outside the editor none of them shows.
    SetActive(Inst->modeButtons, true);
    SetShown(Inst->testModeButton, editor && EditorCore::TestMode);
    SetActive(Inst->testModeNotification, editor && EditorCore::TestMode);
    SetShown(Inst->editModeButton, editor && !EditorCore::TestMode);
}

void ConnerToolBar::UpdateRunPassButtons() {
    if (!Inst) return;
    // While editing, exactly one of the two indicators shows, chosen by the pass state. In test
    // play or outside the editor neither does.
    const bool editing = LevelManager::IsEditorMode() && !EditorCore::TestMode;
    const bool passed = LevelManager::GetAutomatonPass();
    SetShown(Inst->runPassButton, editing && passed);
    SetShown(Inst->runNotPassButton, editing && !passed);
}

void ConnerToolBar::HideTestModeSwitchButton() {
    if (!Inst) return;
    SetActive(Inst->modeButtons, false);
    SetActive(Inst->testModeNotification, false);
}

void ConnerToolBar::ConnerButtons_Hide() {
    HideTestModeSwitchButton();
    UpdateRunPassButtons();
}

void ConnerToolBar::ConnerButtons_Show() {
    if (Inst) Inst->_testLook();
    UpdateRunPassButtons();
}

void ConnerToolBar::_editLook() {
    SetActive(modeButtons, true);
    SetShown(testModeButton, false);
    SetShown(editModeButton, true);
    SetActive(testModeNotification, false);
}

void ConnerToolBar::_testLook() {
    SetActive(modeButtons, true);
    SetShown(testModeButton, true);
    SetShown(editModeButton, false);
    SetActive(testModeNotification, true);
}

void ConnerToolBar::OnEditModeButton() {
    // Presses during the lock are dropped, not queued.
    if (_modeSwitchLock) return;
    EditorUIManager::EnterTestMode();
    _afterSwitch(true);
}

void ConnerToolBar::OnTestModeButton() {
    // Static so that test play can be left even when no bar exists; there is then no lock to
    // respect and no look to update.
    if (!Inst) {
        EditorUIManager::ExitTestMode();
        return;
    }
    if (Inst->_modeSwitchLock) return;
    EditorUIManager::ExitTestMode();
    Inst->_afterSwitch(false);
}

void ConnerToolBar::_afterSwitch(bool toTest) {
    _modeSwitchLock = true;
    // The routine takes its values as parameters because they are copied into the coroutine's
    // frame. Captures would belong to the lambda object, which is gone by the time the wait ends.
    StartRoutine([](ConnerToolBar* self, bool test) -> engine::Routine {
        co_await engine::RealSeconds(kModeSwitchLockSeconds);
        SetShown(self->buttonOpenMapInfoEdit, !test);
        SetActive(self->runPassButtonsRoot, !test);
        if (test) self->_testLook();
        // Reads EditorCore::TestMode after the wait, so the indicators follow the mode as it
        // stands then, not the `test` argument.
        UpdateRunPassButtons();
        if (!test) self->_editLook();
        // Released last, once the buttons match the new mode.
        self->_modeSwitchLock = false;
    }(this, toTest));
}

void ConnerToolBar::OnEnterRunMode() {
    if (!Inst) return;
    HideTestModeSwitchButton();
    if (LevelManager::IsEditorMode()) SetShown(Inst->buttonOpenMapInfoEdit, false);
}

void ConnerToolBar::OnExitRunMode() {
    if (!Inst) return;
    // Outside the editor the switch stays hidden. In test play the test look returns without the
    // info button. Back in editing both the switch and the info button that OnEnterRunMode hid
    // come back.
    if (!LevelManager::IsEditorMode()) {
        HideTestModeSwitchButton();
    } else if (EditorCore::TestMode) {
        Inst->_testLook();
    } else {
        UpdateTestModeSwitchButton();
        SetShown(Inst->buttonOpenMapInfoEdit, true);
    }
    UpdateRunPassButtons();
}

void ConnerToolBar::UpdateMapInfoEditButtonVisibility() {
    if (Inst) SetShown(Inst->buttonOpenMapInfoEdit, LevelManager::IsEditorMode());
}

void ConnerToolBar::MuteButton_Switch_Invisible() {
    if (!Inst) return;
    SetShown(Inst->showUiButton, true);
    SetShown(Inst->hideUiButton, false);
}

void ConnerToolBar::MuteButton_Switch_Visible() {
    if (!Inst) return;
    SetShown(Inst->showUiButton, false);
    SetShown(Inst->hideUiButton, true);
}

void ConnerToolBar::OnUploadButtonClicked() {
    // The checks run in order and the first that applies gives the only message: with trains
    // running during test play, the player is told just to stop the trains. The upload panel opens
    // only after a pass, with a login and no changes since the last save; unsaved changes lead to
    // the main menu's upload tab instead.
    if (!AutomatonSystem::IsStopped()) {
        NetworkMessagePanel::ShowErrorMsg("MSG/please_stop_trains");
    } else if (EditorCore::TestMode) {
        NetworkMessagePanel::ShowErrorMsg("MSG/please_quit_playtest");
    } else if (!LevelManager::GetAutomatonPass()) {
        NetworkMessagePanel::ShowErrorMsg("MSG/please_pass_playtest");
    } else if (!NetworkManager::IsLogin()) {
        NetworkMessagePanel::ShowErrorMsg("MSG/please_log_in");
    } else if (LevelManager::ModifiedAfterSave) {
        MainMenuMap::ShowView(false);
        MainMenuMap::SetUploadTab();
    } else {
        SystemTool::ShowUploadPanel();
    }
}

void ConnerToolBar::OnOpenMapInfoEditButton() {
    MapInfoMapEditPanel::Open(MapInfoMapEditPanel::Usage::ConnerButton);
}

void ConnerToolBar::OnHideUiButton() {
    EditorUIManager::OnMuteUIButton();
}
void ConnerToolBar::OnShowUiButton() {
    EditorUIManager::OnUnMuteUIButton();
}

}  // namespace TamselPuzzle
