// The game scene's relay: every UI event name reaches EditorUIManager::CheckButtonEvent at the end of the
// frame.
#pragma once

#include "levels/UiEventCatcher.h"

namespace TamselPuzzle {

class UiEventCenter : public UiEventCatcher {
  protected:
    void DispatchEventAtEndOfFrame(const std::string& eventValue) override;
};

}  // namespace TamselPuzzle
