// The editor's context pop-up and toy maker in the real window: the game scene built by its own builder,
// every click and drag an SDL event pushed into SDL's queue. Skipped when there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "EditorWindow.h"
#include "editor/ContextPopup.h"
#include "editor/EditorCore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "ui/ToyBlockImage.h"
#include "ui/ToyGoalListUi.h"
#include "ui/ToyGoalPanel.h"
#include "ui/ToyMakerManager.h"
#include "world/Land.h"
#include "world/automaton/GoalManager.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"

using namespace TamselPuzzle;

namespace {

// Each test gets its own scratch folder, engine and opened editor, so nothing built in one is
// there for the next. Bodies use Land::Inst and the panels' static instances, which is sound only
// once Open has returned true.
class EditorPanelsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping returns before the members are made; TearDown still runs and then resets null
        // pointers, which does nothing.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        data = std::make_unique<ScratchDataDir>("tp_editor_panels_window");
        eng = std::make_unique<engine::Engine>(EditorWindowConfig("editor panels"));
        EditorCore::TestMode = false;
        // EditorWindow is an aggregate holding a reference to the engine, so it is built with
        // braces and moved in.
        w = std::make_unique<EditorWindow>(EditorWindow{*eng});
        ASSERT_TRUE(w->Open());
    }
    void TearDown() override {
        // The window goes before the engine it refers to, and the scratch folder outlives both.
        w.reset();
        eng.reset();
        data.reset();
    }
    void Frames(int n) { w->Frames(n); }
    void Click(const char* name) { w->ClickUi(name); }

    std::unique_ptr<ScratchDataDir> data;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<EditorWindow> w;
};

TEST_F(EditorPanelsWindow, ContextPopupButtonsReachTheirCommands) {
    Land& land = *Land::Inst;
    LandBlock* block = land.GetBlock({0, 0});
    ASSERT_NE(block, nullptr);
    // The block is prepared through Land, not by mouse; GetContextType must then report Gate, or
    // the wrong view would be opened below.
    land.OverwriteTrack(block, TrackType::Straight, false, false);
    land.BuildGate(block, 0, false);
    const ContextType type = ContextPopup::GetContextType(block->gameObject());
    ASSERT_EQ(type, ContextType::Gate);
    EditorCore::SetContextMode(type);
    ContextPopup::SetContextBlockObject(block->gameObject(), type);
    ContextPopup::ShowContextUIByType(type);
    Frames(2);
    ASSERT_TRUE(engine::Views::IsVisible("Custom", ContextPopup::GateView));

    // The stored number is one below the button's: Num 4 gives 3.
    Click("Num 4");
    EXPECT_EQ(block->Station->NumberPara1, 3);
    // Closing first and opening second shows a real change to open, whatever state the gate
    // started in.
    Click("Set Close");
    EXPECT_FALSE(block->Station->OpenState);
    Click("Set Open");
    EXPECT_TRUE(block->Station->OpenState);
    Click("Close Context");
    EXPECT_FALSE(engine::Views::IsVisible("Custom", ContextPopup::GateView));
}

TEST_F(EditorPanelsWindow, AGoalIsBuiltInTheToyMakerByDragAndClick) {
    ToyGoalListUi* list = ToyGoalListUi::_inst;
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->goalPanels[0]->gameObject()->activeInHierarchy());
    w->Click(EditorWindow::UiCentre(list->goalPanels[0]->gameObject()));
    ASSERT_TRUE(engine::Views::IsVisible("General", ToyMakerManager::kViewName));

    // Drag a prism from the catalog onto the stack.
    ToyMakerManager* maker = ToyMakerManager::_inst;
    // One drag leaves a count of 2, so the stack already held a code when the maker opened.
    w->Drag(EditorWindow::UiCentre(maker->_toyImageDict.at("prism_100")->gameObject()),
            EditorWindow::UiCentre(maker->dropArea->gameObject()));
    EXPECT_EQ(ToyMakerManager::CodeStack.Count(), 2);

    // Two clicks reaching 3 mean that the number started at 1.
    Click("Plus");
    Click("Plus");
    EXPECT_EQ(ToyMakerManager::CurrentNumber, 3);
    Click("Confirm");
    EXPECT_FALSE(engine::Views::IsVisible("General", ToyMakerManager::kViewName));
    // Confirm has to carry both the stack and the number from the maker to goal 0.
    EXPECT_EQ(GoalManager::GetStack(0).Count(), 2);
    EXPECT_EQ(GoalManager::TargetNumber[0], 3);
}

}  // namespace
