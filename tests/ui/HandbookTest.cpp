// The handbook in the game scene: a story level's tutorial, later openings of the catalog, free play and
// the first editor visit, worked through its buttons and the scene's UI events.
#include <gtest/gtest.h>

#include <string>

#include "../levels/SceneFixture.h"
#include "engine/data/Assets.h"
#include "engine/ui/EventSystem.h"
#include "levels/SystemTool.h"
#include "levels/save/MultiPlatformTool.h"
#include "ui/Handbook.h"
#include "ui/MainSystemToolBar.h"

namespace TamselPuzzle {
namespace {

// Plays the handbook through the real game scene: a level or mode is started, buttons are pressed
// or UI events sent, and the book, the saved progress and the game graph's state are read back. A
// story level waits in its Tutorial state until the handbook closes, so closing it is what carries
// a test on to Editing. Progress saved by a first run decides how a second start of the same level
// behaves. SetUp registers the handbook data and both story maps before a scene is loaded.
class HandbookTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // One level lists a page name that has no catalog entry between two that do, and the other
        // is listed with no pages at all.
        engine::Assets::SetOverride(LevelHandBookInfo::kAssetName, R"({"levels": [
            {"levelName": "s_tut", "data": {"pageNames": ["track", "no_such_entry", "train"]}},
            {"levelName": "s_bare", "data": {"pageNames": []}}]})");
        AddStoryMap("s_tut", SmallLevel("tut"));
        AddStoryMap("s_bare", SmallLevel("bare"));
    }
    // A story level up to its tutorial step.
    void StartTutorial(const std::string& level) {
        // Mode and level name are statics that the game scene starts from, so both are set before
        // it is loaded.
        LevelManager::SetLevelMode();
        LevelManager::_gotoLevelName = level;
        engine::SceneManager::LoadNow(kGame);
        ASSERT_TRUE(RunUntil(GameGraph, "Tutorial")) << State(GameGraph());
        Frames(2);
    }
    void Press(const engine::Ref<engine::GameObject>& button) {
        // A hidden button fails here instead of being clicked, which keeps a test from going
        // through a control the player could not reach.
        ASSERT_TRUE(button && button->activeInHierarchy());
        engine::EventSystem::ExecutePointerClick(button.Get());
        Frames(2);
    }
    static Handbook& Book() { return *Handbook::_inst; }
    static engine::GameObject* Entry(const std::string& key) {
        // Entries are found by the name of their index object; an unknown key gives null.
        for (const auto& pair : Book().index2PageList)
            if (pair.index->name() == key) return pair.index.Get();
        return nullptr;
    }
    static bool ChildShown(const std::string& key, const char* child) {
        // The key must belong to an existing entry, because the result is used without a null
        // test. A missing child, by contrast, counts as not shown.
        engine::Transform* t = Entry(key)->transform()->Find(child);
        return t && t->gameObject()->activeSelf();
    }
    static bool Open(const std::string& key) { return ChildShown(key, "Index"); }
    static bool Dot(const std::string& key) { return ChildShown(key, "RedDot"); }
    static bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }
    static std::string Current() { return Book().CurrentIndex() ? Book().CurrentIndex()->name() : ""; }
};

TEST_F(HandbookTest, NewLevelShowsItsTutorialInOrderAndClosingItStartsTheLevel) {
    StartTutorial("s_tut");
    ASSERT_TRUE(Handbook::IsVisible());
    ASSERT_TRUE(Book().IsInTutorMode());
    EXPECT_TRUE(Book().InPageMode());
    EXPECT_EQ(Current(), "track");
    EXPECT_FALSE(Shown(Book().backButton));
    EXPECT_FALSE(Shown(Book().prevButton));
    EXPECT_TRUE(Shown(Book().nextButton));
    EXPECT_FALSE(Shown(Book().closeButton)) << "the tutorial is read to its end first";
    // Read back from the progress file, so the unlocks are proved to be written and not merely
    // held in memory. The name without a catalog entry is unlocked along with the others.
    auto saved = MultiPlatformTool::Load<PlayerProgressData>(SystemTool::PlayerProgressPath().string(),
                                                             PlayerProgressData{});
    ASSERT_TRUE(saved);
    for (const char* key : {"track", "train", "no_such_entry"})
        EXPECT_TRUE(saved->handbookUnlock.ContainsKey(key)) << key << " unlocked and saved";

    Press(Book().nextButton);  // the missing entry is skipped
    EXPECT_EQ(Current(), "train");
    EXPECT_TRUE(Shown(Book().prevButton));
    // Train is the last page that can be shown, so Next disappears and Close becomes available.
    EXPECT_FALSE(Shown(Book().nextButton));
    EXPECT_TRUE(Shown(Book().closeButton));
    EXPECT_EQ(State(GameGraph()), "Tutorial");
    Press(Book().closeButton);
    ASSERT_TRUE(RunUntil(GameGraph, "Editing")) << State(GameGraph());
    EXPECT_TRUE(Entered(GameGraph(), "TutorialEnd"));
    EXPECT_FALSE(Handbook::IsVisible());
    EXPECT_FALSE(ModalOverlay::Blocking);
    EXPECT_FALSE(SystemTool::IsHandbookRead("track")) << "pages of the first opening are not recorded";

    // The catalog later: only the unlocked entries open; reading one now is recorded.
    Click("Help");
    Frames(2);
    ASSERT_TRUE(Handbook::IsVisible());
    EXPECT_FALSE(Book().InPageMode());
    EXPECT_TRUE(Open("track"));
    EXPECT_TRUE(Open("train"));
    EXPECT_FALSE(Open("shop"));
    EXPECT_TRUE(ChildShown("shop", "IndexLocked"));
    Book().OnClickLine(Entry("track"));
    Frames(2);
    EXPECT_TRUE(SystemTool::IsHandbookRead("track"));
    EXPECT_TRUE(Shown(Book().backButton));
    // Paging in the catalog passes over locked entries such as shop.
    EXPECT_TRUE(Shown(Book().nextButton)) << "train is next among the unlocked entries";
    Press(Book().backButton);
    EXPECT_FALSE(Book().InPageMode());
    Click("handbook close");
    Frames(1);

    // Played before: the tutorial step shows the catalog, no page opens by itself, and closing still
    // lets the level start.
    StartTutorial("s_tut");
    // The progress saved by the first run above makes this a repeat visit, which opens on the
    // catalog instead of a page.
    EXPECT_TRUE(Handbook::IsVisible());
    EXPECT_FALSE(Book().InPageMode());
    Click("handbook close");
    ASSERT_TRUE(RunUntil(GameGraph, "Editing")) << State(GameGraph());
}

