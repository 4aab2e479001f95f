// The tool catalog's badges and the limit panel, and the cursors: what the player reads of a resource's
// limit, how the panel edits it, and which cursor each editor state shows.
#include <gtest/gtest.h>

#include "../input/MouseFixture.h"
#include "engine/backend/Cursor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Views.h"
#include "input/ControlManager.h"
#include "input/CursorGraphic.h"
#include "input/CursorShape.h"
#include "input/MouseCursorManager.h"
#include "levels/LevelManager.h"
#include "ui/MainToolPanel.h"
#include "ui/NumLimitPanel.h"
#include "ui/ResourceNumberButton.h"
#include "ui/ToolTipArea.h"

namespace TamselPuzzle {

// Exercises the tool bar, the limit panel and the cursors by writing the static level and editor
// state and then reading back what the widgets show. Values set through LevelManager reach a badge
// when its state is updated, and clicks on the limit panel travel the other way, into
// LevelManager. Mode, marked counts and usable tables are shared statics, so tests that change
// them put them back before they end. The scroll checks also depend on frame boundaries, because
// the bar answers a toggle and its scroll event differently within one frame.
class ToolCatalogTest : public MouseTest {
  protected:
    // Searches by type and gives null when no button carries it. Face uses the result directly, so
    // it must be asked only for types that have a badge.
    static ResourceNumberButton* Badge(ResType t) {
        for (ResourceNumberButton* b : MainToolPanel::_inst->_allResNumButtons)
            if (b->resourceType == t) return b;
        return nullptr;
    }
    // Which face shows: "disabled", "infinite", a number, or "" for none.
    static std::string Face(ResType t) {
        ResourceNumberButton* b = Badge(t);
        // Refreshes the badge by hand, so a value set on the line before is read without running a
        // frame.
        b->UpdateState();
        if (b->imageDisableObject->activeSelf()) return "disabled";
        if (b->imageInfiniteObject->activeSelf()) return "infinite";
        if (b->imageNumberObject->activeSelf()) return b->numberLabel->text;
        return "";
    }
};

TEST_F(ToolCatalogTest, BadgesShowOfferAndLimitAndCountDownInPlay) {
    LevelManager::UiSetUsableRes(ResType::Train, false);
    EXPECT_EQ(Face(ResType::Train), "disabled");
    LevelManager::UiSetUsableRes(ResType::Train, true);
    // A limit of 0 means unlimited, not none; withholding a resource is done by the usable flag.
    LevelManager::SetResourceLimit(ResType::Train, 0);
    EXPECT_EQ(Face(ResType::Train), "infinite");
    LevelManager::SetResourceLimit(ResType::Train, 2);
    // One of two is in use: the editor ignores this and shows 2, while play shows 2 - 1 = 1.
    LevelManager::CurrRes.At(ResType::Train) = 1;
    EXPECT_EQ(Face(ResType::Train), "2") << "the editor shows the limit itself";
    LevelManager::Mode = LevelEditorMode::Free;
    EXPECT_EQ(Face(ResType::Train), "1") << "in play the count still free";
    // The same flag that gives the "disabled" face in the editor leaves no face at all in play.
    LevelManager::UiSetUsableRes(ResType::Train, false);
    EXPECT_EQ(Face(ResType::Train), "") << "a level hides what it does not offer";
    LevelManager::Mode = LevelEditorMode::Editor;
}

TEST_F(ToolCatalogTest, LimitPanelStepsDownToUnlimitedThenOffAndNeverBelowTheMarks) {
    ResourceNumberButton* badge = Badge(ResType::Portal);
    ASSERT_NE(badge, nullptr);
    LevelManager::UiSetUsableRes(ResType::Portal, true);
    LevelManager::SetResourceLimit(ResType::Portal, 3);
    badge->OnClick();
    ASSERT_TRUE(NumLimitPanel::IsVisible());
    NumLimitPanel* panel = NumLimitPanel::_inst;
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        panel->OnClickNumMinus();
        const bool usable = LevelManager::GetUsableRes(ResType::Portal);
        const int limit = LevelManager::GetResourceLimit(ResType::Portal);
        // The usable flag is tested before the limit, so "off" is recognised whatever number the
        // limit still holds.
        seen.push_back(!usable ? "off" : limit == 0 ? "unlimited" : std::to_string(limit));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "1", "unlimited", "off"}));
    // Plus from "off" offers the resource again with a limit of 1; it does not pass through
    // unlimited on the way up.
    panel->OnClickNumPlus();
    EXPECT_TRUE(LevelManager::GetUsableRes(ResType::Portal));
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Portal), 1);

    // With two marked, minus from 1 raises the limit to 2 instead of stepping on to unlimited.
    EditorCore::MarkedRes[ResType::Portal] = 2;
    panel->OnClickNumMinus();
    EXPECT_EQ(LevelManager::GetResourceLimit(ResType::Portal), 2) << "not below the two marked portals";
    // Switching off is refused for the same reason, and the label must go on showing the limit
    // that still holds.
    panel->OnToggleDisable(true);
    EXPECT_TRUE(LevelManager::GetUsableRes(ResType::Portal)) << "marked portals keep it offered";
    EXPECT_EQ(panel->numberLabel->text, "2");
    EditorCore::MarkedRes[ResType::Portal] = 0;

    // A click inside the panel keeps it; a click outside closes it.
    panel->OnPointerEnterPanel();
    // Both clicks hit the same point, so only the enter and exit calls decide whether the panel
    // counts them as inside.
    ClickAt(ScreenOf({0, 2}));
    EXPECT_TRUE(NumLimitPanel::IsVisible());
    panel->OnPointerExitPanel();
    ClickAt(ScreenOf({0, 2}));
    EXPECT_FALSE(NumLimitPanel::IsVisible());
}

