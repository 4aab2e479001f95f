// The story book on the real title scene: its graph's paths, the progression rules (chapters opened by
// their finishing level, coins, narratives, credits), the shipped story's consistency, and the story
// level panels of the game scene.
#include <gtest/gtest.h>

#include "../levels/SceneFixture.h"
#include "engine/data/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Views.h"
#include "levels/GameSceneManager.h"
#include "levels/Global.h"
#include "levels/NCM.h"
#include "levels/StoryDataManager.h"
#include "levels/SystemTool.h"
#include "platform/PlatformManager.h"
#include "ui/LevelFinishPanel.h"
#include "ui/LevelInfoText.h"
#include "ui/StoryBook.h"
#include "ui/StoryBookManager.h"
#include "ui/StoryLevelInfoPanel.h"
#include "ui/story/CoinProgress.h"
#include "ui/story/CreditManager.h"
#include "ui/story/LevelIcon.h"
#include "ui/story/NarrativeButton.h"

namespace TamselPuzzle {
namespace {

class StoryBookTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Localization::SetLanguage("en");
    }

    void LoadTitle() {
        engine::SceneManager::LoadNow(kTitle);
        Frames(2);
        ASSERT_NE(StoryBook::Inst, nullptr);
    }
    static engine::FsmRunner* BookGraph() { return Graph("Story Book 3D"); }
    static PlayerProgressData& Progress() { return SystemTool::Inst->PlayerProgress; }
    static StoryBook& Book() { return *StoryBook::Inst; }
    static void Press(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::EventSystem::ExecutePointerClick(go);
    }
    static void Press(engine::Component* c) { Press(c ? c->gameObject() : nullptr); }
    static LevelIcon* Icon(int chapter, int level) {
        engine::Transform* t =
            Book().levelPages.at(chapter)->transform()->Find("Level " + std::to_string(level));
        return t ? t->gameObject()->GetComponent<LevelIcon>() : nullptr;
    }
    static NarrativeButton* Narrative(int chapter, int level) {
        engine::Transform* t =
            Book().levelPages.at(chapter)->transform()->Find("Narrative " + std::to_string(level));
        return t ? t->gameObject()->GetComponent<NarrativeButton>() : nullptr;
    }
    static bool Interactable(engine::GameObject* go) {
        return go->GetComponent<engine::ui::Button>()->interactable;
    }
    static bool BookVisible() { return engine::Views::IsVisible("General", NCM::kStoryBook); }
    static std::string Level(int c, int k) { return "d0/c" + std::to_string(c) + "_0" + std::to_string(k); }
    void OpenBookFromMenu() {
        TitleGraph()->SendEvent("Main Menu Story");
        Frames(1);
    }
};

// From the main menu: the chapter page, chapter 1's story (unread), its pages, the level page, the first
// level's task and the play button that loads it.
TEST_F(StoryBookTest, BookOpensReadsTheChapterStoryAndPlaysTheFirstLevel) {
    LoadTitle();
    OpenBookFromMenu();
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Chapter);
    EXPECT_EQ(State(BookGraph()), "Chapter");
    EXPECT_TRUE(BookVisible());
    EXPECT_TRUE(Interactable(Book().hoverButtons[0]->gameObject()));
    EXPECT_FALSE(Interactable(Book().hoverButtons[1]->gameObject()));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Book().locks[i]->activeSelf(), i >= 0 && i < 4) << i;
    EXPECT_EQ(Book().chapterCoins[0]->text, "0/5");

    Press(Book().hoverButtons[0]);
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Story);
    EXPECT_FALSE(StoryBookManager::IsLevelStoryMode);
    EXPECT_TRUE(BookVisible());
    EXPECT_TRUE(Book().storyPages[0]->transform()->GetChild(0)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Book().prevButton->activeSelf());
    Press(Book().nextButton);
    EXPECT_TRUE(Book().storyPages[0]->transform()->GetChild(1)->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Book().prevButton->activeSelf());
    Press(Book().nextButton);  // the last page
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Level);
    EXPECT_TRUE(Progress().chapterStoryRead[0]);
    EXPECT_TRUE(Icon(0, 1)->button->interactable);
    EXPECT_FALSE(Icon(0, 2)->button->interactable);
    EXPECT_FALSE(Book().prevButton->activeSelf());
    EXPECT_FALSE(Interactable(Book().nextButton));
    EXPECT_TRUE(Book().nextButtonLock->activeSelf());

    Press(Icon(0, 1));
    EXPECT_TRUE(engine::Views::IsVisible("General", StoryBook::kLevelInfoPanel));
    EXPECT_EQ(Book().levelTitle->text, "First Rails");
    EXPECT_FALSE(Book().passStamp->activeSelf());
    Press(Book().levelInfoPanel->transform()->Find("Play")->gameObject());
    ASSERT_TRUE(RunUntilScene(kGame));
    EXPECT_TRUE(LevelManager::IsLevelMode());
    EXPECT_EQ(LevelManager::_gotoLevelName, Level(0, 1));
}

