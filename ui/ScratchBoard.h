// The scratch board. Stand-in: nothing without the board, which the game UI issue builds.
#pragma once

#include "engine/core/Log.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

class ScratchBoard {
  public:
    // Clears every sheet; nothing without the board.
    static void CleanAll() {
        ++CleanAllCount;
        engine::Log::Debug("ScratchBoard.CleanAll");
    }
    // Calls so far (stand-in; tests read it).
    static inline int CleanAllCount = 0;

    // [sceneui] Its view "Scratch Board".
    static constexpr const char* kViewName = "Scratch Board";
    static bool IsVisible() { return engine::Views::IsVisible("General", kViewName); }
    static bool ShowView(bool instant) {
        engine::Views::Show("General", kViewName, instant);
        return true;
    }
    static bool HideView(bool instant) {
        engine::Views::Hide("General", kViewName, instant);
        return true;
    }
};

}  // namespace TamselPuzzle
