// The story book controller (title-scene component beside the book graph's runner): the book's state,
// the page textures of the book's spreads, the stacked pages of the chapter stories and level narratives
// with their turning animations, the chapter choice and the narratives read. Player actions become
// events of the book graph; the graph's Book_ commands come back here.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui/StoryBookState.h"
#include "ui/story/BookPageSkin.h"
#include "ui/story/TextObjectPair.h"

namespace engine {
class FsmRunner;
}

namespace TamselPuzzle {

class StoryBookManager : public engine::Component {
  public:
    static constexpr const char* EventStartNarrative = "Start Narrative";
    static constexpr const char* EventChapterSelected = "Chapter Selected";
    static constexpr const char* EventStartLevelPage = "start level page";
    static constexpr const char* EventStartBook = "start book";
    static constexpr const char* EventFromLevelToPrevChapter = "from level to prev chapter";
    static constexpr const char* EventFromLevelToNextChapter = "from level to next chapter";
    static constexpr const char* EventBackToChapter = "back to chapter";
    static constexpr const char* EventStartLevel = "start level";
    static constexpr const char* EventReadChapterStory = "read chapter story";
    static constexpr const char* EventCloseChapter = "close chapter";
    static constexpr const char* EventCloseLevel = "close level";
    static constexpr const char* EventNextPage = "next page";
    static constexpr const char* EventPrevPage = "prev page";
    // What the title graph hears when the book has closed.
    static constexpr const char* TitleEventBookClosed = "Book Closed";

    std::vector<engine::GameObject*> levelUIChapterList;
    BookPageSkin* chapterLeftPageRenderer = nullptr;
    BookPageSkin* chapterRightPageRenderer = nullptr;
    std::vector<std::string> chapterTexturesA;
    std::vector<std::string> chapterTexturesB;
    BookPageSkin* levelRightPageRenderer = nullptr;
    BookPageSkin* levelLeftPageRenderer = nullptr;
    BookPageSkin* levelTmpPageRenderer = nullptr;
    std::string levelTmpPageTexture = "book/blank_page";
    std::vector<engine::Transform*> chapterStoryPageRoots;
    static inline bool ChapterJustUnlocked = false;
    static inline bool IsLevelStoryMode = false;
    std::vector<std::vector<engine::Animator*>> _storyPages;
    static inline StoryBookManager* _inst = nullptr;
    int _currentStoryPage = 0;
    engine::FsmRunner* _fsmOwner = nullptr;
    static inline StoryBookState State = StoryBookState::Closed;
    static constexpr bool StartLevelAfterReadChapterStory = true;
    engine::GameObject* levelStoryRoot = nullptr;
    std::vector<TextObjectPair> levelStory;
    // Level textures of the two sides of the level spread, one per chapter.
    std::vector<std::string> chapterLevelLeftPageTexture;
    std::vector<std::string> chapterLevelRightPageTexture;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Player actions, as events of the book graph.
    static void OnUIClickChapterStory();
    static void OnUICloseChapterPage();
    static void OnUICloseLevelPage();
    static void OnUINextStoryPage();
    static void OnUIPrevStoryPage();
    static void OnUIStartLevelPage();
    static void OnUIBackToChapter();
    static void OnUIGoNextChapterInLevelPage();
    static void OnUIGoPrevChapterInLevelPage();
    static void OnUIChapterSelected(int chapter1Based);
    static void OnUIClickNarrativeButton(const std::string& mapName);
    static void OnUIPlayLevel(const std::string& levelName);
    static void NC_Event_StartFromIndex();
    static void NC_Event_StartFromLevelPage();

    static void NC_SetState(StoryBookState toState);
    // One step back in the book; throws std::out_of_range for a state outside the four.
    static void OnBackButton();

    static void NC_StartCurrentChapterStory();
    static void NC_TurnCurrentChapterStory();
    static void NC_SetStoryPageNext();
    static void NC_SetStoryPagePrev();
    static void NC_UpdateStoryViewPage();
    static void NC_SetAllCurrentChapterStoryPageVisibleExcept(bool visible, int exceptPageIndex);
    static void NC_HideAllChapterStoryPages();
    static void CloseStoryPage();

    static void NC_StartLevelStory();
    static void NC_TurnCurrentLevelStoryPage();
    static void NC_SetLevelStoryPageNext();
    static void NC_SetLevelStoryPagePrev();
    static void NC_UpdateLevelStoryViewPage();
    static void NC_SetAllCurrentLevelStoryPageVisibleExcept(bool visible, int exceptPageIndex);
    static void NC_HideAllLevelStoryPages();
    static void TurnButtonLevelStoryPage();

    static void NC_BackFromLevelMode();
    static void NC_SelectLevelWhenBackFromLevel();
    static void NC_PlayFirstLevel();

    static void NC_UpdateLevelTmpPageTexture();
    static void NC_UpdateLevelTmpPageTexturePrev();
    static void NC_SetLevelTmpPageFrontEmptyBackWithLevelLeft();
    static void NC_SetNextChapterFromLevelPage();
    static void NC_SetPrevChapterFromLevelPage();
    static void NC_SetLeftLevelPageToNextChapter();
    static void NC_SetLeftLevelPageToPrevChapter();
    static void NC_SetRightLevelPageToNextChapter();
    static void NC_SetRightLevelPageToPrevChapter();

    // The page that turns between chapters on the level spread, from the right or from the left.
    static void NC_TurnLevelTmpPage(bool toLeft);

    static void TestSetChapterProgressToNext();
    // Tells the title graph the book has closed.
    static void NC_NotifyTitleBookClosed();

    // The book graph's own commands (those without a Book_ command of the title).
    static void RegisterCommands();

    // The next chapter opens when the playing chapter's finishing level is finished (run at the start).
    static void CheckChapterOpening();
    static std::string LeftLevelTexture(int chapter);
    static std::string RightLevelTexture(int chapter);

  private:
    void _send(const char* eventName);
    static void _setChapter(int chapter);
    void _updateChapterPageTexture3D();
    void _updatePageTexture();
    void _applyChapterStoryVisibility();
    void _applyLevelStoryVisibility();
    void _setFirstPageFront(engine::Animator* page);
    engine::GameObject* _currentLevelStoryRoot() const;
    static void _setMapNarrativeRead(const std::string& mapName);
};

}  // namespace TamselPuzzle
