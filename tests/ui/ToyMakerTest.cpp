// The goal list and the toy maker of the game scene: their rules, worked through their widgets.
#include <gtest/gtest.h>

#include "../levels/SceneFixture.h"
#include "editor/EditorCore.h"
#include "editor/History.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Views.h"
#include "levels/EditorUIManager.h"
#include "ui/ToyBlockImage.h"
#include "ui/ToyGoalListUi.h"
#include "ui/ToyGoalPanel.h"
#include "ui/ToyMakerManager.h"
#include "world/automaton/GoalManager.h"
#include "world/objects/ToyCode.h"

namespace TamselPuzzle {
namespace {

// Plays the goal list and the toy maker in a running game scene, mostly by calling their handlers
// directly. A goal goes from GoalManager into the maker's static CodeStack when its panel is
// clicked, is edited there by drags and the count buttons, and goes back with an undo step only on
// confirm. The fixture starts the editor on a small level and fetches both widgets once the scene
// has run. The stack, the goals and the editor mode are static, so most tests first set the state
// they rely on.
class ToyMakerTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        AddStoryMap("toys", SmallLevel("toys"));
        StartGame(LevelEditorMode::Editor);
        Frames(2);
        maker = ToyMakerManager::_inst;
        list = ToyGoalListUi::_inst;
        ASSERT_NE(maker, nullptr);
        ASSERT_NE(list, nullptr);
    }
    // The stack as text codes, bottom first.
    static std::string Stack() {
        std::string out;
        for (int i = 0; i < ToyMakerManager::CodeStack.Count(); ++i)
            out += (i ? " " : "") + ToyMakerManager::CodeStack.GetCode(i).GetPoolId();
        return out;
    }
    // A catalog block dragged onto the bottom of the stack and let go there.
    void Drop(const std::string& id) {
        // Runs a whole drag without letting a frame pass. The catalog picture itself is carried,
        // so it must leave its slot and return to it, or the catalog would lose an entry.
        ToyBlockImage* entry = maker->_toyImageDict.at(id).Get();
        engine::GameObject* slot = entry->transform()->parent()->gameObject();
        ToyMakerManager::_onStartDragging(entry, true, {0.f, 0.f});
        EXPECT_NE(entry->transform()->parent()->gameObject(), slot) << "carried while dragged";
        // Brings the layout up to date, so the drop area's rectangle matches the stack as it is
        // now.
        engine::ui::Canvas::ForceUpdateCanvases();
        const engine::ui::UiRect r = maker->dropArea->canvasRect();
        const auto* canvas = engine::ui::Canvas::RootOf(maker->dropArea->gameObject());
        // One unit above the bottom edge selects the lowest slot; the drag handlers expect screen
        // coordinates, hence the conversion.
        const glm::vec2 at = canvas->CanvasToScreen({r.center().x, r.y + 1.f});
        ToyMakerManager::_onDragging(at);
        ToyMakerManager::_onEndDragging(at);
        EXPECT_EQ(entry->transform()->parent()->gameObject(), slot) << "back in its slot";
    }
    void Click(engine::GameObject* obj) {
        engine::EventSystem::ExecutePointerClick(obj);
        Frames(1);
    }
    static bool Shown() { return engine::Views::IsVisible("General", ToyMakerManager::kViewName); }

    ToyMakerManager* maker = nullptr;
    ToyGoalListUi* list = nullptr;
};

TEST_F(ToyMakerTest, DropsInsertBelowTheTopAndOnlyWholePyramidsReplaceIt) {
    ToyMakerManager::InitToyStack();
    EXPECT_EQ(Stack(), "pyramid_100");
    Drop("prism_100");
    Drop("prism_s_100");
    // Each drop goes in at index 0, so the block dropped last lies lowest and the pyramid stays on
    // top.
    EXPECT_EQ(Stack(), "prism_s_100 prism_100 pyramid_100");
    // A cut pyramid is inserted like a prism; a whole one replaces the top, even on a full stack.
    Drop("pyramid_h_100");
    EXPECT_EQ(ToyMakerManager::CodeStack.Count(), 4);
    // Four blocks fill the stack, so a further prism is refused and the count stays at 4.
    Drop("prism_200");
    EXPECT_EQ(ToyMakerManager::CodeStack.Count(), 4);
    Drop("pyramid_200");
    EXPECT_EQ(ToyMakerManager::CodeStack.GetCode(3).GetPoolId(), "pyramid_200");
    // The stack is drawn in its four areas (the old pictures leave at the end of the frame).
    Frames(1);
    // Exactly one picture in each area shows that redrawing replaced the old pictures instead of
    // adding to them.
    for (auto& area : maker->toyAreas) EXPECT_EQ(area->transform()->childCount(), 1);
}

