/*
 * Runs the book's pages by turning UI clicks into events for the FsmRunner on the same game object
 * and by carrying out the commands that graph sends back. The static State and IsLevelStoryMode
 * together decide whether chapter pages, narrative pages or neither are shown, so they must be set
 * before the visibility helpers run. The saved PlayingChapter picks the textures and the page
 * stack, while LevelManager::CurrentLevelName picks the narrative. Chapter stories and narratives
 * share _currentStoryPage, which both start commands reset to 0. Most static entry points do
 * nothing without a live instance.
 */
#include "ui/StoryBookManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/fsm/FsmCommands.h"
#include "engine/fsm/FsmRunner.h"
#include "levels/LevelManager.h"
#include "levels/StoryDataManager.h"
#include "levels/SystemTool.h"
#include "levels/TitleScene.h"
#include "ui/StoryBook.h"
#include "ui/story/BookPageTurn.h"

namespace TamselPuzzle {

namespace {

void Log(const std::string& line) {
    engine::Log::Info("[StoryBookManager] " + line);
}

// Loads the progress if needed before handing out a pointer into the SystemTool instance, so edits
// through it change the live data but reach storage only through SavePlayerProgress. Null while
// there is no SystemTool.
PlayerProgressData* Progress() {
    if (!SystemTool::Inst) return nullptr;
    SystemTool::Inst->CheckAndLoadPlayerProgress();
    return &SystemTool::Inst->PlayerProgress;
}

// Zero-based. Falls back to chapter 0 when no progress is available, so callers that only read
// need no null check.
int PlayingChapter() {
    const PlayerProgressData* p = Progress();
    return p ? p->PlayingChapter : 0;
}

// An index outside the list gives an empty string instead of failing. Callers rely on this when
// they ask for the chapter before the first (-1) or after the last.
std::string TextureAt(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : std::string();
}

// The renderer of a page's content side: its child at index 1.
BookPageSkin* PageSkin(engine::Animator* page) {
    if (!page) return nullptr;
    engine::Transform* t = page->transform();
    // GetChild(1) needs at least two children, so a page built without a content side yields null
    // and its texture is simply not set.
    if (t->childCount() < 2) return nullptr;
    return t->GetChild(1)->gameObject()->GetComponent<BookPageSkin>();
}

// Accepts null because the page lookups return null for an index outside the stack, which turns a
// step past either end into no animation.
void Play(engine::Animator* page, const char* state) {
    if (page) page->Play(state);
}

}  // namespace

void StoryBookManager::Awake() {
    _inst = this;
    // State is static and outlives the component, so a newly created book has to reset it or it
    // would begin in the state the previous one was left in.
    State = StoryBookState::Closed;
    _fsmOwner = gameObject()->GetComponent<engine::FsmRunner>();
}

void StoryBookManager::Start() {
    // Runs first, so a chapter finished in the last level is already unlocked and saved before the
    // pages are set up.
    CheckChapterOpening();
    _storyPages.clear();
    for (engine::Transform* root : chapterStoryPageRoots) {
        std::vector<engine::Animator*> pages;
        if (root) {
            for (int k = 0; k < root->childCount(); ++k) {
                engine::Transform* page = root->GetChild(k);
                // Each sheet is raised 0.001 above the one before, so the third child sits at
                // 0.002 and the stacked pages do not share one plane.
                page->SetLocalPosition({0.f, static_cast<float>(k) * 0.001f, 0.f});
                // A child without an Animator still adds a null entry, which keeps the position in
                // the list equal to the child index.
                pages.push_back(page->gameObject()->GetComponent<engine::Animator>());
            }
        }
        // A null root adds an empty list, so _storyPages stays indexed by chapter just like
        // chapterStoryPageRoots.
        _storyPages.push_back(std::move(pages));
    }
    // Narrative sheets use the same spacing with 0.01 added, so their third child sits at 0.012.
    for (const TextObjectPair& pair : levelStory) {
        if (!pair.obj) continue;
        engine::Transform* root = pair.obj->transform();
        for (int k = 0; k < root->childCount(); ++k)
            root->GetChild(k)->SetLocalPosition({0.f, static_cast<float>(k) * 0.001f + 0.01f, 0.f});
    }
}

void StoryBookManager::OnDestroy() {
    // Clears the pointer only if it still refers to this object; a newer manager may have run
    // Awake before this one is destroyed, and its registration must survive.
    if (_inst == this) _inst = nullptr;
}

void StoryBookManager::CheckChapterOpening() {
    PlayerProgressData* p = Progress();
    // Reset before the early returns, so the flag is true only when this very call unlocked a
    // chapter.
    ChapterJustUnlocked = false;
    if (!p || !StoryDataManager::Inst) return;
    const auto& chapters = StoryDataManager::Inst->storyData.chapters;
    if (p->PlayingChapter < 0 || p->PlayingChapter >= static_cast<int>(chapters.size())) return;
    const ChapterData& chapter = chapters[static_cast<std::size_t>(p->PlayingChapter)];
    if (!p->IsLevelFinished(chapter.mapNameOfFinishingChapter)) return;
    // Stops a repeated unlock. With PlayingChapter 1 and chapterProgress 1 the test is 1 >= 2, so
    // chapter 2 is opened; once chapterProgress is 2, replaying chapter 1 returns here.
    if (p->chapterProgress >= p->PlayingChapter + 1) return;
    engine::Log::Info(engine::Str("下一章已解锁 ", p->PlayingChapter, " -> ", p->PlayingChapter + 1));
    p->SetNewChapter(p->PlayingChapter + 1);
    SystemTool::SavePlayerProgress();
    ChapterJustUnlocked = true;
}

std::string StoryBookManager::LeftLevelTexture(int chapter) {
    return _inst ? TextureAt(_inst->chapterLevelLeftPageTexture, chapter) : std::string();
}
std::string StoryBookManager::RightLevelTexture(int chapter) {
    return _inst ? TextureAt(_inst->chapterLevelRightPageTexture, chapter) : std::string();
}

// ---- events to the book graph

void StoryBookManager::_send(const char* eventName) {
    // Looks the runner up again if Awake did not find one. If there is still none, the event is
    // dropped.
    if (!_fsmOwner) _fsmOwner = gameObject()->GetComponent<engine::FsmRunner>();
    if (_fsmOwner) _fsmOwner->SendEvent(eventName);
}

void StoryBookManager::OnUIClickChapterStory() {
    if (_inst) _inst->_send(EventReadChapterStory);
}
void StoryBookManager::OnUICloseChapterPage() {
    if (_inst) _inst->_send(EventCloseChapter);
}
void StoryBookManager::OnUICloseLevelPage() {
    if (_inst) _inst->_send(EventCloseLevel);
}
void StoryBookManager::OnUINextStoryPage() {
    if (_inst) _inst->_send(EventNextPage);
}
void StoryBookManager::OnUIPrevStoryPage() {
    if (_inst) _inst->_send(EventPrevPage);
}
void StoryBookManager::OnUIStartLevelPage() {
    if (_inst) _inst->_send(EventStartLevel);
}
void StoryBookManager::OnUIBackToChapter() {
    if (_inst) _inst->_send(EventBackToChapter);
}
void StoryBookManager::OnUIGoNextChapterInLevelPage() {
    if (_inst) _inst->_send(EventFromLevelToNextChapter);
}
void StoryBookManager::OnUIGoPrevChapterInLevelPage() {
    if (_inst) _inst->_send(EventFromLevelToPrevChapter);
}
// Converts the button's number to the zero-based chapter, so 3 selects chapter 2. The chapter is
// stored before the event goes out, because the commands the graph runs in response read
// PlayingChapter.
void StoryBookManager::OnUIChapterSelected(int chapter1Based) {
    _setChapter(chapter1Based - 1);
    if (_inst) _inst->_send(EventChapterSelected);
}
void StoryBookManager::OnUIClickNarrativeButton(const std::string& mapName) {
    Log("Start Narrative " + mapName);
    // Must be set before the event, since NC_StartLevelStory and the narrative page lookups find
    // their pages by this name.
    LevelManager::CurrentLevelName = mapName;
    if (_inst) _inst->_send(EventStartNarrative);
}
void StoryBookManager::OnUIPlayLevel(const std::string& levelName) {
    TitleScene::SelectMap(levelName);
}
void StoryBookManager::NC_Event_StartFromIndex() {
    if (_inst) _inst->_send(EventStartBook);
}
void StoryBookManager::NC_Event_StartFromLevelPage() {
    if (_inst) _inst->_send(EventStartLevelPage);
}

void StoryBookManager::NC_NotifyTitleBookClosed() {
    if (TitleScene::Inst && TitleScene::Inst->_fsmOwner)
        TitleScene::Inst->_fsmOwner->SendEvent(TitleEventBookClosed);
}

// ---- state

void StoryBookManager::NC_SetState(StoryBookState toState) {
    State = toState;
    StoryBook::UpdateState();
    if (!_inst) return;
    if (toState == StoryBookState::Chapter) _inst->_updateChapterPageTexture3D();
    _inst->_applyChapterStoryVisibility();
    _inst->_applyLevelStoryVisibility();
}

void StoryBookManager::_applyChapterStoryVisibility() {
    // Story covers both kinds of reading; IsLevelStoryMode tells them apart, so at most one of the
    // two visibility helpers shows pages.
    const bool chapterStory = State == StoryBookState::Story && !IsLevelStoryMode;
    const int c = PlayingChapter();
    for (int i = 0; i < static_cast<int>(chapterStoryPageRoots.size()); ++i) {
        engine::Transform* root = chapterStoryPageRoots[static_cast<std::size_t>(i)];
        // Activates the playing chapter's root and switches off the others, including that one
        // when no chapter story is being read.
        if (root) root->gameObject()->SetActive(chapterStory && i == c);
    }
    if (!chapterStory || c < 0 || c >= static_cast<int>(_storyPages.size())) return;
    const auto& pages = _storyPages[static_cast<std::size_t>(c)];
    for (std::size_t k = 0; k < pages.size(); ++k) {
        if (!pages[k]) continue;
        pages[k]->Play("OnRight");
        // Only the first sheet starts visible. The others are switched on later through
        // NC_SetAllCurrentChapterStoryPageVisibleExcept.
        pages[k]->gameObject()->SetActive(k == 0);
    }
}

void StoryBookManager::_applyLevelStoryVisibility() {
    const bool narrative = State == StoryBookState::Story && IsLevelStoryMode;
    if (levelStoryRoot) levelStoryRoot->SetActive(narrative);
    // The individual narratives keep their own active flags here, as hiding levelStoryRoot already
    // hides everything beneath it.
    if (!narrative) return;
    for (const TextObjectPair& pair : levelStory)
        if (pair.obj) pair.obj->SetActive(pair.text == LevelManager::CurrentLevelName);
}

// Closed and Story ignore the button, while Chapter closes the book and Level goes back to the
// chapter page. The switch has no default, so a value cast from outside the enum reaches the
// throw.
void StoryBookManager::OnBackButton() {
    Log("OnBackButton");
    switch (State) {
        case StoryBookState::Closed:
        case StoryBookState::Story:
            return;
        case StoryBookState::Chapter:
            if (StoryBook::Inst) StoryBook::Inst->OnCloseButton();
            return;
        case StoryBookState::Level:
            if (StoryBook::Inst) StoryBook::Inst->OnBackToChapter();
            return;
    }
    throw std::out_of_range(engine::Str("StoryBookManager.OnBackButton: state ", static_cast<int>(State)));
}

// ---- textures of the spreads

void StoryBookManager::_updateChapterPageTexture3D() {
    const PlayerProgressData* p = Progress();
    const int progress = p ? p->chapterProgress : 0;
    if (chapterLeftPageRenderer)
        chapterLeftPageRenderer->back = TextureAt(chapterTexturesA, std::min(3, progress + 1));
    if (chapterRightPageRenderer)
        chapterRightPageRenderer->front = TextureAt(chapterTexturesB, std::max(0, progress - 2));
}

// The right page shows its front and the left page its back, so each side of the spread is set on
// a different face.
void StoryBookManager::_updatePageTexture() {
    const int c = PlayingChapter();
    if (levelRightPageRenderer) levelRightPageRenderer->front = RightLevelTexture(c);
    if (levelLeftPageRenderer) levelLeftPageRenderer->back = LeftLevelTexture(c);
}

// Takes a zero-based chapter and does not check its range. The textures come last because they are
// looked up from the PlayingChapter just stored; without progress nothing changes at all.
void StoryBookManager::_setChapter(int chapter) {
    PlayerProgressData* p = Progress();
    if (!p) return;
    p->PlayingChapter = chapter;
    SystemTool::SavePlayerProgress();
    p->SetNewChapter(chapter);
    if (_inst) _inst->_updatePageTexture();
}

// Dresses the loose sheet for a turn to the next chapter: from chapter 1, its front is the right
// page of 1 and its back the left page of 2. Call it while PlayingChapter still names the chapter
// being left, or both faces are one chapter too far.
void StoryBookManager::NC_UpdateLevelTmpPageTexture() {
    if (!_inst || !_inst->levelTmpPageRenderer) return;
    const int c = PlayingChapter();
    _inst->levelTmpPageRenderer->front = RightLevelTexture(c);
    _inst->levelTmpPageRenderer->back = LeftLevelTexture(c + 1);
}

// The mirror case, for a sheet that starts on the left: from chapter 2, its back is the left page
// of 2 and its front the right page of 1. This too must run before PlayingChapter changes.
void StoryBookManager::NC_UpdateLevelTmpPageTexturePrev() {
    if (!_inst || !_inst->levelTmpPageRenderer) return;
    const int c = PlayingChapter();
    _inst->levelTmpPageRenderer->front = RightLevelTexture(c - 1);
    _inst->levelTmpPageRenderer->back = LeftLevelTexture(c);
}

void StoryBookManager::NC_SetLevelTmpPageFrontEmptyBackWithLevelLeft() {
    if (!_inst || !_inst->levelTmpPageRenderer) return;
    _inst->levelTmpPageRenderer->front = _inst->levelTmpPageTexture;
    _inst->levelTmpPageRenderer->back = LeftLevelTexture(PlayingChapter());
}

void StoryBookManager::NC_TurnLevelTmpPage(bool toLeft) {
    if (!_inst || !_inst->levelTmpPageRenderer) return;
    engine::GameObject* page = _inst->levelTmpPageRenderer->gameObject();
    // Puts the sheet at its starting side before the clip plays, 0 for a turn to the left and
    // kLeft for a turn to the right, because the previous turn may have left it on the opposite
    // side.
    if (auto* turn = page->GetComponent<BookPageTurn>()) turn->SetAngle(toLeft ? 0.f : BookPageTurn::kLeft);
    if (auto* animator = page->GetComponent<engine::Animator>())
        animator->Play(toLeft ? "TurnLeft" : "TurnRight");
}

void StoryBookManager::NC_SetNextChapterFromLevelPage() {
    engine::Log::Info("从关卡页面进入下一章");
    // The chapter moves first; the texture and StoryBook refreshes that follow are meant to draw
    // the new one.
    _setChapter(PlayingChapter() + 1);
    if (_inst) _inst->_updateChapterPageTexture3D();
    StoryBook::UpdateChapterPage2D();
    StoryBook::UpdateLevelPage2D();
}

void StoryBookManager::NC_SetPrevChapterFromLevelPage() {
    engine::Log::Info("从关卡页面进入上一章");
    _setChapter(PlayingChapter() - 1);
    if (_inst) _inst->_updateChapterPageTexture3D();
    StoryBook::UpdateChapterPage2D();
    StoryBook::UpdateLevelPage2D();
}

// This and the three functions below change one side of the level spread without touching
// PlayingChapter, so the graph can swap the two sides at different moments of a page turn. Beyond
// the first or last chapter the texture becomes empty.
void StoryBookManager::NC_SetLeftLevelPageToNextChapter() {
    if (_inst && _inst->levelLeftPageRenderer)
        _inst->levelLeftPageRenderer->back = LeftLevelTexture(PlayingChapter() + 1);
}
void StoryBookManager::NC_SetLeftLevelPageToPrevChapter() {
    if (_inst && _inst->levelLeftPageRenderer)
        _inst->levelLeftPageRenderer->back = LeftLevelTexture(PlayingChapter() - 1);
}
void StoryBookManager::NC_SetRightLevelPageToNextChapter() {
    if (_inst && _inst->levelRightPageRenderer)
        _inst->levelRightPageRenderer->front = RightLevelTexture(PlayingChapter() + 1);
}
void StoryBookManager::NC_SetRightLevelPageToPrevChapter() {
    if (_inst && _inst->levelRightPageRenderer)
        _inst->levelRightPageRenderer->front = RightLevelTexture(PlayingChapter() - 1);
}

// ---- chapter story

void StoryBookManager::_setFirstPageFront(engine::Animator* page) {
    // The first sheet's front copies the right page of the level spread for the playing chapter,
    // so the stack begins with that same picture on top.
    if (BookPageSkin* skin = PageSkin(page)) skin->front = RightLevelTexture(PlayingChapter());
}

// Null when the chapter or the page index is out of range, and also before Start has filled
// _storyPages.
static engine::Animator* ChapterPage(StoryBookManager& m, int page) {
    const int c = PlayingChapter();
    if (c < 0 || c >= static_cast<int>(m._storyPages.size())) return nullptr;
    const auto& pages = m._storyPages[static_cast<std::size_t>(c)];
    return page >= 0 && page < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(page)]
                                                              : nullptr;
}

