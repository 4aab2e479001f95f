// The story book's pages. Stand-in: nothing without the book, which the game UI builds.
#pragma once

#include "engine/core/Log.h"

namespace TamselPuzzle {

class StoryBook {
  public:
    static void PlayChapterUnlockedAnimation() {
        engine::Log::Debug("StoryBook.PlayChapterUnlockedAnimation");
    }
    static void PlayChapterUnlockedAnimationNext() {
        engine::Log::Debug("StoryBook.PlayChapterUnlockedAnimationNext");
    }
    static void HideUnlockAnimation() { engine::Log::Debug("StoryBook.HideUnlockAnimation"); }
};

}  // namespace TamselPuzzle