TEST(ToolCatalogRows, CatalogTogglesNeedSixRows) {
    LevelManager::ResetTables();
    // Starts from nothing offered, so the row count depends only on the types switched on below.
    for (ResType t : AllResTypes()) LevelManager::UsableRes->At(t) = false;
    for (ResType t : {ResType::Track, ResType::Train, ResType::ProduceA, ResType::Cut, ResType::Assembly})
        LevelManager::UsableRes->At(t) = true;
    EXPECT_EQ(MainToolPanel::ToggleRows(), 4);
    LevelManager::UsableRes->At(ResType::Scale) = true;
    EXPECT_EQ(MainToolPanel::ToggleRows(), 4) << "the scale shop takes no row";
    for (ResType t : {ResType::Gate, ResType::Portal, ResType::Warehouse, ResType::Squash})
        LevelManager::UsableRes->At(t) = true;
    // The four added types bring the total from 4 to 6 rows.
    EXPECT_EQ(MainToolPanel::ToggleRows(), 1 + 1 + 2 + 2);
    LevelManager::ResetTables();
}

TEST_F(ToolCatalogTest, CatalogToggleScrollsToItsBoxAndScrollingLightsIt) {
    MainToolPanel* panel = MainToolPanel::_inst;
    panel->OnClickCatalogToggle("crane");
    const auto& box = panel->catalogBoxes[static_cast<int>(MainToolPanel::Catalog::Crane)];
    // The expected offset cancels the box's own position and half its height: a box 100 high at y
    // -250 gives -50 + 250 = 200.
    EXPECT_FLOAT_EQ(panel->contentArea->anchoredPosition.y,
                    -0.5f * box->sizeDelta.y - box->anchoredPosition.y);
    EXPECT_EQ(panel->_currentCatalogIndex, static_cast<int>(MainToolPanel::Catalog::Crane));
    // Stands in for the scroll event that moving the content raises; answering it could light a
    // different toggle from the one clicked.
    panel->OnScroll(0.5f);
    EXPECT_EQ(panel->_currentCatalogIndex, static_cast<int>(MainToolPanel::Catalog::Crane))
        << "the toggle's own scroll is not echoed in its frame";
    // The guard lasts for one frame, so the next scroll is answered again.
    Frames(1);
    // Scrolled by hand to the block tools: their toggle lights.
    const auto& blocks = panel->catalogBoxes[static_cast<int>(MainToolPanel::Catalog::Block)];
    // One unit past the offset a click on this toggle would give, which keeps the position off the
    // exact border of the section.
    panel->contentArea->anchoredPosition.y = -0.5f * blocks->sizeDelta.y - blocks->anchoredPosition.y + 1.f;
    panel->OnScroll(0.5f);
    EXPECT_EQ(panel->_currentCatalogIndex, static_cast<int>(MainToolPanel::Catalog::Block));
    EXPECT_TRUE(panel->catalogToggles[static_cast<int>(MainToolPanel::Catalog::Block)]->isOn());
    EXPECT_FALSE(panel->catalogToggles[static_cast<int>(MainToolPanel::Catalog::Crane)]->isOn());
    // In a fresh frame the unchanged index can only come from the unknown name, not from the
    // guard.
    Frames(1);
    panel->OnClickCatalogToggle("nonsense");
    EXPECT_EQ(panel->_currentCatalogIndex, static_cast<int>(MainToolPanel::Catalog::Block));
}