void StoryBookManager::NC_StartCurrentChapterStory() {
    StoryBook::HideAllChapterStoryPages();
    StoryBook::HideAllLevelStoryPages();
    // Must be cleared before _applyChapterStoryVisibility, which would otherwise treat the reading
    // as a narrative and hide the chapter pages. That call also needs State to be Story; if it is
    // not yet, the pages appear with the later NC_SetState.
    IsLevelStoryMode = false;
    if (!_inst) return;
    _inst->_applyChapterStoryVisibility();
    _inst->_currentStoryPage = 0;
    _inst->_setFirstPageFront(ChapterPage(*_inst, 0));
    StoryBook::SetStoryPage(0);
}

void StoryBookManager::NC_TurnCurrentChapterStory() {
    if (!_inst) return;
    if (_inst->chapterRightPageRenderer) _inst->chapterRightPageRenderer->front.clear();
    engine::Animator* page = ChapterPage(*_inst, _inst->_currentStoryPage);
    // Only sheet 0 carries the level texture, so it is set again just before it turns, in case the
    // playing chapter has changed.
    if (_inst->_currentStoryPage == 0) _inst->_setFirstPageFront(page);
    Play(page, "TurnLeft");
}

void StoryBookManager::NC_SetStoryPageNext() {
    if (!_inst) return;
    // _currentStoryPage is the sheet turned most recently, so the index advances before the
    // animation: from 0, it becomes 1 and sheet 1 turns left.
    ++_inst->_currentStoryPage;
    Play(ChapterPage(*_inst, _inst->_currentStoryPage), "TurnLeft");
}

