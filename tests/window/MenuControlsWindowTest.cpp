// The settings' frame-rate drop-down, the map dialog's sort drop-down and the scratch board's cursors in
// the real window of the editor, every click and move an SDL event pushed into SDL's queue. Skipped when
// there is no display.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "EditorWindow.h"
#include "WidgetClicks.h"
#include "editor/EditorCore.h"
#include "engine/backend/Display.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/MouseCursorManager.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "levels/SystemTool.h"
#include "platform/PlatformManager.h"
#include "ui/MainMenuMap.h"
#include "ui/MainMenuPanel.h"
#include "ui/MapThumb.h"
#include "ui/ScratchBoard.h"
#include "ui/SettingsPanel.h"

namespace TamselPuzzle {
namespace {

namespace fs = std::filesystem;

// Runs each test in a freshly opened editor, and also puts back the display settings and language,
// which are static and would otherwise carry over into the next test.
class MenuControlsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        engine::Display::Reset();
        data = std::make_unique<ScratchDataDir>("tp_menu_controls_window");
        eng = std::make_unique<engine::Engine>(EditorWindowConfig("menu controls"));
        EditorCore::TestMode = false;
        w = std::make_unique<EditorWindow>(EditorWindow{*eng});
        ASSERT_TRUE(w->Open());
    }
    void TearDown() override {
        // One test switches to Chinese while others compare English captions, so the language is
        // put back whichever test ran.
        engine::Localization::SetLanguage("en");
        w.reset();
        eng.reset();
        // Reset again once the engine is gone, so that a frame rate chosen in a test does not
        // outlast it.
        engine::Display::Reset();
        data.reset();
    }
    void Frames(int n) { w->Frames(n); }
    // The helper gets the frame stepping as a callback, so its SDL events are handled by this
    // fixture's engine.
    void Click(engine::GameObject* widget) {
        WidgetClicks::Click(widget, [this](int n) { Frames(n); });
    }
    // Opens the drop-down by a click and clicks its option.
    void Choose(engine::ui::Dropdown* dropdown, int option) {
        // Options count from 0, and the item's name carries the same index: option 2 clicks "Item
        // 2". A failed ASSERT leaves only this method; the calling test goes on.
        Click(dropdown->gameObject());
        ASSERT_TRUE(dropdown->IsExpanded());
        // Searched under this drop-down's own list, so an item of the same name in another one is
        // not picked up.
        engine::Transform* item = dropdown->list()->transform()->FindDeep("Item " + std::to_string(option));
        ASSERT_NE(item, nullptr);
        Click(item->gameObject());
        EXPECT_FALSE(dropdown->IsExpanded());
    }
    // SDL's window pixel (y from the top) at a fraction of a UI element.
    static glm::ivec2 At(const engine::GameObject* obj, glm::vec2 fraction = {0.5f, 0.5f}) {
        return WidgetClicks::At(obj, fraction);
    }
    // Takes SDL pixels with y from the top, as At returns them; EditorWindow::MoveTo takes y from
    // the bottom and flips it, so the two kinds of point must not be mixed.
    void MoveTo(glm::ivec2 p) {
        SdlEvents::MouseMove(p.x, p.y);
        Frames(2);
    }
    // SDL_QUERY only reads the state, so asking does not itself show or hide the cursor.
    static bool SystemCursorShown() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

    std::unique_ptr<ScratchDataDir> data;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<EditorWindow> w;
};

TEST_F(MenuControlsWindowTest, FrameRateIsChosenInTheSettingsDropDownAndPacesTheLoop) {
    EditorUIManager::ShowSettingPanel();
    // Half a second of game time at 60 steps a second, before the panel is checked and clicked.
    Frames(30);
    ASSERT_TRUE(SettingsPanel::IsVisible());
    engine::ui::Dropdown* rate = SettingsPanel::_inst->framerateDropdown.Get();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->captionText->text, "Screen rate");

    // One choice is followed all the way: option 2 sets the caption, the stored index, the
    // display's target of 30 and a pacer interval of 1/30 second.
    Choose(rate, 2);
    EXPECT_EQ(rate->captionText->text, "30 FPS");
    EXPECT_EQ(SystemTool::Inst->CurrentSettings.framerate, 2);
    EXPECT_EQ(engine::Display::targetFrameRate, 30);
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0) << "a chosen frame rate turns vsync off";
    EXPECT_DOUBLE_EQ(engine::FramePacer::CurrentInterval(), 1.0 / 30.0);

    Choose(rate, 1);
    EXPECT_EQ(SystemTool::Inst->CurrentSettings.framerate, 1);
    EXPECT_DOUBLE_EQ(engine::FramePacer::CurrentInterval(), 1.0 / 60.0);

    // The options follow the language chosen beside them.
    Choose(SettingsPanel::_inst->languageDropdown.Get(), 1);
    ASSERT_EQ(engine::Localization::CurrentLanguage(), "zh");
    // The rate drop-down is not touched after the language changes: its caption is translated
    // while its value stays 1, so the choice is held by index, not by text.
    EXPECT_EQ(rate->captionText->text, "60 帧");
    EXPECT_EQ(rate->value(), 1);
}

