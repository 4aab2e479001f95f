// Whole runs through the run graph: a small level solved from "ui play" to the goal, and every kind of
// accident ending the run.
#include <gtest/gtest.h>

#include <string>

#include "RunMapBuilder.h"
#include "world/objects/LandBlock.h"
#include "world/objects/ToyCodeStack.h"
#include "world/views/ToyPart.h"

using namespace TamselPuzzle;

namespace {

ToyCode CutScaledPrism() {
    ToyCode c(ToySourceType::Prism);
    c.SetCut(true);
    c.SetFullScale(true);
    return c;
}

}  // namespace

// Train 1 (in front) fetches a prism, has it cut and enlarged, leaves it in the warehouse and drives on to
// gate G1, where it waits for train 2 waiting at gate G2 of the same group. Both gates open; train 2 loads
// a prism of its own (cut and enlarged too), takes the stored one into its second cabin, a pyramid into
// its third, and the assembly building stacks the three into the goal toy.
//
//   x:  0 1 2 3  4  5 6  7 8 9 10 11 12       17
//       o o o >  G2 o >  A C S W  B  Y  ....  G1 .......
//   A producer of prisms, C cut shop, S scale shop, W warehouse, B producer of pyramids, Y assembly.
TEST_F(RunTest, SmallLevelSolvedThroughTheGraph) {
    Row(0, "ooo>=o>" + std::string(43, '='));
    Gate({4, 0}, 2);
    Gate({17, 0}, 2);
    Build({7, 0}, StationType::ProduceA);
    Build({8, 0}, StationType::Cut);
    Build({9, 0}, StationType::Scale);
    land->BuildWarehouse(land->GetBlock({10, 0}), 3, false);
    Build({11, 0}, StationType::ProduceB);
    Station* assembly = Build({12, 0}, StationType::Assembly);
    ViewModels::AttachBuildingViews(land->GetBlock({10, 0})->Station->GetStationObject(), "Warehouse");
    ViewModels::AttachBuildingViews(assembly->GetStationObject(), "assembly");

    ToyCodeStack toy;
    toy.Add(CutScaledPrism());
    toy.Add(CutScaledPrism());
    toy.Add(ToyCode(ToySourceType::Pyramid));
    const ToyCodeStack goals[] = {toy};
    const int targets[] = {1};
    automaton->GoalList.Fill(goals, targets);

    AutomatonSystem::OnUiPlay();
    EXPECT_EQ(GraphState(), "FirstHalf");
    for (int i = 0; i < 2000 && GraphState() != "Goal" && GraphState() != "Stopped"; ++i) Frames(1);

    EXPECT_EQ(GraphState(), "Goal");
    EXPECT_TRUE(AutomatonSystem::IsPaused());
    EXPECT_FALSE(AutomatonSystem::JustCrashed());
    EXPECT_TRUE(AutomatonSystem::_goalFinishTriggered);
    EXPECT_EQ(automaton->GoalList.GetFinishNumber(0), 1);
    EXPECT_EQ(goalUi->currentNumber[0], 1);
    EXPECT_EQ(scene->goalFinishedCount, 1);
    EXPECT_EQ(popup->popCount, 0);
    // Train 2's cabins unloaded at the assembly building; its head stands three blocks on.
    EXPECT_EQ(HeadCell(0), (Cell{15, 0}));
    for (int c = 1; c <= 3; ++c) EXPECT_FALSE(TrainAt(0)->Parts[c]->HasToy()) << c;

    fsm->SendEvent(AutomatonSystem::FsmOnFinishUIModify);
    EXPECT_EQ(GraphState(), "Stopped");
    EXPECT_TRUE(AutomatonSystem::IsStopped());
    EXPECT_FALSE(AutomatonSystem::_goalFinishTriggered);
}

// ---- every kind of accident, through the graph

class RunAccidentTest : public RunTest {
  public:
    using RunTest::Block;
    using RunTest::ClockTower;
    using RunTest::Gate;
    using RunTest::land;
    using RunTest::Piece;
    using RunTest::Ring;
    using RunTest::Row;
};