TEST_F(HandbookTest, LevelListedWithoutTutorialEntriesStartsWhenTheHandbookCloses) {
    StartTutorial("s_bare");
    ASSERT_TRUE(Handbook::IsVisible());
    // An empty page list still opens the handbook, and the level waits for it to close just as it
    // does with a full tutorial.
    Click("handbook close");
    EXPECT_TRUE(RunUntil(GameGraph, "Editing")) << State(GameGraph());
}

TEST_F(HandbookTest, FreePlayOpensEveryEntryWithoutRedDots) {
    StartGame(LevelEditorMode::Free, "some_map");
    Click("Help");
    Frames(2);
    ASSERT_TRUE(Handbook::IsVisible());
    for (const auto& pair : Book().index2PageList) {
        EXPECT_TRUE(Open(pair.index->name())) << pair.index->name();
        EXPECT_FALSE(Dot(pair.index->name())) << pair.index->name();
    }
    // Forward through the whole catalog.
    Book().OnClickLine(Entry("track"));
    Frames(2);
    // Counting starts at 1 because track is already open. The limit of 100 ends the loop if Next
    // never disappears, and the comparison with the list size then fails.
    int pages = 1;
    while (Shown(Book().nextButton) && pages < 100) {
        Press(Book().nextButton);
        ++pages;
    }
    EXPECT_EQ(pages, static_cast<int>(Book().index2PageList.size()));
}

TEST_F(HandbookTest, FirstEditorVisitShowsTheEditorEntriesWithTheToolBarDotUntilClosed) {
    StartGame(LevelEditorMode::Editor);
    Frames(2);
    ASSERT_TRUE(Handbook::IsVisible()) << "an untitled map opens the handbook";
    ASSERT_TRUE(Book().FirstTimeEnterEditorMode());
    EXPECT_TRUE(Shown(MainSystemToolBar::Inst->handbookRedDot));
    EXPECT_EQ(Current(), "editor_build");
    for (const auto& pair : Book().index2PageList) {
        const std::string key = pair.index->name();
        // Searching backwards from position 0 makes this a prefix test: "editor_build" gives 0,
        // while "track" gives npos.
        const bool editor = key.rfind("editor_", 0) == 0;
        EXPECT_EQ(Open(key), editor) << key;
        EXPECT_EQ(Dot(key), editor) << key;
    }
    Click("handbook close");
    Frames(1);
    // Closing the handbook ends the first visit, and the tool bar's dot goes with it.
    EXPECT_FALSE(Book().FirstTimeEnterEditorMode());
    EXPECT_FALSE(Shown(MainSystemToolBar::Inst->handbookRedDot));
}

TEST(HandbookText, MarkupTagsAreNotShown) {
    struct Case {
        const char* in;
        const char* out;
    };
    // An opening bracket alone does not make a tag: "a < b and c > d" comes through whole although
    // it has both brackets, and in "<<b>x" only "<b>" is removed, leaving "<x".
    for (const Case c :
         {Case{"The <b>goal</b> list", "The goal list"}, Case{"<color=#ff0000>红</color>色", "红色"},
          Case{"a < b and c > d", "a < b and c > d"}, Case{"<<b>x", "<x"}, Case{"no tags", "no tags"}})
        EXPECT_EQ(Handbook::StripMarkup(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace TamselPuzzle
