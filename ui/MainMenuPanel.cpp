// The editor's in-game menu.
#include "ui/MainMenuPanel.h"

#include "engine/core/GameObject.h"
#include "levels/LevelManager.h"
#include "levels/SystemTool.h"
#include "platform/PlatformManager.h"
#include "ui/ConnerToolBar.h"
#include "ui/DialogLayout.h"
#include "ui/MainMenuMap.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

// The three buttons with an empty third string get their click listeners here; the other four and
// the close button carry a name in that slot instead. The view binding calls OnPanelStartShow
// through a raw pointer to the panel, so it must not outlive the component.
MainMenuPanel* MainMenuPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Main Menu Panel Holder")->gameObject();
    auto* panel = holder->AddComponent<MainMenuPanel>();
    engine::GameObject* frame = DialogLayout::Frame(holder, kViewName, {900.f, 900.f}, "Menu/editor_menu");
    panel->titleInput =
        DialogLayout::Field(frame, "Title Field", "Menu/map_title", {0.5f, 1.f}, {0.f, -96.f}, 780.f, 40);
    panel->descInput =
        DialogLayout::Field(frame, "Desc Field", "Menu/map_desc", {0.5f, 1.f}, {0.f, -164.f}, 780.f, 200);
    panel->titleInput->onValueChanged.AddListener([](const std::string& s) { OnTitleChanged(s); });
    panel->descInput->onValueChanged.AddListener([](const std::string& s) { OnDescChanged(s); });
    auto buttons = DialogLayout::ButtonColumn(frame,
                                              {{"Save", "Menu/save", ""},
                                               {"Load", "Menu/load", ""},
                                               {"Upload", "Menu/upload", ""},
                                               {"Map Info", "Menu/map_info", "EditMapInfoButton"},
                                               {"Settings", "Menu/settings", "Option"},
                                               {"Handbook", "Menu/handbook", "Help"},
                                               {"Exit", "Menu/exit_to_title", "Scene Exit"}},
                                              {360.f, 60.f}, 14.f, -120.f);
    // The indices follow the order of the list above, so a button inserted before Map Info shifts
    // these lookups.
    buttons[0]->onClick.AddListener([] { ClickSave(); });
    buttons[1]->onClick.AddListener([] { ClickLoad(); });
    buttons[2]->onClick.AddListener([] { MainMenuMap::OnUploadButtonClicked(); });
    panel->saveButton = buttons[0];
    panel->loadButton = buttons[1];
    panel->uploadButton = buttons[2];
    panel->editMapInfoButton = buttons[3];
    PanelLayout::MakeButton(frame, "Close", "X", "main menu close", {1.f, 1.f}, {-12.f, -12.f}, {64.f, 64.f});
    panel->_bound = true;
    PanelView::Bind(kViewName, frame, [panel] { panel->OnPanelStartShow(); });
    return panel;
}

// A panel that is no longer _inst leaves the view name alone, since a newer panel may hold the
// binding under it. _bound is false for a component added without Build, which has nothing to
// unbind.
void MainMenuPanel::OnDestroy() {
    if (_inst != this) return;
    _inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

// Load is left as it is, while Save and Map Info need the editor, and Upload needs the editor, the
// automaton pass and the login system together. Without a PlatformManager the login counts as off.
void MainMenuPanel::OnPanelStartShow() {
    const bool editor = LevelManager::IsEditorMode();
    const bool login = PlatformManager::Inst && PlatformManager::Inst->build.enableTamselLoginSystem;
    if (saveButton) saveButton->gameObject()->SetActive(editor);
    if (editMapInfoButton) editMapInfoButton->gameObject()->SetActive(editor);
    if (uploadButton)
        uploadButton->gameObject()->SetActive(LevelManager::GetAutomatonPass() && editor && login);
    // Filled without notify, so that reading the scene's texts does not fire the listeners that
    // write them back.
    if (titleInput) titleInput->SetTextWithoutNotify(SystemTool::GetCurrentSceneTitle());
    if (descInput) descInput->SetTextWithoutNotify(SystemTool::GetCurrentSceneDesc());
}

// Without a dialog instance the view request still goes out and the tab choice is dropped.
void MainMenuPanel::ClickSave() {
    MainMenuMap::ShowView(false);
    if (MainMenuMap::Inst) MainMenuMap::Inst->SetOpenTab(MainMenuMap::Tab::Save);
}

void MainMenuPanel::ClickLoad() {
    MainMenuMap::ShowView(false);
    if (MainMenuMap::Inst) MainMenuMap::Inst->SetOpenTab(MainMenuMap::Tab::Load);
}

// Runs on value changes of the title field, so an edit reaches the current scene with no confirm
// step.
void MainMenuPanel::OnTitleChanged(const std::string& text) {
    SystemTool::SetCurrentSceneTitle(text);
}
void MainMenuPanel::OnDescChanged(const std::string& text) {
    SystemTool::SetCurrentSceneDesc(text);
}

}  // namespace TamselPuzzle
