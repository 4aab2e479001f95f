// The free play panel (stand-in).
#include "ui/FreePlayPanel.h"

#include "levels/SystemTool.h"

namespace TamselPuzzle {

void FreePlayPanel::ConfirmDeleteMap() {
    if (SelectedMap.empty()) return;
    SystemTool::DeleteMap(SelectedMap);
    SelectedMap.clear();
}

}  // namespace TamselPuzzle
