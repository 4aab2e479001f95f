/*
 * Draws the story book's pages from the player's progress record and passes button presses on to
 * StoryBookManager. The static entry points work on the instance that Awake stores in Inst.
 * Finished levels and the coins summed from a page's level icons decide which icons, flags,
 * narratives and next-chapter steps are open. LevelManager::CurrentLevelName picks the narrative
 * and _currentStoryPage the page inside it, so the name must be set before narrative pages are
 * counted or shown. InitStoryPages caches the children of the story roots and therefore has to run
 * after those are built.
 */
#include "ui/StoryBook.h"

#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "engine/fsm/FsmCommands.h"
#include "engine/ui/Views.h"
#include "levels/GameGlobalSettingData.h"
#include "levels/Global.h"
#include "levels/LevelManager.h"
#include "levels/StoryDataManager.h"
#include "levels/SystemTool.h"
#include "platform/PlatformManager.h"
#include "ui/Localize.h"
#include "ui/StoryBookManager.h"
#include "ui/story/CoinProgress.h"
#include "ui/story/CreditManager.h"
#include "ui/story/LevelArrow.h"
#include "ui/story/LevelFlag.h"
#include "ui/story/LevelIcon.h"
#include "ui/story/NarrativeButton.h"
#include "ui/story/StoryTerms.h"
#include "ui/story/TaskAchievementLine.h"