// Closing the book, opened from the menu or on the way back from a level, brings the main menu back.
TEST_F(StoryBookTest, ClosingTheBookReturnsToTheMainMenuOnEveryPath) {
    LoadTitle();
    OpenBookFromMenu();
    Press(Book().closeButton);
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Closed);
    EXPECT_FALSE(BookVisible());
    EXPECT_EQ(State(TitleGraph()), "MainMenu");

    // Back from a level that was played and not finished: the level page with the level selected.
    LevelManager::_lastIsLevel = true;
    LevelManager::CurrentLevelName = Level(0, 1);
    LoadTitle();
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Level);
    EXPECT_EQ(Book()._selectedLevelName, Level(0, 1));
    EXPECT_EQ(State(TitleGraph()), "BookOpen");
    Press(Book().closeButton);
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Closed);
    EXPECT_EQ(State(TitleGraph()), "MainMenu");
}

// The chapter opens on the next start of the book once its finishing level is finished, coins or not; the
// level page's next button waits for the coins.
TEST_F(StoryBookTest, ChapterOpensByItsFinishingLevelAndTheNextButtonByCoins) {
    LoadTitle();
    Progress().SetLevelFinished(Level(0, 5));  // finished without its coin
    SystemTool::SavePlayerProgress();
    LoadTitle();
    EXPECT_EQ(Progress().chapterProgress, 1);
    EXPECT_TRUE(StoryBookManager::ChapterJustUnlocked);
    OpenBookFromMenu();
    EXPECT_TRUE(Interactable(Book().hoverButtons[1]->gameObject()));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Book().locks[i]->activeSelf(), i >= 1 && i < 4) << i;
    Progress().chapterStoryRead[0] = true;
    Press(Book().hoverButtons[0]);
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Level);
    EXPECT_FALSE(Interactable(Book().nextButton));
    EXPECT_TRUE(Book().nextButtonLock->activeSelf());

    for (int k = 1; k <= 5; ++k) SystemTool::ProgressSetLevelFinished(Level(0, k), true);
    StoryBook::UpdateState();
    EXPECT_TRUE(Interactable(Book().nextButton));
    EXPECT_FALSE(Book().nextButtonLock->activeSelf());
    Press(Book().nextButton);  // chapter 2, its story unread
    EXPECT_EQ(Progress().PlayingChapter, 1);
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Story);

    // Back key: nothing while reading, the chapter page from a level page.
    StoryBookManager::OnBackButton();
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Story);
    Progress().chapterStoryRead[1] = true;
    Press(Book().nextButton);
    Press(Book().nextButton);
    ASSERT_EQ(StoryBookManager::State, StoryBookState::Level);
    StoryBookManager::OnBackButton();
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Chapter);
}