TEST_F(ToyMakerTest, AGapOpensWhereADraggedBlockWouldGoAndClosesWhenItFails) {
    ToyMakerManager::InitToyStack();
    Drop("prism_100");
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::ui::UiRect r = maker->dropArea->canvasRect();
    const auto* canvas = engine::ui::Canvas::RootOf(maker->dropArea->gameObject());
    ToyMakerManager::_onStartDragging(maker->_toyImageDict.at("prism_s_100").Get(), true, {0.f, 0.f});
    ToyMakerManager::_onDragging(canvas->CanvasToScreen({r.center().x, r.y + 1.f}));
    // Slot 0: both areas move up by the dragged block's height.
    const float gap = maker->toyAreas[0]->anchoredPosition.y;
    EXPECT_GT(gap, 0.f);
    // Area 1 normally rests on area 0, so its height is taken off before comparing: with area 0 at
    // 60 high and a gap of 30, area 1 stands at 90.
    EXPECT_FLOAT_EQ(maker->toyAreas[1]->anchoredPosition.y - maker->toyAreas[0]->sizeDelta.y, gap);
    // The screen corner lies outside the drop area, so the drop fails: the gap closes and the
    // stack is as before.
    ToyMakerManager::_onEndDragging({0.f, 0.f});
    EXPECT_EQ(maker->toyAreas[0]->anchoredPosition.y, 0.f);
    EXPECT_EQ(Stack(), "prism_100 pyramid_100");
}

TEST_F(ToyMakerTest, PickingABlockRemovesItUnlessItIsTheTop) {
    ToyMakerManager::InitToyStack();
    Drop("prism_100");
    // Area names count from 1, so toy_area2 is index 1, here the top, which cannot be picked.
    ToyMakerManager::OnPointerDownStackToy("toy_area2", "pyramid_100");
    EXPECT_EQ(Stack(), "prism_100 pyramid_100");
    // There are four areas; a name beyond them gives -1 instead of an index.
    EXPECT_EQ(ToyMakerManager::GETStackIdFromString("toy_area5"), -1);
    // The block leaves the stack on pointer down, before any release.
    ToyMakerManager::OnPointerDownStackToy("toy_area1", "prism_100");
    EXPECT_EQ(Stack(), "pyramid_100");
    // Released far from the drop area: the picked block stays removed.
    ToyMakerManager::_onEndDragging({0.f, 0.f});
    EXPECT_EQ(Stack(), "pyramid_100");
    EXPECT_EQ(ToyMakerManager::_draggingObject, nullptr);
}

TEST_F(ToyMakerTest, SectionTogglesAndScrollingFollowEachOtherOncePerFrame) {
    maker->OnClickCatalogToggle("two");
    EXPECT_EQ(maker->_currentCatalogIndex, 2);
    // The scroll event the toggle raises in its own frame is not answered.
    maker->OnScroll(1.f);
    EXPECT_EQ(maker->_currentCatalogIndex, 2);
    Frames(1);
    // A higher scroll value means an earlier section: 0.5 gives index 1 and 0.9 further down gives
    // 0.
    maker->OnScroll(0.5f);
    EXPECT_EQ(maker->_currentCatalogIndex, 1);
    EXPECT_TRUE(maker->catalogToggles[1]->isOn());
    maker->OnClickCatalogToggle("basic");
    EXPECT_EQ(maker->_currentCatalogIndex, 1) << "a toggle in the scroll's frame is ignored";
    Frames(1);
    // An unknown name changes nothing and does not use up the frame either, since the scroll right
    // after it is answered.
    maker->OnClickCatalogToggle("elsewhere");
    EXPECT_EQ(maker->_currentCatalogIndex, 1);
    maker->OnScroll(0.9f);
    EXPECT_EQ(maker->_currentCatalogIndex, 0);
}

TEST_F(ToyMakerTest, CountStaysWithinOneToNine) {
    // Twelve clicks exceed the eight steps between 1 and 9, so both ends are overrun and must
    // hold.
    for (int i = 0; i < 12; ++i) maker->OnNumberPlusClicked();
    EXPECT_EQ(ToyMakerManager::CurrentNumber, 9);
    for (int i = 0; i < 12; ++i) maker->OnNumberMinusClicked();
    EXPECT_EQ(ToyMakerManager::CurrentNumber, 1);
}

