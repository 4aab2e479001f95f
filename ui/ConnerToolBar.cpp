// The corner tool bar (stand-in).
#include "ui/ConnerToolBar.h"

#include "levels/EditorUIManager.h"

namespace TamselPuzzle {

void ConnerToolBar::OnTestModeButton() {
    engine::Log::Debug("ConnerToolBar.OnTestModeButton");
    EditorUIManager::ExitTestMode();
}

}  // namespace TamselPuzzle