// The shipped story: every chapter opens by playing the levels before it in order, and the chapter data,
// coin targets and build settings agree with the levels that ship.
TEST_F(StoryBookTest, EveryChapterOpensByPlayingTheLevelsBeforeIt) {
    LoadTitle();
    const StoryData& story = StoryDataManager::Inst->storyData;
    ASSERT_EQ(story.chapters.size(), 5u);
    const BuildSettings& build = PlatformManager::Inst->build;
    EXPECT_EQ(build.firstStoryLevelName, story.chapters.front().levels.front().mapName);
    EXPECT_EQ(build.lastLevelName, story.chapters.back().levels.back().mapName);
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        const ChapterData& chapter = story.chapters[c];
        ASSERT_GE(chapter.levels.size(), 5u);
        EXPECT_EQ(chapter.maxCoinNumber, static_cast<int>(chapter.levels.size()));
        EXPECT_LE(chapter.finishCoinNumber, chapter.maxCoinNumber);
        EXPECT_EQ(Global::Inst->settings.chapterCoinList.at(c), chapter.maxCoinNumber);
        EXPECT_EQ(chapter.mapNameOfFinishingChapter, chapter.levels.back().mapName);
        EXPECT_EQ(Progress().chapterProgress, c);
        Progress().PlayingChapter = c;
        StoryBook::UpdateLevelPage2D();
        for (int k = 1; k <= static_cast<int>(chapter.levels.size()); ++k) {
            const std::string& name = chapter.levels[k - 1].mapName;
            EXPECT_TRUE(engine::Assets::LoadBytes("Maps/" + name + ".bytes")) << name;
            EXPECT_TRUE(engine::Localization::HasTerm("Level/" + name + ".title")) << name;
            EXPECT_TRUE(Icon(c, k)->button->interactable) << name;
            if (k < static_cast<int>(chapter.levels.size())) {
                EXPECT_FALSE(Icon(c, k + 1)->button->interactable);
            }
            SystemTool::ProgressSetLevelFinished(name, true);
            StoryBook::UpdateLevelPage2D();
        }
        EXPECT_EQ(Book().GetAllLevelCoins(c), chapter.maxCoinNumber);
        StoryBookManager::CheckChapterOpening();
        EXPECT_EQ(Progress().chapterProgress, c + 1);
    }
}

// A finished level's narrative waits for its chapter's coins, is read once and then no longer offered;
// after the last level's narrative of the last chapter come the credits, page by page.
TEST_F(StoryBookTest, NarrativesOpenByCoinsAndTheLastOneEndsInTheCredits) {
    LoadTitle();
    SystemTool::ProgressSetLevelFinished(Level(0, 2), true);  // 1 coin; level 2 wants 2
    StoryBook::UpdateLevelPage2D();
    EXPECT_FALSE(Narrative(0, 2)->gameObject()->activeSelf());
    EXPECT_FALSE(Book().HasStoryToPlay());
    SystemTool::ProgressSetLevelFinished(Level(0, 1), true);
    StoryBook::UpdateLevelPage2D();
    EXPECT_TRUE(Narrative(0, 1)->gameObject()->activeSelf());
    EXPECT_TRUE(Narrative(0, 2)->gameObject()->activeSelf());
    EXPECT_FALSE(Narrative(0, 3)->gameObject()->activeSelf());
    ASSERT_TRUE(Book().HasStoryToPlay());
    EXPECT_EQ(LevelManager::CurrentLevelName, Level(0, 1));

    log.Clear();
    NCM::Book_StartLevelStory();
    NCM::Book_StartLevelStory();
    EXPECT_EQ(log.Count("Player Progress Saved"), 1);
    EXPECT_TRUE(Progress().inChapterStoryRead.ContainsKey(Level(0, 1)));
    ASSERT_TRUE(Book().HasStoryToPlay());
    EXPECT_EQ(LevelManager::CurrentLevelName, Level(0, 2));

    // The last chapter, back from its last level.
    for (int c = 0; c < 5; ++c)
        for (int k = 1; k <= 5; ++k) SystemTool::ProgressSetLevelFinished(Level(c, k), true);
    for (int c = 0; c < 4; ++c) Progress().inChapterStoryRead.Set(Level(c, 1), true);
    Progress().PlayingChapter = 4;
    Progress().chapterProgress = 4;
    for (int k = 1; k <= 4; ++k) Progress().inChapterStoryRead.Set(Level(4, k), true);
    SystemTool::SavePlayerProgress();
    LevelManager::_lastIsLevel = true;
    LevelManager::CurrentLevelName = Level(4, 5);
    LoadTitle();
    ASSERT_EQ(StoryBookManager::State, StoryBookState::Story);
    EXPECT_TRUE(StoryBookManager::IsLevelStoryMode);
    EXPECT_EQ(LevelManager::CurrentLevelName, Level(4, 5));
    EXPECT_FALSE(engine::Views::IsVisible("General", CreditManager::kViewName));
    Press(Book().nextButton);
    EXPECT_TRUE(engine::Views::IsVisible("General", CreditManager::kViewName));
    // The chapter just opened: its marks play, then the level page.
    EXPECT_EQ(State(BookGraph()), "ChapterUnlocked");
    EXPECT_TRUE(Book().chapterUnlockAnimation->gameObject()->activeSelf());
    for (int i = 0; i < 300 && StoryBookManager::State != StoryBookState::Level; ++i) Frames(1);
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Level);
    EXPECT_FALSE(Book().chapterUnlockAnimation->gameObject()->activeSelf());
    EXPECT_FALSE(Book().nextButton->activeSelf());  // no chapter after the last

    const int pages = static_cast<int>(CreditManager::_inst->pageList.size());
    ASSERT_EQ(pages, 3);
    engine::GameObject* next =
        CreditManager::_inst->gameObject()->transform()->FindDeep("Next")->gameObject();
    for (int p = 0; p < pages; ++p) {
        EXPECT_TRUE(CreditManager::_inst->pageList[p]->activeSelf()) << p;
        Press(next);
    }
    EXPECT_FALSE(engine::Views::IsVisible("General", CreditManager::kViewName));
    EXPECT_EQ(CreditManager::_inst->_currentPage, 0);
}