void StoryBookManager::NC_SetStoryPagePrev() {
    if (!_inst) return;
    // The reverse order of NC_SetStoryPageNext: at 1, sheet 1 turns back to the right and only
    // then does the index drop to 0. Decrementing first would turn the wrong sheet.
    Play(ChapterPage(*_inst, _inst->_currentStoryPage), "TurnRight");
    --_inst->_currentStoryPage;
}

// The turn commands change only the index and the 3D sheet; StoryBook learns of the new page here,
// so the graph decides when during the turn its view follows.
void StoryBookManager::NC_UpdateStoryViewPage() {
    if (_inst) StoryBook::SetStoryPage(_inst->_currentStoryPage);
}

void StoryBookManager::NC_SetAllCurrentChapterStoryPageVisibleExcept(bool visible, int exceptPageIndex) {
    if (!_inst) return;
    const int c = PlayingChapter();
    if (c < 0 || c >= static_cast<int>(_inst->chapterStoryPageRoots.size())) return;
    engine::Transform* root = _inst->chapterStoryPageRoots[static_cast<std::size_t>(c)];
    if (!root) return;
    // The excepted child keeps whatever visibility it has; it is not set to the opposite. An index
    // that matches no child, such as -1, applies the value to the whole stack.
    for (int k = 0; k < root->childCount(); ++k)
        if (k != exceptPageIndex) root->GetChild(k)->gameObject()->SetActive(visible);
}

