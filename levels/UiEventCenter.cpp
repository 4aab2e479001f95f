// The game scene's relay to the UI coordinator.
#include "levels/UiEventCenter.h"

#include "levels/EditorUIManager.h"

namespace TamselPuzzle {

void UiEventCenter::DispatchEventAtEndOfFrame(const std::string& eventValue) {
    EditorUIManager::CheckButtonEvent(eventValue);
}

}  // namespace TamselPuzzle