TEST_F(ToolCatalogTest, ToolButtonLightsItsFrameAndShowsAHint) {
    Tool("Tool Erase");
    int lit = 0;
    // Counting the lit frames as well as checking their type proves that Erase is lit and that no
    // other frame stayed on.
    for (ToolHighlightBox* b : MainToolPanel::_inst->_toolHighlightBoxes)
        if (b->gameObject()->activeSelf()) {
            ++lit;
            EXPECT_EQ(b->toolType, ToolType::Erase);
        }
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(engine::Views::IsVisible("General", "Control Hint"));
    ClickAt(ScreenOf({0, 2}), 1);
    EXPECT_FALSE(engine::Views::IsVisible("General", "Control Hint"));
}

// A tool's tooltip stands clear of the bar, left of its catalog tabs, not under them.
TEST_F(ToolCatalogTest, ToolTipStandsLeftOfTheWholeBar) {
    MainToolPanel* panel = MainToolPanel::_inst;
    ToolTipArea* area = nullptr;
    for (ToolTipArea* a : panel->gameObject()->GetComponentsInChildren<ToolTipArea>(true))
        if (a->term == "Editor/tool_train") area = a;
    ASSERT_NE(area, nullptr);
    MainToolPanel::ShowTip(area);
    const engine::ui::UiRect tip =
        panel->_tip->gameObject()->GetComponent<engine::ui::RectTransform>()->canvasRect();
    // The tip's right edge may touch the bar's left edge but not cross it: a tip at x 300 and 200
    // wide needs the bar to start at 500 or beyond.
    EXPECT_LE(tip.x + tip.width, panel->_rect->canvasRect().x);
    // Moving left to clear the bar must not push the tip off the canvas.
    EXPECT_GT(tip.x, 0.f);
    MainToolPanel::HideTip(area);
    EXPECT_FALSE(panel->_tip->gameObject()->activeSelf());
}

TEST_F(ToolCatalogTest, CursorFollowsStateAndButtonControlSwapsInTheDrawnCursor) {
    struct Case {
        const char* button;
        CursorType cursor;
    };
    for (const Case& c : {Case{"Tool Lower Block", CursorType::Down}, Case{"Tool Erase", CursorType::Delete},
                          Case{"Solution Mark", CursorType::Mark}, Case{"Train", CursorType::Add},
                          Case{"Track Create Mode", CursorType::DrawTrack}}) {
        Tool(c.button);
        EXPECT_EQ(MouseCursorManager::_currType, c.cursor) << c.button;
    }
    // A number outside the enum is rejected with an exception instead of selecting some cursor.
    EXPECT_THROW(MouseCursorManager::_set(static_cast<CursorType>(12)), std::out_of_range);

    CursorGraphic* soft = MouseCursorManager::Inst->cursorImage.Get();
    ControlManager::UsingButtonControl = true;
    // The flag is only read as frames run, so the swap needs one to take effect.
    Frames(1);
    EXPECT_FALSE(engine::Cursor::visible());
    EXPECT_TRUE(soft->enabled());
    ControlManager::UsingButtonControl = false;
    // Moving the mouse with the flag cleared brings the system cursor back; exactly one of the two
    // cursors shows in either state.
    MoveTo({640.f, 100.f});
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_FALSE(soft->enabled());
}

TEST(CursorShapes, EveryTypeDrawsItsOwnImageWithTheTipOnTheHotSpot) {
    std::vector<std::vector<std::uint8_t>> seen;
    for (int i = 0; i < CursorTypeCount; ++i) {
        const engine::Image img = CursorShape::Render(static_cast<CursorType>(i));
        // The width must be right before going on, because the pixel index below is built from it.
        ASSERT_EQ(img.Width(), CursorShape::Size);
        const glm::ivec2 hot = CursorShape::HotSpot(static_cast<CursorType>(i));
        // Four bytes per pixel, the last being alpha: with a width of 32 and a hot spot of (3, 2)
        // the index is (2 * 32 + 3) * 4 + 3 = 271. The point that clicks must not be transparent.
        EXPECT_GT(img.Pixels()[static_cast<size_t>((hot.y * img.Width() + hot.x) * 4 + 3)], 0) << i;
        // Each image is compared with all earlier ones, so every pair of types is covered once.
        for (const auto& other : seen)
            EXPECT_NE(other, img.Pixels()) << "type " << i << " looks like another";
        seen.push_back(img.Pixels());
    }
}

}  // namespace TamselPuzzle