void StoryBookManager::NC_HideAllChapterStoryPages() {
    if (!_inst) return;
    for (engine::Transform* root : _inst->chapterStoryPageRoots)
        if (root) root->gameObject()->SetActive(false);
}

void StoryBookManager::CloseStoryPage() {
    if (!_inst) return;
    const int c = PlayingChapter();
    if (c < 0 || c >= static_cast<int>(_inst->_storyPages.size())) return;
    const auto& pages = _inst->_storyPages[static_cast<std::size_t>(c)];
    // Turns the last sheet of the stack, whatever _currentStoryPage says.
    if (!pages.empty()) Play(pages.back(), "TurnLeft");
}

// ---- level narrative

engine::GameObject* StoryBookManager::_currentLevelStoryRoot() const {
    for (const TextObjectPair& pair : levelStory)
        if (pair.text == LevelManager::CurrentLevelName) return pair.obj;
    return nullptr;
}

// Looks the page up among the narrative's children on each call, so it follows CurrentLevelName
// without a cached list. Null when the level has no narrative, the index is out of range or the
// child has no Animator.
static engine::Animator* NarrativePage(const StoryBookManager& m, int page) {
    engine::GameObject* root = nullptr;
    for (const TextObjectPair& pair : m.levelStory)
        if (pair.text == LevelManager::CurrentLevelName) root = pair.obj;
    if (!root || page < 0 || page >= root->transform()->childCount()) return nullptr;
    return root->transform()->GetChild(page)->gameObject()->GetComponent<engine::Animator>();
}

