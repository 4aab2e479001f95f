// The undo history. Stand-in: the scene flow's clear; the undo steps come with the editor.
#pragma once

#include "engine/core/Log.h"

namespace TamselPuzzle {

class History {
  public:
    // Drops every undo and redo step; nothing more without the editor's history.
    static void Clean() {
        ++CleanCount;
        engine::Log::Debug("History.Clean");
    }
    // Calls so far (stand-in; tests read it).
    static inline int CleanCount = 0;
};

}  // namespace TamselPuzzle