TEST_F(ToyMakerTest, ClickingAGoalOpensTheMakerAndConfirmWritesItAsOneUndoStep) {
    // A goal of two blocks opens as those two blocks, the first time too.
    GoalManager::GetStack(0).Insert(0, ToySourceType::Prism);
    ToyGoalListUi::UpdateDisplayWithGoalManager();
    ASSERT_TRUE(list->goalPanels[0]->gameObject()->activeInHierarchy());
    Click(list->goalPanels[0]->gameObject());
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Stack(), "prism_100 pyramid_100");
    // Takes the prism out and puts an equal one back, so the maker is edited more than once while
    // the goal still ends with two blocks.
    ToyMakerManager::OnPointerDownStackToy("toy_area1", "prism_100");
    ToyMakerManager::_onEndDragging({0.f, 0.f});
    Drop("prism_100");
    maker->OnNumberPlusClicked();
    // Sets the pass first, so that its absence after the confirm shows the confirm cleared it.
    LevelManager::SetAutomatonPass();
    const std::size_t steps = History::_steps.size();
    ToyMakerManager::OnToyMakerConfirmed();
    EXPECT_FALSE(Shown());
    // Removing, dropping and counting up together make one step, because only the confirm records
    // history.
    EXPECT_EQ(History::_steps.size(), steps + 1);
    EXPECT_EQ(GoalManager::GetStack(0).Count(), 2);
    EXPECT_EQ(GoalManager::TargetNumber[0], 2);
    EXPECT_FALSE(LevelManager::GetAutomatonPass());
    // Confirming also resets the maker to a lone pyramid, so nothing carries over to the next goal
    // opened.
    EXPECT_EQ(Stack(), "pyramid_100");

    // Closing discards the edit.
    Click(list->goalPanels[0]->gameObject());
    Drop("prism_s_100");
    ToyMakerManager::OnToyMakerClosed();
    // The drop changed only the maker's own stack; closing writes neither the goal nor a history
    // step.
    EXPECT_EQ(GoalManager::GetStack(0).Count(), 2);
    EXPECT_EQ(History::_steps.size(), steps + 1);
}

TEST_F(ToyMakerTest, GoalPanelsOpenNothingInThePlayTestOrOutsideTheEditor) {
    EditorCore::TestMode = true;
    Click(list->goalPanels[0]->gameObject());
    EXPECT_FALSE(Shown());
    EditorCore::TestMode = false;
    LevelManager::Mode = LevelEditorMode::Level;
    // Calls the handler itself, so the refusal is shown to lie in the handler and not in the
    // click's delivery.
    list->goalPanels[0]->OnButtonClicked();
    EXPECT_FALSE(Shown());
    LevelManager::Mode = LevelEditorMode::Editor;
}

TEST_F(ToyMakerTest, AddAndRemoveGoalsKeepOneToFive) {
    // A target of 0 marks an unused goal slot, so this leaves exactly one goal.
    GoalManager::TargetNumber = {1, 0, 0, 0, 0};
    ToyGoalListUi::UpdateDisplayWithGoalManager();
    // The last remaining goal cannot be removed.
    list->goalPanels[0]->OnRemoveButton();
    EXPECT_EQ(GoalManager::TargetNumber[0], 1);
    // From one goal, four adds fill the five slots and the fifth finds none free.
    for (int i = 0; i < 5; ++i) ToyGoalListUi::OnAddGoalButtonClicked();
    EXPECT_EQ(GoalManager::GetGoalCount(), 5);
    for (auto& p : list->goalPanels) EXPECT_TRUE(p->gameObject()->activeSelf());
    // A sixth add changes no goal but still records a step and clears the pass.
    LevelManager::SetAutomatonPass();
    const std::size_t steps = History::_steps.size();
    ToyGoalListUi::OnAddGoalButtonClicked();
    EXPECT_EQ(History::_steps.size(), steps + 1);
    EXPECT_FALSE(LevelManager::GetAutomatonPass());
    list->goalPanels[2]->OnRemoveButton();
    // Slots keep their places: the removed panel itself goes dark, and the goals after it do not
    // move up.
    EXPECT_FALSE(list->goalPanels[2]->gameObject()->activeSelf());
    // The board never grows past its first height.
    EXPECT_LE(list->boardTm->sizeDelta.y, list->_maxBoardHeight);
}

TEST_F(ToyMakerTest, GoalPanelsSizeByTheirPreviewsHeight) {
    ToyGoalPanel* panel = list->goalPanels[1].Get();
    struct Case {
        std::vector<const char*> codes;
        float height;
    };
    // Preview heights: 58 (sized as 150), 114+114+58 = 286, 114+114+115 = 343.
    const std::vector<Case> cases = {{{"pyramid_100"}, 64.f + 0.7f * 150.f},
                                     {{"prism_t_100", "prism_t_100", "pyramid_100"}, 64.f + 0.7f * 286.f},
                                     {{"prism_t_100", "prism_t_100", "pyramid_t_100"}, 0.25f * 343.f + 64.f}};
    for (const Case& c : cases) {
        ToyCodeStack s;
        for (const char* id : c.codes) s.Add(ToyCode::FromPoolId(id, 0));
        panel->SetGoal(s, 3, false);
        // The three heights come to 169, 264.2 and 149.75. The tallest preview is scaled by 0.25
        // instead of 0.7, so its panel ends up the lowest.
        EXPECT_FLOAT_EQ(panel->height, c.height) << c.codes.size();
    }
    panel->SetRunningModeOn();
    // While running, the label shows what is still to be made: 3 - 1 = 2.
    panel->SetCurrentNumber(1);
    EXPECT_EQ(panel->goalNumber->text, "x2");
    // Five made against a target of 3 shows 0, never a negative number.
    panel->SetCurrentNumber(5);
    EXPECT_EQ(panel->goalNumber->text, "x0");
    // Leaving running mode brings back the full target of 3, whatever was counted.
    panel->SetRunningModeOff();
    EXPECT_EQ(panel->goalNumber->text, "x3");
}

}  // namespace
}  // namespace TamselPuzzle