void StoryBookManager::_setMapNarrativeRead(const std::string& mapName) {
    if (mapName.empty()) {
        Log("SetMapNarrativeRead -> mapName is empty");
        return;
    }
    Log("SetMapNarrativeRead " + mapName);
    PlayerProgressData* p = Progress();
    // A narrative already recorded returns here, so rereading it adds no duplicate key and causes
    // no save.
    if (!p || p->inChapterStoryRead.ContainsKey(mapName)) return;
    p->inChapterStoryRead.Add(mapName, true);
    SystemTool::SavePlayerProgress();
}

void StoryBookManager::NC_StartLevelStory() {
    const std::string& name = LevelManager::CurrentLevelName;
    Log("SetCurrentLevelNarrativeRead : " + name);
    // Recorded as soon as reading starts, not when the last page is reached, and even if the level
    // turns out to have no narrative pages.
    _setMapNarrativeRead(name);
    StoryBook::HideAllChapterStoryPages();
    StoryBook::HideAllLevelStoryPages();
    // Set before _applyLevelStoryVisibility, which shows the narrative only when this flag is true
    // and State is Story.
    IsLevelStoryMode = true;
    if (!_inst) return;
    _inst->_currentStoryPage = 0;
    // This check has to precede the pages' setup below, which dereferences the root.
    if (!_inst->_currentLevelStoryRoot()) {
        Log(name + " has no level story");
        return;
    }
    _inst->_applyLevelStoryVisibility();
    // A narrative read before starts again with every page on the right.
    engine::Transform* root = _inst->_currentLevelStoryRoot()->transform();
    for (int k = 0; k < root->childCount(); ++k)
        Play(root->GetChild(k)->gameObject()->GetComponent<engine::Animator>(), "OnRight");
    StoryBook::SetLevelStoryPage(0);
    _inst->_setFirstPageFront(NarrativePage(*_inst, 0));
    if (_inst->levelTmpPageRenderer) {
        // The loose sheet gets a plain front and the playing chapter's left level page on its
        // back, the same faces as NC_SetLevelTmpPageFrontEmptyBackWithLevelLeft.
        _inst->levelTmpPageRenderer->front = _inst->levelTmpPageTexture;
        _inst->levelTmpPageRenderer->back = LeftLevelTexture(PlayingChapter());
    }
}