// The book's spreads and stacked pages: the chapter spread's textures follow the chapters opened, pages lie
// 0.001 apart with the narratives 0.01 above, and the coin bar measures the chapter's coins.
TEST_F(StoryBookTest, SpreadTexturesPageStackAndCoinBar) {
    LoadTitle();
    StoryBookManager& m = *StoryBookManager::_inst;
    const struct {
        int progress;
        const char* left;
        const char* right;
    } cases[] = {{0, "book/chapters_a1", "book/chapters_b0"}, {4, "book/chapters_a3", "book/chapters_b2"}};
    for (const auto& c : cases) {
        Progress().chapterProgress = c.progress;
        StoryBookManager::NC_SetState(StoryBookState::Chapter);
        EXPECT_EQ(m.chapterLeftPageRenderer->back, c.left) << c.progress;
        EXPECT_EQ(m.chapterRightPageRenderer->front, c.right) << c.progress;
    }
    EXPECT_FLOAT_EQ(m.chapterStoryPageRoots[0]->GetChild(1)->localPosition().y, 0.001f);
    EXPECT_FLOAT_EQ(m.levelStory[0].obj->transform()->GetChild(0)->localPosition().y, 0.01f);

    Progress().chapterProgress = 0;
    for (int k = 1; k <= 2; ++k) SystemTool::ProgressSetLevelFinished(Level(0, k), true);
    StoryBook::UpdateLevelPage2D();
    const float width = Book()
                            .coinProgress->bar->transform()
                            ->parent()
                            ->gameObject()
                            ->GetComponent<engine::ui::RectTransform>()
                            ->size()
                            .x;
    EXPECT_FLOAT_EQ(Book().coinProgress->bar->sizeDelta.x, width * 2.f / 5.f);
    EXPECT_EQ(Book().coinProgress->progressLabel->text, "2/5");
    EXPECT_TRUE(Icon(0, 1)->coinIcons[0]->isOn());
    EXPECT_TRUE(Icon(0, 3)->button->interactable);
    EXPECT_FALSE(Icon(0, 4)->button->interactable);
}

