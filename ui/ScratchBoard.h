// The scratch board. Stand-in: nothing without the board, which the game UI issue builds.
#pragma once

#include "engine/core/Log.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class ScratchBoard : public GeneralViewPanel<ScratchBoard> {
  public:
    // Clears every sheet; nothing without the board.
    static void CleanAll() {
        ++CleanAllCount;
        engine::Log::Debug("ScratchBoard.CleanAll");
    }
    // Calls so far (stand-in; tests read it).
    static inline int CleanAllCount = 0;

    static constexpr const char* kViewName = "Scratch Board";
};

}  // namespace TamselPuzzle