struct AccidentCase {
    const char* name;
    void (*build)(RunAccidentTest&);
    ScenePopupPanel::Label label;
    int pops;
    // Where a pop-up shows: halfway between these two blocks (the same block twice for one block).
    HexMapTools::HexCoordinates popFrom, popTo;
    const char* logLine;
};

class RunAccidents : public RunAccidentTest, public ::testing::WithParamInterface<AccidentCase> {};

TEST_P(RunAccidents, EndTheRunStoppedWithTheCrashedWorld) {
    const AccidentCase& c = GetParam();
    c.build(*this);
    AutomatonSystem::OnUiPlay();
    for (int i = 0; i < 600 && GraphState() != "Stopped"; ++i) Frames(1);
    EXPECT_EQ(GraphState(), "Stopped");
    EXPECT_TRUE(AutomatonSystem::IsStopped());
    EXPECT_TRUE(AutomatonSystem::JustCrashed());
    EXPECT_EQ(audio->_currentBgm, "bgm_edit");
    EXPECT_EQ(popup->popCount, c.pops);
    if (c.pops > 0) {
        EXPECT_EQ(popup->label, c.label);
        const glm::vec3 at = (BlockPos(c.popFrom) + BlockPos(c.popTo)) * 0.5f;
        EXPECT_NEAR(popup->position.x, at.x, 1e-5f);
        EXPECT_NEAR(popup->position.y, at.y, 1e-5f);
        EXPECT_NEAR(popup->position.z, at.z, 1e-5f);
    }
    if (c.logLine) {
        EXPECT_TRUE(log.Contains(c.logLine));
    }
    // The next "ui stop" puts the world back.
    AutomatonSystem::OnUiStop();
    EXPECT_FALSE(AutomatonSystem::JustCrashed());
    EXPECT_FALSE(popup->visible);
}

using L = ScenePopupPanel::Label;

const AccidentCase kAccidents[] = {
    {"EndOfTrackPopsAtTheLaterTrain",
     [](RunAccidentTest& t) {
         t.Row(0, "=>=");
         t.Row(2, "=<=");
     },
     L::EndOfTrack,
     2,
     {0, 2},
     {0, 2},
     nullptr},
    {"HeightStopsWithoutPopup",
     [](RunAccidentTest& t) {
         t.Row(0, "=>==");
         t.land->GetBlock({2, 0})->SetLevelAndHeight(2);
     },
     L::None,
     0,
     {},
     {},
     "different level"},
    {"ConnectionStopsWithoutPopup",
     [](RunAccidentTest& t) {
         t.Row(0, "=>..");
         t.Piece({2, 0}, TrackType::Straight, 0);  // runs NE-SW
     },
     L::None,
     0,
     {},
     {},
     "is not connected to port"},
    {"HeadOn", [](RunAccidentTest& t) { t.Row(0, "=o><o="); }, L::Crash, 1, {3, 0}, {2, 0}, nullptr},
    {"SameTarget", [](RunAccidentTest& t) { t.Row(0, "=>=<="); }, L::Crash, 1, {2, 0}, {2, 0}, nullptr},
    // The head's next piece is its own tail's.
    {"OwnTail",
     [](RunAccidentTest& t) {
         t.Ring({0, 0}, 6);
     },
     L::Crash,
     1,
     {0, 1},
     {0, 1},
     nullptr},
    {"TriggerTurnsABlockUnderATrain",
     [](RunAccidentTest& t) {
         t.Row(0, "o>===");
         t.Row(2, ">=");
         t.land->AddTrigger(t.land->GetBlock({2, 0}), 1, false, true);
         t.Gate({1, 2}, 0);
         t.land->SetBlockRotatable(t.land->GetBlock({0, 2}), 1, false);
     },
     L::TriggerAccident,
     1,
     {0, 2},
     {0, 2},
     nullptr},
    {"ClockTowerClosesOverACar",
     [](RunAccidentTest& t) {
         t.Row(0, "=>=======");
         t.ClockTower({2, 0}, 1, true);
     },
     L::None,
     0,
     {},
     {},
     "Crashed On ClockTower"},
};

INSTANTIATE_TEST_SUITE_P(AllKinds, RunAccidents, ::testing::ValuesIn(kAccidents),
                         [](const auto& info) { return std::string(info.param.name); });