void StoryBookManager::NC_TurnCurrentLevelStoryPage() {
    if (_inst) Play(NarrativePage(*_inst, _inst->_currentStoryPage), "TurnLeft");
}

void StoryBookManager::NC_SetLevelStoryPageNext() {
    if (!_inst) return;
    // Same index rule as the chapter story: advance, then turn the sheet now current.
    // NC_SetLevelStoryPagePrev turns first and steps back afterwards.
    ++_inst->_currentStoryPage;
    Play(NarrativePage(*_inst, _inst->_currentStoryPage), "TurnLeft");
}

void StoryBookManager::NC_SetLevelStoryPagePrev() {
    if (!_inst) return;
    Play(NarrativePage(*_inst, _inst->_currentStoryPage), "TurnRight");
    --_inst->_currentStoryPage;
}

void StoryBookManager::NC_UpdateLevelStoryViewPage() {
    if (_inst) StoryBook::SetLevelStoryPage(_inst->_currentStoryPage);
}

void StoryBookManager::NC_SetAllCurrentLevelStoryPageVisibleExcept(bool visible, int exceptPageIndex) {
    if (!_inst) return;
    engine::GameObject* root = _inst->_currentLevelStoryRoot();
    if (!root) return;
    for (int k = 0; k < root->transform()->childCount(); ++k)
        if (k != exceptPageIndex) root->transform()->GetChild(k)->gameObject()->SetActive(visible);
}