TEST_F(MenuControlsWindowTest, MapDialogSortsByTheOptionChosenInItsDropDown) {
    // Three maps written one after the other: Beta, then Alpha, then Gamma.
    const std::vector<std::pair<std::string, std::string>> maps = {
        {"m_first", "Beta"}, {"m_second", "Alpha"}, {"m_third", "Gamma"}};
    // Starting three hours back and adding one before each use dates the maps two hours ago, one
    // hour ago and now. Files written moments apart could otherwise be too close in time to sort
    // reliably.
    auto when = fs::file_time_type::clock::now() - std::chrono::hours(3);
    for (const auto& [name, title] : maps) {
        GameSaveData record;
        record.info_title = title;
        ASSERT_TRUE(SystemTool::SaveData(name, record));
        SystemTool::OverwriteTitle(name, title);
        // The time is set after the saving calls, because a later write to the file would stamp it
        // with the present.
        fs::last_write_time(SystemTool::PlayerMapPath(name), when += std::chrono::hours(1));
    }
    MainMenuPanel::ClickLoad();
    Frames(30);
    ASSERT_TRUE(MainMenuMap::IsVisible());
    MainMenuMap* dialog = MainMenuMap::Inst;
    dialog->OnRefreshMapButton();
    Frames(2);
    // Reads the thumbs anew at each call, so it gives the order on show at that moment, by map
    // name and not by title.
    auto shown = [dialog] {
        std::vector<std::string> names;
        for (MapThumb* t : dialog->Thumbs()) names.push_back(t->mapName());
        return names;
    };
    engine::ui::Dropdown* sort = dialog->sortDropdown.Get();
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->captionText->text, "Newest first");
    // No option has been chosen yet, so this is the dialog's default order.
    EXPECT_EQ(shown(), (std::vector<std::string>{"m_third", "m_second", "m_first"}));

    struct Case {
        int option;
        const char* caption;
        std::vector<std::string> order;
    };
    // The four expected orders all differ, so a sort by the wrong key or direction cannot pass. By
    // title, Alpha, Beta, Gamma gives m_second, m_first, m_third. Newest first comes last, so it
    // has to be sorted again from the oldest-first order and cannot be left over from the opening.
    for (const Case& c : {Case{0, "Title A to Z", {"m_second", "m_first", "m_third"}},
                          Case{1, "Title Z to A", {"m_third", "m_first", "m_second"}},
                          Case{2, "Oldest first", {"m_first", "m_second", "m_third"}},
                          Case{3, "Newest first", {"m_third", "m_second", "m_first"}}}) {
        // Adds the caption to any failure message, including those raised inside Choose.
        SCOPED_TRACE(c.caption);
        Choose(sort, c.option);
        EXPECT_EQ(sort->captionText->text, c.caption);
        EXPECT_EQ(shown(), c.order);
    }
}

TEST_F(MenuControlsWindowTest, ScratchBoardHidesTheSystemCursorOverThePaperAndShowsTheMoveCursorOnItsHandle) {
    Click(engine::GameObject::Find("Scratch Board Button"));
    Frames(30);
    ASSERT_TRUE(ScratchBoard::IsVisible());
    ScratchBoard* board = ScratchBoard::_inst;
    engine::GameObject* paper = board->view->transform()->Find("Paper")->gameObject();
    engine::GameObject* handle = board->view->transform()->Find("Drag Area")->gameObject();
    // The starting state: with the board open but the pointer not yet moved onto the paper, the
    // system cursor is still there.
    EXPECT_TRUE(SystemCursorShown());

    MoveTo(At(paper, {0.4f, 0.5f}));
    EXPECT_FALSE(SystemCursorShown()) << "the brush stands in for the pointer over the paper";
    EXPECT_TRUE(board->drawCursor->activeInHierarchy());
    Frames(5);
    EXPECT_FALSE(SystemCursorShown()) << "and stays hidden frame after frame";

    // From paper to handle three things must change together: the system cursor returns, the brush
    // goes and the cursor type becomes Move.
    MoveTo(At(handle, {0.3f, 0.5f}));
    EXPECT_TRUE(SystemCursorShown());
    EXPECT_FALSE(board->drawCursor->activeInHierarchy());
    EXPECT_EQ(MouseCursorManager::_currType, CursorType::Move);

    // Coming back from the handle checks that the Move type is dropped too, even though the system
    // cursor is hidden again.
    MoveTo(At(paper, {0.6f, 0.6f}));
    EXPECT_FALSE(SystemCursorShown());
    EXPECT_EQ(MouseCursorManager::_currType, CursorType::Normal) << "off the handle: the tool's cursor";

    // Closing the board over the paper gives the pointer back.
    ScratchBoard::HideView(true);
    // The pointer is not moved after the board closes, so the cursor's return has to come from the
    // closing itself, not from leaving the paper.
    Frames(2);
    EXPECT_TRUE(SystemCursorShown());
}

}  // namespace
}  // namespace TamselPuzzle
