/*
 * Builds the small button bar of the game screen and routes its menu button to the menu that fits
 * the running mode. Build creates a holder that carries the component and, under it, the bar
 * object; Show and Hide switch the bar object, so hiding it does not deactivate the component. The
 * static functions reach the bar through the shared Inst and leave out the widget step while there
 * is none.
 */
#include "ui/MainSystemToolBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "ui/ModalOverlay.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/ScratchBoard.h"
#include "ui/StoryLevelInfoPanel.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {

MainSystemToolBar* MainSystemToolBar::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Main System Tool Bar")->gameObject();
    auto* bar = holder->AddComponent<MainSystemToolBar>();
    engine::GameObject* view =
        PanelLayout::Element(holder, "info bar", {0.f, 1.f}, {16.f, -16.f}, {560.f, 80.f})->gameObject();
    engine::ui::Button* menu =
        PanelLayout::MakeButton(view, "Menu Button", "Menu", "", {0.f, 0.5f}, {0.f, 0.f}, {96.f, 64.f});
    menu->onClick.AddListener([] { OnShowMenuButton(); });
    // The buttons stand 16 apart: Menu covers x 0 to 96, Clear 112 to 208, Handbook 224 to 374 and
    // Scratch Board 390 to 540, inside the 560 wide bar.
    bar->cleanButton = PanelLayout::MakeButton(view, "Clean Button", "Clear", "Edit Sys Clear", {0.f, 0.5f},
                                               {112.f, 0.f}, {96.f, 64.f});
    engine::ui::Button* help = PanelLayout::TermButton(view, "Handbook Button", "Handbook/button", "Help",
                                                       {0.f, 0.5f}, {224.f, 0.f}, {150.f, 64.f});
    auto* dot = PanelLayout::Element(help->gameObject(), "RedDot", {1.f, 1.f}, {-4.f, -4.f}, {18.f, 18.f})
                    ->gameObject()
                    ->AddComponent<engine::ui::Image>();
    dot->color = {0.86f, 0.15f, 0.12f, 1.f};
    // The dot covers a corner of the handbook button and must not take the clicks meant for it.
    dot->raycastTarget = false;
    bar->handbookRedDot = dot->gameObject();
    PanelLayout::TermButton(view, "Scratch Board Button", "ScratchBoard/button", "Scratch Board", {0.f, 0.5f},
                            {390.f, 0.f}, {150.f, 64.f});
    bar->_bar = view;
    // Part of the game screen from the start.
    PanelView::Bind(kViewName, view, {}, true);
    return bar;
}

void MainSystemToolBar::OnDestroy() {
    // A bar replaced by a newer one must not clear Inst or unbind the view name the newer one
    // uses.
    if (Inst != this) return;
    Inst = nullptr;
    if (_bar) PanelView::Unbind(kViewName);
}

void MainSystemToolBar::Show() {
    engine::Log::Info("Show MainSystemToolBar");
    if (Inst && Inst->_bar) Inst->_bar->SetActive(true);
}

void MainSystemToolBar::Hide() {
    if (Inst && Inst->_bar) Inst->_bar->SetActive(false);
}

void MainSystemToolBar::SetCleanButtonVisible(bool state) {
    engine::Log::Info("SetCleanButtonVisible " + std::string(state ? "True" : "False"));
    if (Inst && Inst->cleanButton) Inst->cleanButton->gameObject()->SetActive(state);
}

void MainSystemToolBar::ShowManualHint(bool instant) {
    if (LevelManager::ShowPlayHint()) engine::Views::Show("General", kManualHintView, instant);
}

void MainSystemToolBar::OnShowMenuButton() {
    engine::Log::Info("OnShowMenuButton");
    // These three steps come before the mode is looked at, so they hold for each menu. The level
    // and free branches switch on modal blocking before their menu; the editor branch does not do
    // so here.
    EditorUIManager::OnUIEventBreakToolMode();
    AutomatonSystem::ForceStop();
    ScratchBoard::HideView(false);
    if (LevelManager::IsLevelMode()) {
        ModalOverlay::EnableBlocking();
        StoryLevelInfoPanel::ShowView(false);
    } else if (LevelManager::IsEditorMode()) {
        EditorUIManager::EditorModeShowMainMenu();
    } else {
        ModalOverlay::EnableBlocking();
        EditorUIManager::FreeModeShowMainMenu();
    }
}

}  // namespace TamselPuzzle
