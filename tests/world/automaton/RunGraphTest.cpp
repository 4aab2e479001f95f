// Graph assets against the registered commands, and the run graph's routes.
#include <gtest/gtest.h>

#include <filesystem>

#include "RunMapBuilder.h"
#include "engine/data/Paths.h"
#include "input/CameraControler.h"
#include "input/MouseCameraController.h"
#include "input/MouseUX.h"
#include "levels/NCM.h"
#include "ui/StoryBookManager.h"
#include "ui/story/CreditManager.h"
#include "world/views/Human.h"
#include "world/views/PortalObject.h"

using namespace TamselPuzzle;

TEST(GraphAssets, EveryGraphValidatesAgainstTheRegisteredCommands) {
    AutomatonSystem::RegisterCommands();
    PortalObject::RegisterCommands();
    Human::RegisterCommands();
    NCM::RegisterCommands();
    StoryBookManager::RegisterCommands();
    CreditManager::RegisterCommands();
    CameraControler::RegisterCommands();
    MouseCameraController::RegisterCommands();
    MouseUX::RegisterCommands();
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::AssetsDir() / "graphs")) {
        if (entry.path().extension() != ".json") continue;
        auto loaded = engine::FsmGraph::LoadFile(entry.path());
        EXPECT_TRUE(loaded) << entry.path() << ": " << loaded.error;
        if (loaded) {
            EXPECT_EQ(loaded.graph->CheckCommands(), "") << entry.path();
        }
        ++count;
    }
    EXPECT_GE(count, 1);
}

// "ui play" on a dead end: the run starts, the train stops at the end of the line, the graph reports the
// accident and waits stopped with the crashed world; "ui stop" puts the world back.
TEST_F(RunTest, GraphEndsAtAnAccidentAndResetsOnStop) {
    Row(0, "=>==");
    AutomatonSystem::OnUiPlay();
    EXPECT_EQ(GraphState(), "FirstHalf");
    EXPECT_TRUE(AutomatonSystem::IsRunning());
    EXPECT_EQ(audio->_currentBgm, "bgm_run");
    Frames(200);
    EXPECT_EQ(GraphState(), "Stopped");
    EXPECT_TRUE(AutomatonSystem::IsStopped());
    EXPECT_TRUE(AutomatonSystem::JustCrashed());
    EXPECT_EQ(HeadCell(0), (Cell{3, 0}));
    EXPECT_EQ(popup->label, Label::EndOfTrack);
    EXPECT_EQ(audio->_currentBgm, "bgm_edit");

    AutomatonSystem::OnUiStop();
    EXPECT_EQ(GraphState(), "Stopped");
    EXPECT_FALSE(AutomatonSystem::JustCrashed());
    EXPECT_FALSE(popup->visible);
    EXPECT_EQ(TrainAt(0)->_traveled, 0.f);
}

TEST_F(RunTest, GraphPausesAndResumesTheSameHalf) {
    Row(0, "=>=======");
    AutomatonSystem::OnUiPlay();
    Frames(2);
    const float phase = automaton->_tickProgress;
    AutomatonSystem::OnUiPause();
    EXPECT_EQ(GraphState(), "PausedFirst");
    EXPECT_TRUE(AutomatonSystem::IsPaused());
    EXPECT_EQ(panel->look, AutomatonPanel::Look::Paused);
    Frames(10);
    EXPECT_EQ(automaton->_tickProgress, phase);
    AutomatonSystem::OnUiPlay();
    EXPECT_EQ(GraphState(), "FirstHalf");
    EXPECT_TRUE(AutomatonSystem::IsRunning());
    EXPECT_EQ(panel->look, AutomatonPanel::Look::Running);
    AutomatonSystem::ForceStop();
    EXPECT_TRUE(AutomatonSystem::IsStopped());
    EXPECT_EQ(GraphState(), "Stopped");
}

TEST_F(RunTest, AppFocusResumesOnlyARunThatWasRunning) {
    Row(0, "=>=======");
    AutomatonSystem::OnUiPlay();
    Frames(2);
    automaton->OnAppUnFocus();
    automaton->OnAppUnFocus();  // a second call while away keeps the first answer
    EXPECT_TRUE(AutomatonSystem::IsPaused());
    automaton->OnAppFocus();
    EXPECT_TRUE(AutomatonSystem::IsRunning());
    EXPECT_TRUE(log.Contains("OnAppResume"));

    AutomatonSystem::OnUiPause();
    automaton->OnAppUnFocus();
    automaton->OnAppFocus();
    EXPECT_TRUE(AutomatonSystem::IsPaused());
}

// A closed clock tower that shuts over a standing car ends the run as an accident.
TEST_F(RunTest, GraphEndsTheRunWhenACarStandsOnAClosedClockTower) {
    Row(0, "=>=======");
    ClockTower({2, 0}, 1, true);  // changes every 2 turn ends
    AutomatonSystem::OnUiPlay();
    Frames(120);
    EXPECT_TRUE(log.Contains("Error crash static"));
    EXPECT_TRUE(AutomatonSystem::JustCrashed());
    EXPECT_EQ(GraphState(), "Stopped");
}

TEST_F(RunTest, ForceStopSendsNothingWhileStopped) {
    Row(0, "=>==");
    AutomatonSystem::ForceStop();
    EXPECT_EQ(uiManager->resetCount, 0);
}
