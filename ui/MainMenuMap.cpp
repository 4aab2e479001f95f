// The save and load panel (stand-in).
#include "ui/MainMenuMap.h"

#include "levels/SystemTool.h"

namespace TamselPuzzle {

void MainMenuMap::UpdateAfterFileChanged() {
    selectedMap.clear();
    SystemTool::ScreenshotTable screenshots;
    SystemTool::LoadMapList(files, screenshots);
    if (!files.empty()) selectedMap = files.back();
}

void MainMenuMap::ConfirmDeleteMap() {
    engine::Log::Debug("MainMenuMap.ConfirmDeleteMap");
    engine::Views::Hide("General", "Delete Map Confirm Panel", false);
    if (!Inst || Inst->selectedMap.empty()) return;
    SystemTool::DeleteMap(Inst->selectedMap);
    Inst->UpdateAfterFileChanged();
}

}  // namespace TamselPuzzle
