// The save and load panel (stand-in).
#include "ui/MainMenuMap.h"

#include "levels/SystemTool.h"

namespace TamselPuzzle {

void MainMenuMap::UpdateAfterFileChanged() {
    ++refreshCount;
    SystemTool::ScreenshotTable screenshots;
    SystemTool::LoadMapList(files, screenshots);
}

}  // namespace TamselPuzzle