void StoryBookManager::NC_HideAllLevelStoryPages() {
    if (_inst && _inst->levelStoryRoot) _inst->levelStoryRoot->SetActive(false);
}

void StoryBookManager::TurnButtonLevelStoryPage() {
    Log("TurnButtonLevelStoryPage");
    if (!_inst) return;
    // Empties the front of the chapter spread's right page before the sheet lifts, as
    // NC_TurnCurrentChapterStory does.
    if (_inst->chapterRightPageRenderer) _inst->chapterRightPageRenderer->front.clear();
    Play(NarrativePage(*_inst, _inst->_currentStoryPage), "TurnLeft");
}

// ---- back from a level, playing

void StoryBookManager::NC_BackFromLevelMode() {
    if (_inst) {
        _inst->_updatePageTexture();
        _inst->_updateChapterPageTexture3D();
    }
    StoryBook::UpdateLevelPage2D();
}

void StoryBookManager::NC_SelectLevelWhenBackFromLevel() {
    // CurrentLevelName is used as the selection only if the last play was in level mode; otherwise
    // the current selection is left alone.
    if (LevelManager::LastPlayIsLevelMode()) StoryBook::SetSelectedLevel(LevelManager::CurrentLevelName);
}

void StoryBookManager::NC_PlayFirstLevel() {
    if (!StoryBook::Inst) return;
    const std::string name = StoryBook::Inst->GetChapterFirstLevelName(PlayingChapter());
    TitleScene::SelectMap(name);
    engine::Log::Info("读完故事后直接进入第一关 " + name);
}

void StoryBookManager::TestSetChapterProgressToNext() {
    // Opens the chapter after the playing one without checking that its finishing level is done,
    // and does not call SavePlayerProgress itself.
    if (PlayerProgressData* p = Progress()) p->SetNewChapter(p->PlayingChapter + 1);
}

void StoryBookManager::RegisterCommands() {
    using engine::FsmCommands;
    FsmCommands::Register("StoryBookManager.NC_PlayFirstLevel", [] { NC_PlayFirstLevel(); });
    FsmCommands::Register("StoryBookManager.TurnButtonLevelStoryPage", [] { TurnButtonLevelStoryPage(); });
    FsmCommands::Register("StoryBookManager.CloseStoryPage", [] { CloseStoryPage(); });
    // Commands are registered without arguments, so the two turn directions need a name each, with
    // the flag fixed in the lambda.
    FsmCommands::Register("StoryBookManager.NC_TurnLevelTmpPageLeft", [] { NC_TurnLevelTmpPage(true); });
    FsmCommands::Register("StoryBookManager.NC_TurnLevelTmpPageRight", [] { NC_TurnLevelTmpPage(false); });
    FsmCommands::Register("StoryBookManager.NC_NotifyTitleBookClosed", [] { NC_NotifyTitleBookClosed(); });
    // The unlock marks play once.
    FsmCommands::Register("StoryBookManager.NC_ClearChapterJustUnlocked",
                          [] { ChapterJustUnlocked = false; });
    // Chained here so that one call registers the commands of both classes.
    StoryBook::RegisterCommands();
}

}  // namespace TamselPuzzle