// A story level solved: its finish panel, "next" back to the title, where the book opens on the level page
// and plays the level's narrative, which unlocks the level after it.
TEST_F(StoryBookTest, FinishedLevelLeadsBackToTheBookAndItsNarrative) {
    LoadTitle();
    LevelManager::Mode = LevelEditorMode::Level;
    LevelManager::_gotoLevelName = Level(0, 1);
    engine::SceneManager::LoadNow(kGame);
    ASSERT_TRUE(RunUntil(GameGraph, "Tutorial"));
    GameSceneManager::OnTutorFinished();
    ASSERT_TRUE(RunUntil(GameGraph, "Editing"));
    GameSceneManager::GoalFinished();
    ASSERT_TRUE(RunUntil(GameGraph, "FinishPanel"));
    EXPECT_TRUE(LevelFinishPanel::IsVisible());
    EXPECT_EQ(LevelFinishPanel::Inst->levelTitle->text, "First Rails");
    Click("FinishNext");
    ASSERT_TRUE(RunUntilScene(kTitle));
    Frames(3);
    EXPECT_TRUE(Progress().IsLevelFinished(Level(0, 1)));
    ASSERT_EQ(StoryBookManager::State, StoryBookState::Story);
    EXPECT_TRUE(StoryBookManager::IsLevelStoryMode);
    EXPECT_TRUE(Book().levelStory[0].obj->activeInHierarchy());
    Press(Book().nextButton);
    EXPECT_EQ(StoryBookManager::State, StoryBookState::Level);
    EXPECT_TRUE(Progress().inChapterStoryRead.ContainsKey(Level(0, 1)));
    EXPECT_TRUE(Icon(0, 2)->button->interactable);
}

// The game scene's story panels: the level label by the level's place in the story, the in-level panel's
// task and the finish panel for a story level and for free play.
TEST_F(StoryBookTest, LevelPanelsShowTheStoryLevelsData) {
    LoadTitle();  // the story index lives on from the title
    EXPECT_EQ(LevelInfoText::LabelFor(Level(0, 1)), "01  First Rails");
    EXPECT_EQ(LevelInfoText::LabelFor(Level(2, 1)), "11  Three High");
    EXPECT_EQ(LevelInfoText::LabelFor("c0_01"), "");

    StartGame(LevelEditorMode::Level, Level(2, 4));  // a level without a tutorial
    ASSERT_NE(LevelInfoText::_inst, nullptr);
    EXPECT_EQ(LevelInfoText::_inst->_text->text, "14  Two Trains, Two Toys");
    auto* info = engine::GameObject::Find("Story Level Info")->GetComponent<StoryLevelInfoPanel>();
    StoryLevelInfoPanel::ShowView(true);
    EXPECT_EQ(info->levelTitle->text, "Two Trains, Two Toys");
    EXPECT_NE(info->taskInfoText->text.find("Each line makes one"), std::string::npos);

    // The finish shows the capture taken as the level was solved.
    LevelFinishPanel& finish = *LevelFinishPanel::Inst;
    SystemTool::Inst->currentSceneScreenshot = SaveTexture::FromImage(engine::Image(64, 36));
    LevelFinishPanel::ShowView(true);
    EXPECT_EQ(finish.screenShot->texture.rfind("runtime/thumbnail/", 0), 0u) << finish.screenShot->texture;
    EXPECT_EQ(finish.levelTitle->text, "Two Trains, Two Toys");
    ASSERT_FALSE(finish.boardAnimation->Calls().empty());
    int shown = 0;
    for (auto* bg : finish.backgrounds) shown += bg->activeSelf();
    EXPECT_EQ(shown, 1);
    LevelFinishPanel::HideView(true);

    // Free play without a screenshot: the default thumbnail and the empty-title text; no board animation.
    finish.boardAnimation->ClearCalls();
    LevelManager::Mode = LevelEditorMode::Free;
    SystemTool::Inst->currentSceneScreenshot.reset();
    SystemTool::SetCurrentSceneTitle("");
    LevelFinishPanel::ShowView(true);
    EXPECT_EQ(finish.screenShot->texture, Global::Inst->assets.defaultLevelThumbnail);
    EXPECT_EQ(finish.levelTitle->text, engine::Localization::Get("Menu/level_title_placeholder"));
    EXPECT_TRUE(finish.boardAnimation->Calls().empty());
    LevelManager::Mode = LevelEditorMode::Editor;
}

}  // namespace
}  // namespace TamselPuzzle
