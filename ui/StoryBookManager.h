// The story book controller. Stand-in: the book state and the operations the title's book commands call;
// pages, stories and the book graph come with the game UI. Without the book each operation only logs.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "ui/StoryBookState.h"

namespace TamselPuzzle {

class StoryBookManager {
  public:
    static inline StoryBookState State = StoryBookState::Closed;
    static inline bool ChapterJustUnlocked = false;

    static void NC_SetState(StoryBookState state) { State = state; }
    // The book's back button: one step back; the stand-in closes the book.
    static void OnBackButton() {
        _log("OnBackButton");
        State = StoryBookState::Closed;
    }

    static void NC_Event_StartFromIndex() { _log("NC_Event_StartFromIndex"); }
    static void NC_Event_StartFromLevelPage() { _log("NC_Event_StartFromLevelPage"); }
    static void NC_StartCurrentChapterStory() { _log("NC_StartCurrentChapterStory"); }
    static void NC_TurnCurrentChapterStory() { _log("NC_TurnCurrentChapterStory"); }
    static void NC_StartLevelStory() { _log("NC_StartLevelStory"); }
    static void NC_SelectLevelWhenBackFromLevel() { _log("NC_SelectLevelWhenBackFromLevel"); }
    static void NC_BackFromLevelMode() { _log("NC_BackFromLevelMode"); }
    static void NC_UpdateLevelTmpPageTexture() { _log("NC_UpdateLevelTmpPageTexture"); }
    static void NC_UpdateLevelTmpPageTexturePrev() { _log("NC_UpdateLevelTmpPageTexturePrev"); }
    static void NC_SetLevelTmpPageFrontEmptyBackWithLevelLeft() {
        _log("NC_SetLevelTmpPageFrontEmptyBackWithLevelLeft");
    }
    static void NC_SetPrevChapterFromLevelPage() { _log("NC_SetPrevChapterFromLevelPage"); }
    static void NC_SetNextChapterFromLevelPage() { _log("NC_SetNextChapterFromLevelPage"); }
    static void NC_SetLeftLevelPageToPrevChapter() { _log("NC_SetLeftLevelPageToPrevChapter"); }
    static void NC_SetRightLevelPageToPrevChapter() { _log("NC_SetRightLevelPageToPrevChapter"); }
    static void NC_SetLeftLevelPageToNextChapter() { _log("NC_SetLeftLevelPageToNextChapter"); }
    static void NC_SetRightLevelPageToNextChapter() { _log("NC_SetRightLevelPageToNextChapter"); }
    static void NC_HideAllChapterStoryPages() { _log("NC_HideAllChapterStoryPages"); }
    static void NC_HideAllLevelStoryPages() { _log("NC_HideAllLevelStoryPages"); }
    static void NC_SetAllCurrentChapterStoryPageVisibleExcept(bool visible, int exceptPageIndex) {
        (void)visible;
        (void)exceptPageIndex;
        _log("NC_SetAllCurrentChapterStoryPageVisibleExcept");
    }
    static void NC_SetAllCurrentLevelStoryPageVisibleExcept(bool visible, int exceptPageIndex) {
        (void)visible;
        (void)exceptPageIndex;
        _log("NC_SetAllCurrentLevelStoryPageVisibleExcept");
    }
    static void NC_SetStoryPageNext() { _log("NC_SetStoryPageNext"); }
    static void NC_SetStoryPagePrev() { _log("NC_SetStoryPagePrev"); }
    static void NC_UpdateStoryViewPage() { _log("NC_UpdateStoryViewPage"); }
    static void NC_TurnCurrentLevelStoryPage() { _log("NC_TurnCurrentLevelStoryPage"); }
    static void NC_SetLevelStoryPageNext() { _log("NC_SetLevelStoryPageNext"); }
    static void NC_SetLevelStoryPagePrev() { _log("NC_SetLevelStoryPagePrev"); }
    static void NC_UpdateLevelStoryViewPage() { _log("NC_UpdateLevelStoryViewPage"); }

  private:
    static void _log(const char* what) { engine::Log::Debug(std::string("StoryBookManager.") + what); }
};

}  // namespace TamselPuzzle