namespace TamselPuzzle {

namespace {

void Log(const std::string& line) {
    engine::Log::Info("[StoryBook] " + line);
}

// Bounds-checked lookup: an index outside the list gives null, so callers handle a missing page
// and a null entry with the same test.
template <class T>
T* At(const std::vector<T*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : nullptr;
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Falls back to 0, the first chapter, while there is no SystemTool, so the result alone does not
// prove that a record exists.
int PlayingChapter() {
    return SystemTool::Inst ? SystemTool::Inst->PlayerProgress.PlayingChapter : 0;
}

// The result points into StoryDataManager's own vector, so use it at once and do not keep it
// across a change to that list. Null means no manager or no such chapter.
const ChapterData* Chapter(int c) {
    if (!StoryDataManager::Inst) return nullptr;
    const auto& chapters = StoryDataManager::Inst->storyData.chapters;
    return c >= 0 && c < static_cast<int>(chapters.size()) ? &chapters[static_cast<std::size_t>(c)] : nullptr;
}

bool Finished(const std::string& name) {
    return SystemTool::IsLevelFinished(name);
}

}  // namespace

void StoryBook::Awake() {
    Inst = this;
}

void StoryBook::InitStoryPages() {
    _chapterStoryPages.clear();
    for (engine::GameObject* root : storyPages) {
        std::vector<engine::GameObject*> pages;
        if (root)
            for (engine::Transform* child : root->transform()->children())
                pages.push_back(child->gameObject());
        // A null root still adds an empty list. This keeps the index equal to the chapter number,
        // which SetStoryPage and OnNextPageButton rely on.
        _chapterStoryPages.push_back(std::move(pages));
    }
    // The book graph may ask for a narrative before the first frame.
    _collectNarrativeButtons();
}

// Brings the freshly built pages to their resting look: no level selected, info panel hidden,
// unlock animations off. Collecting the narrative buttons a second time adds no duplicates,
// because the collection clears its list first.
void StoryBook::Start() {
    UpdateChapterPage2D();
    engine::Views::Hide("General", kLevelInfoPanel, true);
    if (currLevelArrow) currLevelArrow->gameObject()->SetActive(false);
    _collectNarrativeButtons();
    _updateNarrativeButtons();
    HideUnlockAnimation();
}

void StoryBook::OnDestroy() {
    // The comparison matters when a new book wakes before the old one is destroyed: the old one
    // must not clear the pointer to its successor.
    if (Inst == this) Inst = nullptr;
}

PlayerProgressData* StoryBook::_progress() {
    if (!SystemTool::Inst) {
        Log("SystemTool.Inst == null");
        return nullptr;
    }
    // The record is loaded on demand before its address is handed out, so callers that come
    // through here need no loading step of their own. They get null only when SystemTool is
    // absent.
    SystemTool::Inst->CheckAndLoadPlayerProgress();
    return &SystemTool::Inst->PlayerProgress;
}

// ---- queries

int StoryBook::GetAllLevelCoins(int chapter0base) const {
    // Sums over the direct children of the page that carry a LevelIcon; arrows, flags and
    // narrative buttons are passed over. Icons with 3, 0 and 2 coins give 5. Whether the page is
    // visible plays no part, so chapters other than the playing one can be totalled too.
    engine::GameObject* page = At(levelPages, chapter0base);
    if (!page || !SystemTool::Inst) return 0;
    int coins = 0;
    for (engine::Transform* child : page->transform()->children())
        if (const LevelIcon* icon = child->gameObject()->GetComponent<LevelIcon>())
            coins += SystemTool::Inst->PlayerProgress.GetLevelCoin(icon->mapName);
    return coins;
}

// "First" means first in child order, so rearranging the page's children changes the answer. A
// missing page or one without icons gives an empty string.
std::string StoryBook::GetChapterFirstLevelName(int chapter) const {
    engine::GameObject* page = At(levelPages, chapter);
    if (!page) return {};
    for (engine::Transform* child : page->transform()->children())
        if (const LevelIcon* icon = child->gameObject()->GetComponent<LevelIcon>()) return icon->mapName;
    return {};
}

// Not a pure query: on success it also sets LevelManager::CurrentLevelName, which the narrative
// page functions read afterwards. Entries are tried in levelStory order and the first match wins.
// The read mark is only tested here, so asking again before it is set elsewhere finds the same
// story.
bool StoryBook::HasStoryToPlay() {
    const PlayerProgressData* p = _progress();
    if (!p) return false;
    const int c = p->PlayingChapter;
    const int coins = GetAllLevelCoins(c);
    for (const TextObjectPair& pair : levelStory) {
        if (p->inChapterStoryRead.ContainsKey(pair.text) || !p->IsLevelFinished(pair.text)) continue;
        for (const NarrativeButton* b : _narrativeButtons) {
            // The button must lie on the playing chapter's page, name this level and be
            // affordable. Meeting the price exactly is enough: with coinNeeded 10, a total of 10
            // passes and 9 does not.
            if (b->chapter != c || b->mapName != pair.text || b->coinNeeded > coins) continue;
            LevelManager::CurrentLevelName = pair.text;
            Log("HasStoryToPlay : " + pair.text);
            return true;
        }
    }
    return false;
}

bool StoryBook::IsCurrentChapterStoryRead() {
    const PlayerProgressData* p = _progress();
    if (!p) return false;
    const int c = p->PlayingChapter;
    // A chapter beyond the record counts as unread, the opposite of the default in
    // IsNextChapterStoryRead.
    return c >= 0 && c < static_cast<int>(p->chapterStoryRead.size()) &&
           p->chapterStoryRead[static_cast<std::size_t>(c)];
}

bool StoryBook::IsNextChapterStoryRead() {
    const PlayerProgressData* p = _progress();
    if (!p) return true;
    const int next = p->PlayingChapter + 1;
    // With no further chapter there is no story left to read, so the answer is true. For example,
    // with five entries and PlayingChapter 4, next is 5 and lies outside the record.
    if (next < 0 || next >= static_cast<int>(p->chapterStoryRead.size())) return true;
    return p->chapterStoryRead[static_cast<std::size_t>(next)];
}

int StoryBook::CurrentLevelStoryPageCount() const {
    engine::GameObject* root = nullptr;
    // The loop does not stop at a match, so if a level name occurs twice the later entry supplies
    // the pages, just as in SetLevelStoryPage. Each direct child of that object counts as one
    // page.
    for (const TextObjectPair& pair : levelStory)
        if (pair.text == LevelManager::CurrentLevelName) root = pair.obj;
    return root ? root->transform()->childCount() : 0;
}

// ---- chapter select page

void StoryBook::UpdateChapterPage2D() {
    if (Inst) Inst->_updateChapterIndex();
}

void StoryBook::_updateChapterIndex() {
    const PlayerProgressData* p = _progress();
    if (!p && SystemTool::Inst) Log("SystemTool.Inst.PlayerProgress == null");
    const int progress = p ? p->chapterProgress : 0;
    const std::vector<int> noCoins;
    const std::vector<int>& coinList = Global::Inst ? Global::Inst->settings.chapterCoinList : noCoins;
    // chapterProgress is the highest open chapter, counted from 0: with a value of 2, buttons 0, 1
    // and 2 respond and the later ones do not.
    for (int i = 0; i < static_cast<int>(hoverButtons.size()); ++i)
        if (auto* b = hoverButtons[static_cast<std::size_t>(i)]) b->interactable = i <= progress;
    for (int i = 0; i < static_cast<int>(chapterTitles.size()); ++i)
        SetActive(chapterTitles[static_cast<std::size_t>(i)], i <= progress);
    for (int i = 0; i < static_cast<int>(locks.size()); ++i)
        SetActive(locks[static_cast<std::size_t>(i)], i >= progress && i != 4);
    for (int i = 0; i < static_cast<int>(chapterCoins.size()); ++i) {
        engine::ui::Text* label = chapterCoins[static_cast<std::size_t>(i)];
        if (!label) continue;
        // A chapter without an entry in the coin list gets a target of 0, so 7 collected coins
        // would read "7/0".
        const int target = i < static_cast<int>(coinList.size()) ? coinList[static_cast<std::size_t>(i)] : 0;
        label->text = engine::Str(GetAllLevelCoins(i), "/", target);
        label->gameObject()->SetActive(i <= progress);
    }
    if (currLevelArrow) currLevelArrow->gameObject()->SetActive(false);
}

// ---- level page

void StoryBook::UpdateLevelPage2D() {
    if (Inst) Inst->_updateLevelPage();
}

void StoryBook::_updateLevelPage() {
    const int c = PlayingChapter();
    Log(engine::Str("UpdateLevelPage ", c));
    // Must come before _updateTaskArea, which takes the empty name as the signal to blank the task
    // texts and hide the info panel. Every redraw of the level page therefore drops the player's
    // selection.
    _selectedLevelName.clear();
    if (currLevelArrow) currLevelArrow->gameObject()->SetActive(false);
    _updateTaskArea();
    for (int i = 0; i < static_cast<int>(levelPages.size()); ++i)
        SetActive(levelPages[static_cast<std::size_t>(i)], i == c);
    const ChapterData* chapter = Chapter(c);
    const int coins = GetAllLevelCoins(c);
    if (engine::GameObject* page = At(levelPages, c)) {
        for (engine::Transform* child : page->transform()->children()) {
            engine::GameObject* go = child->gameObject();
            if (LevelIcon* icon = go->GetComponent<LevelIcon>()) {
                // A named level without dependencies is open from the start. Otherwise one
                // finished dependency is enough: with A and B listed and only B finished, the icon
                // opens. An icon without a map name stays closed whatever its dependencies say.
                bool available = !icon->mapName.empty() && icon->depMapNames.empty();
                for (const std::string& dep : icon->depMapNames)
                    available = available || (!icon->mapName.empty() && Finished(dep));
                icon->SetAvailable(available);
                icon->ShowTexture(false);
                if (available && SystemTool::Inst)
                    icon->SetCoinNumber(SystemTool::Inst->PlayerProgress.GetLevelCoin(icon->mapName));
            } else if (LevelArrow* arrow = go->GetComponent<LevelArrow>()) {
                arrow->SetLit(Finished(arrow->depMapName));
            } else if (LevelFlag* flag = go->GetComponent<LevelFlag>()) {
                // The flag needs both the finished level and the chapter's coins. With a
                // finishCoinNumber of 12, 12 coins light it and 11 do not; without chapter data it
                // stays dark.
                flag->SetLit(Finished(flag->depMapName) && chapter && coins >= chapter->finishCoinNumber);
            }
        }
    }
    if (coinProgress) {
        // Both thresholds must be non-zero for the bar to appear, so UpdateValue is not called
        // with a zero goal or maximum. The test also guards the chapter pointer used below.
        const bool shown = chapter && chapter->finishCoinNumber != 0 && chapter->maxCoinNumber != 0;
        coinProgress->gameObject()->SetActive(shown);
        if (shown) coinProgress->UpdateValue(coins, chapter->finishCoinNumber, chapter->maxCoinNumber);
    }
    _updateNarrativeButtons();
}

// Selects a level, whether from a click or through SetSelectedLevel. The name is stored first
// because _updateTaskArea reads it from the member. A null icon is allowed: the arrow is then left
// alone and the previous highlight is removed.
void StoryBook::OnLevelButton(const std::string& levelName, LevelIcon* icon) {
    _selectedLevelName = levelName;
    _updateTaskArea();
    if (currLevelArrow && icon) {
        currLevelArrow->gameObject()->SetActive(true);
        // The arrow takes the icon's position with 32 added to y, so an icon at (100, 50) puts it
        // at (100, 82).
        if (auto* rt = icon->gameObject()->GetComponent<engine::ui::RectTransform>())
            currLevelArrow->anchoredPosition = rt->anchoredPosition + glm::vec2(0.f, 32.f);
    }
    SetActive(passStamp, Finished(levelName));
    _selectIcon(icon);
    engine::Views::Show("General", kLevelInfoPanel, false);
}

// Keeps at most one icon highlighted through this path by remembering the last one. Selecting the
// same icon again does not switch its highlight off first.
void StoryBook::_selectIcon(LevelIcon* icon) {
    if (lastLevelSelected && lastLevelSelected != icon) lastLevelSelected->ShowTexture(false);
    if (icon) icon->ShowTexture(true);
    lastLevelSelected = icon;
}

void StoryBook::SetSelectedLevel(const std::string& levelName) {
    Log("SetSelectedLevel " + levelName);
    if (!Inst) return;
    // Only the playing chapter's page is searched. A name that is not on it leaves the present
    // selection unchanged.
    engine::GameObject* page = At(Inst->levelPages, PlayingChapter());
    if (!page) return;
    for (engine::Transform* child : page->transform()->children())
        if (LevelIcon* icon = child->gameObject()->GetComponent<LevelIcon>();
            icon && icon->mapName == levelName) {
            Inst->OnLevelButton(levelName, icon);
            return;
        }
}

void StoryBook::_updateTaskArea() {
    if (_selectedLevelName.empty()) {
        if (taskInfoText) taskInfoText->text.clear();
        if (levelTitle) levelTitle->text.clear();
        if (taskInfoText)
            if (auto* loc = taskInfoText->gameObject()->GetComponent<Localize>()) loc->SetTerm("");
        if (levelTitle)
            if (auto* loc = levelTitle->gameObject()->GetComponent<Localize>()) loc->SetTerm("");
        engine::Views::Hide("General", kLevelInfoPanel, false);
        return;
    }
    const LevelData* found = StoryTerms::ShowLevel(_selectedLevelName, levelTitle, taskInfoText);
    // Without level data the function stops here, so the picture and achievement lines keep what
    // they showed before.
    if (!found) return;
    const LevelData& data = *found;
    if (taskScreenImage) taskScreenImage->texture = data.image;
    // The number of line widgets is fixed by the page, so surplus ones are hidden: with three
    // widgets and two achievements, the third goes dark. Achievements beyond the last widget are
    // not displayed.
    for (int k = 0; k < static_cast<int>(achievementLines.size()); ++k) {
        TaskAchievementLine* line = achievementLines[static_cast<std::size_t>(k)];
        if (!line) continue;
        const bool shown = k < static_cast<int>(data.achievements.size());
        line->gameObject()->SetActive(shown);
        if (shown) StoryTerms::Show(line->infoText, data.achievements[static_cast<std::size_t>(k)]);
    }
}

// ---- narrative buttons

void StoryBook::_collectNarrativeButtons() {
    _narrativeButtons.clear();
    for (int i = 0; i < static_cast<int>(levelPages.size()); ++i) {
        engine::GameObject* page = levelPages[static_cast<std::size_t>(i)];
        if (!page) continue;
        for (engine::Transform* child : page->transform()->children())
            if (NarrativeButton* b = child->gameObject()->GetComponent<NarrativeButton>()) {
                // The page index becomes the button's chapter, which HasStoryToPlay compares with
                // the playing chapter. Changing the order of levelPages therefore changes which
                // chapter a narrative belongs to.
                b->chapter = i;
                _narrativeButtons.push_back(b);
            }
    }
}

void StoryBook::_updateNarrativeButtons() {
    // One total, that of the playing chapter, is applied to the buttons of all pages.
    // _updateLevelPage calls this again on each redraw, so the buttons are judged afresh once
    // another chapter is playing.
    const int coins = GetAllLevelCoins(PlayingChapter());
    for (NarrativeButton* b : _narrativeButtons) {
        bool hasStory = false;
        for (const TextObjectPair& pair : levelStory) hasStory = hasStory || pair.text == b->mapName;
        b->gameObject()->SetActive(hasStory && Finished(b->mapName) && coins >= b->coinNeeded);
    }
}

// ---- state and story pages

void StoryBook::UpdateState() {
    if (!Inst) return;
    StoryBook& s = *Inst;
    const StoryBookState state = StoryBookManager::State;
    // In the Story state both story containers are switched on. Which story is seen inside them
    // depends on SetStoryPage, SetLevelStoryPage and the two HideAll functions.
    SetActive(s.chapterContent, state == StoryBookState::Chapter);
    SetActive(s.chapterStoryContent, state == StoryBookState::Story);
    SetActive(s.levelStoryContent, state == StoryBookState::Story);
    SetActive(s.levelContent, state == StoryBookState::Level);
    auto nextInteractable = [&](bool on) {
        if (!s.nextButton) return;
        if (auto* b = s.nextButton->GetComponent<engine::ui::Button>()) b->interactable = on;
    };
    auto lockMarks = [&](bool locked) {
        SetActive(s.nextButtonLock, locked);
        // The toggle is on when the chapter is open, hence the inversion. It is set without
        // notifying, so a redraw does not set off the toggle's listeners as a player's click
        // would.
        if (s.coinBookIconLock) s.coinBookIconLock->SetIsOnWithoutNotify(!locked);
    };
    switch (state) {
        case StoryBookState::Story:
            // Reads the page stored by the last SetStoryPage or SetLevelStoryPage call. Both of
            // those set this button again themselves, so either order of calls ends with the same
            // result.
            SetActive(s.prevButton, s._currentStoryPage > 0);
            SetActive(s.nextButton, true);
            nextInteractable(true);
            lockMarks(false);
            break;
        case StoryBookState::Level: {
            const int c = PlayingChapter();
            SetActive(s.prevButton, c > 0);
            // No chapter follows the last one, so the button disappears and the lock marks are not
            // touched.
            if (c == kLastChapter) {
                SetActive(s.nextButton, false);
                break;
            }
            SetActive(s.nextButton, true);
            const ChapterData* chapter = Chapter(c);
            // The next chapter needs the finishing level and the coins together. With a
            // finishCoinNumber of 20, a player who has finished that level but holds 19 coins
            // still sees the lock. Missing chapter data also counts as locked.
            const bool open = chapter && Finished(chapter->mapNameOfFinishingChapter) &&
                              s.GetAllLevelCoins(c) >= chapter->finishCoinNumber;
            nextInteractable(open);
            lockMarks(!open);
            break;
        }
        case StoryBookState::Closed:
        case StoryBookState::Chapter:
            SetActive(s.prevButton, false);
            SetActive(s.nextButton, false);
            break;
    }
    // Limited to the two states that OnCloseButton handles, so the button is not offered during a
    // story.
    SetActive(s.closeButton, state == StoryBookState::Chapter || state == StoryBookState::Level);
}

// Pages count from 0. Only the playing chapter's pages are switched, since the other chapters'
// roots are hidden as a whole. A page number outside the list leaves all of them hidden.
void StoryBook::SetStoryPage(int page) {
    if (!Inst) return;
    Inst->_currentStoryPage = page;
    const int c = PlayingChapter();
    for (int i = 0; i < static_cast<int>(Inst->storyPages.size()); ++i)
        SetActive(Inst->storyPages[static_cast<std::size_t>(i)], i == c);
    if (c >= 0 && c < static_cast<int>(Inst->_chapterStoryPages.size())) {
        const auto& pages = Inst->_chapterStoryPages[static_cast<std::size_t>(c)];
        for (std::size_t k = 0; k < pages.size(); ++k) SetActive(pages[k], static_cast<int>(k) == page);
    }
    // Turning a page need not pass through UpdateState, so the rule for the previous button is
    // applied here as well: hidden on page 0, shown from page 1 on.
    SetActive(Inst->prevButton, StoryBookManager::State == StoryBookState::Story && page > 0);
}

void StoryBook::SetLevelStoryPage(int page) {
    if (!Inst) return;
    Inst->_currentStoryPage = page;
    engine::GameObject* match = nullptr;
    // The loop runs to the end even after a match, because it must also hide the narratives of all
    // other levels.
    for (const TextObjectPair& pair : Inst->levelStory) {
        const bool current = pair.text == LevelManager::CurrentLevelName;
        SetActive(pair.obj, current);
        if (current) match = pair.obj;
    }
    if (match)
        for (int k = 0; k < match->transform()->childCount(); ++k)
            match->transform()->GetChild(k)->gameObject()->SetActive(k == page);
    SetActive(Inst->prevButton, StoryBookManager::State == StoryBookState::Story && page > 0);
}

void StoryBook::HideAllChapterStoryPages() {
    if (!Inst) return;
    for (engine::GameObject* root : Inst->storyPages) SetActive(root, false);
}

void StoryBook::HideAllLevelStoryPages() {
    if (!Inst) return;
    for (const TextObjectPair& pair : Inst->levelStory) SetActive(pair.obj, false);
}

static void PlayUnlock(engine::Animator* animator, const char* state, const char* what) {
    engine::Log::Info(std::string("[StoryBook] ") + what);
    if (!animator) return;
    // HideUnlockAnimation leaves the object inactive, so it has to be switched on before the state
    // is played.
    animator->gameObject()->SetActive(true);
    animator->Play(state, -1, 0.f);
}

void StoryBook::PlayChapterUnlockedAnimation() {
    if (Inst) PlayUnlock(Inst->chapterUnlockAnimation, "chapter_unlock_big", "PlayChapterUnlockedAnimation");
}
void StoryBook::PlayChapterUnlockedAnimationNext() {
    if (Inst)
        PlayUnlock(Inst->chapterUnlockAnimationNext, "chapter_unlock_small",
                   "PlayChapterUnlockedAnimationNext");
}
void StoryBook::HideUnlockAnimation() {
    if (!Inst) return;
    if (Inst->chapterUnlockAnimation) Inst->chapterUnlockAnimation->gameObject()->SetActive(false);
    if (Inst->chapterUnlockAnimationNext) Inst->chapterUnlockAnimationNext->gameObject()->SetActive(false);
}

// ---- buttons

void StoryBook::OnChapterSelected(int chapter1Based) {
    // The controller is told first because the redraw reads PlayingChapter from the record and not
    // this argument. The number is passed on counted from 1, unlike the zero-based indices used
    // elsewhere here.
    StoryBookManager::OnUIChapterSelected(chapter1Based);
    UpdateLevelPage2D();
}

void StoryBook::OnPlayButton() {
    if (!_selectedLevelName.empty()) StoryBookManager::OnUIPlayLevel(_selectedLevelName);
}

void StoryBook::OnBackToChapter() {
    if (currLevelArrow) currLevelArrow->gameObject()->SetActive(false);
    StoryBookManager::OnUIBackToChapter();
}

void StoryBook::OnCloseButton() {
    if (currLevelArrow) currLevelArrow->gameObject()->SetActive(false);
    if (StoryBookManager::State == StoryBookState::Chapter) {
        StoryBookManager::OnUICloseChapterPage();
    } else if (StoryBookManager::State == StoryBookState::Level) {
        StoryBookManager::OnUICloseLevelPage();
    }
}

void StoryBook::OnPrevPageButton() {
    if (StoryBookManager::State == StoryBookState::Story) {
        // The first page has nothing before it, so the press is ignored even if the button is
        // still showing.
        if (_currentStoryPage > 0) StoryBookManager::OnUIPrevStoryPage();
    } else if (StoryBookManager::State == StoryBookState::Level) {
        engine::Log::Info("进入上一章");
        StoryBookManager::OnUIGoPrevChapterInLevelPage();
    }
}

// In the level state this asks for the next chapter. In a story it turns pages until the last one,
// and a press there ends the story: the read mark is saved and the level page requested. Other
// states ignore the press.
void StoryBook::OnNextPageButton() {
    if (StoryBookManager::State == StoryBookState::Level) {
        engine::Log::Info("进入下一章");
        StoryBookManager::OnUIGoNextChapterInLevelPage();
        return;
    }
    if (StoryBookManager::State != StoryBookState::Story) return;
    PlayerProgressData* p = _progress();
    const int c = PlayingChapter();
    if (StoryBookManager::IsLevelStoryMode) {
        const int pages = CurrentLevelStoryPageCount();
        // With three pages, pages 0 and 1 advance, while page 2 falls through to the ending below.
        // A narrative without pages ends at once.
        if (pages > 0 && _currentStoryPage < pages - 1) {
            StoryBookManager::OnUINextStoryPage();
            return;
        }
    } else {
        const int pages = c >= 0 && c < static_cast<int>(_chapterStoryPages.size())
                              ? static_cast<int>(_chapterStoryPages[static_cast<std::size_t>(c)].size())
                              : 0;
        // An empty chapter needs no special case: 0 pages makes the limit -1, page 0 is not below
        // it, and the story ends.
        if (_currentStoryPage < pages - 1) {
            StoryBookManager::OnUINextStoryPage();
            return;
        }
    }
    // The mark is stored and saved before the controller is called, so a graph query such as
    // IsCurrentChapterStoryRead made during that call already sees it.
    if (p && c >= 0 && c < static_cast<int>(p->chapterStoryRead.size())) {
        p->chapterStoryRead[static_cast<std::size_t>(c)] = true;
        SystemTool::SavePlayerProgress();
    }
    // Whether the story's end opens the credits is decided before the graph moves the book on.
    const bool credits = PlatformManager::Inst &&
                         LevelManager::CurrentLevelName == PlatformManager::Inst->build.lastLevelName &&
                         c == kLastChapter;
    StoryBookManager::OnUIStartLevelPage();
    if (credits) {
        engine::Log::Info("最后一章最后一个情节完成，显示Credit");
        engine::Views::Show("General", CreditManager::kViewName, false);
    }
}

void StoryBook::OnClickShowCurrentChapterStory() {
    StoryBookManager::OnUIClickChapterStory();
}

void StoryBook::OnViewStartToShowed() {
    SetActive(levelInfoPanel, false);
}

void NarrativeButton::OnClick() {
    StoryBookManager::OnUIClickNarrativeButton(mapName);
}

void StoryBook::RegisterCommands() {
    using engine::FsmCommands;
    // HasStoryToPlay needs an instance for its narrative buttons, so without a book the answer is
    // false. The other two are static and supply their own defaults when there is no record.
    FsmCommands::Register("StoryBook.HasStoryToPlay", [] { return Inst && Inst->HasStoryToPlay(); });
    FsmCommands::Register("StoryBook.IsCurrentChapterStoryRead", [] { return IsCurrentChapterStoryRead(); });
    FsmCommands::Register("StoryBook.IsNextChapterStoryRead", [] { return IsNextChapterStoryRead(); });
}

}  // namespace TamselPuzzle
