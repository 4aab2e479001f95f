// The main system tool bar (stand-in).
#include "ui/MainSystemToolBar.h"

#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "ui/ModalOverlay.h"
#include "ui/ScratchBoard.h"
#include "ui/StoryLevelInfoPanel.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {

void MainSystemToolBar::ShowManualHint(bool instant) {
    if (LevelManager::ShowPlayHint()) engine::Views::Show("General", kManualHintView, instant);
}

void MainSystemToolBar::OnShowMenuButton() {
    engine::Log::Info("MainSystemToolBar.OnShowMenuButton");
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
