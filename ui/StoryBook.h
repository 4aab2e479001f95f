// The story book's pages on the title (title-scene component): the chapter select page, the level page of
// the playing chapter with its icons, arrows, flags, coin bar, task area and narrative buttons, and the
// pages of the chapter story and the level narratives. Every player action goes to the book controller,
// which tells the book graph; the pages only draw what the progress record says.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/story/TextObjectPair.h"

namespace TamselPuzzle {

class CoinProgress;
class LevelIcon;
class NarrativeButton;
class TaskAchievementLine;
struct PlayerProgressData;

class StoryBook : public engine::Component {
  public:
    static constexpr const char* kLevelInfoPanel = "Level Info Panel";
    static constexpr int kLastChapter = 4;

    static inline StoryBook* Inst = nullptr;

    int _currentStoryPage = 0;
    std::vector<std::vector<engine::GameObject*>> _chapterStoryPages;
    CoinProgress* coinProgress = nullptr;
    engine::GameObject* passStamp = nullptr;
    engine::GameObject* levelInfoPanel = nullptr;
    engine::ui::Image* taskScreenImage = nullptr;
    engine::ui::Text* taskInfoText = nullptr;
    engine::ui::Text* levelTitle = nullptr;
    std::vector<TaskAchievementLine*> achievementLines;
    LevelIcon* lastLevelSelected = nullptr;
    engine::Animator* chapterUnlockAnimation = nullptr;
    engine::Animator* chapterUnlockAnimationNext = nullptr;
    engine::GameObject* closeButton = nullptr;
    engine::GameObject* prevButton = nullptr;
    engine::GameObject* nextButton = nullptr;
    engine::GameObject* nextButtonLock = nullptr;
    engine::ui::Toggle* coinBookIconLock = nullptr;
    std::vector<engine::GameObject*> storyPages;
    std::vector<NarrativeButton*> _narrativeButtons;
    int currentEditChapter = 0;
    std::vector<engine::GameObject*> chapterTitles;
    std::vector<engine::GameObject*> locks;
    std::vector<engine::ui::Button*> hoverButtons;
    std::vector<engine::ui::Text*> chapterCoins;
    engine::ui::RectTransform* currLevelArrow = nullptr;
    std::vector<engine::GameObject*> levelPages;
    std::vector<TextObjectPair> levelStory;
    engine::GameObject* chapterContent = nullptr;
    engine::GameObject* chapterStoryContent = nullptr;
    engine::GameObject* levelStoryContent = nullptr;
    engine::GameObject* levelContent = nullptr;
    std::string _selectedLevelName;

    void Awake() override;
    // Collects the pages of each chapter story, once the book's pages are built.
    void InitStoryPages();
    void Start() override;
    void OnDestroy() override;

    static void UpdateChapterPage2D();
    static void UpdateLevelPage2D();
    static void UpdateState();
    static void SetStoryPage(int page);
    static void SetLevelStoryPage(int page);
    static void HideAllChapterStoryPages();
    static void HideAllLevelStoryPages();
    static void PlayChapterUnlockedAnimation();
    static void PlayChapterUnlockedAnimationNext();
    static void HideUnlockAnimation();

    void OnLevelButton(const std::string& levelName, LevelIcon* icon);
    static void SetSelectedLevel(const std::string& levelName);

    // Coins of the level icons on a chapter's level page; 0 beyond the pages.
    int GetAllLevelCoins(int chapter0base) const;
    std::string GetChapterFirstLevelName(int chapter) const;
    // A finished level's narrative the chapter's coins allow and the player has not opened; it becomes
    // the current level.
    bool HasStoryToPlay();
    static bool IsCurrentChapterStoryRead();
    static bool IsNextChapterStoryRead();
    // The number of pages of the current level's narrative (0 without one).
    int CurrentLevelStoryPageCount() const;

    // Bound to the page's buttons.
    void OnChapterSelected(int chapter1Based);
    void OnPlayButton();
    void OnBackToChapter();
    void OnCloseButton();
    void OnNextPageButton();
    void OnPrevPageButton();
    void OnClickShowCurrentChapterStory();
    void OnViewStartToShowed();

    // The book graph's queries.
    static void RegisterCommands();

  private:
    void _updateChapterIndex();
    void _updateLevelPage();
    void _updateTaskArea();
    void _updateNarrativeButtons();
    void _collectNarrativeButtons();
    void _selectIcon(LevelIcon* icon);
    static PlayerProgressData* _progress();
};

}  // namespace TamselPuzzle
