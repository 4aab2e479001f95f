// Buildings serving the trains during a run, and a small level run from "ui play" to the goal.
#include "world/automaton/StationService.h"

#include <gtest/gtest.h>

#include "RunMapBuilder.h"
#include "world/automaton/GoalManager.h"
#include "world/objects/ToyCodeStack.h"
#include "world/views/ToyPart.h"

using namespace TamselPuzzle;

TEST_F(RunTest, ProducerLoadsOnlyTheFirstEmptyCabinOfAPass) {
    Row(0, "ooo>==");
    Build({1, 0}, StationType::ProduceA);
    AutomatonSystem::NC_Go_Running();
    // The cabin nearest the head already carries a block.
    TrainAt(0)->Parts[1]->AddToyBlock(ToyPart::Create(ToySourceType::Prism));
    EXPECT_EQ(Run0(), 3);
    EXPECT_TRUE(TrainAt(0)->Parts[1]->HasToy());
    EXPECT_TRUE(TrainAt(0)->Parts[2]->HasToy());  // cabin 2 stood on the producer
    EXPECT_FALSE(TrainAt(0)->Parts[3]->HasToy());
    EXPECT_EQ(Turns(2), (std::vector<int>{3, 3}));  // cabin 3 reaches the producer in the same pass
    EXPECT_FALSE(TrainAt(0)->Parts[3]->HasToy());
}

TEST_F(RunTest, ScaleShopEnlargesACarriedBlock) {
    Row(0, "o>==");
    Build({0, 0}, StationType::Scale);
    AutomatonSystem::NC_Go_Running();
    TrainAt(0)->Parts[1]->AddToyBlock(ToyPart::Create(ToySourceType::Prism));
    EXPECT_EQ(Run0(), 3);
    Frames(30);  // the change shows after its short animation
    ASSERT_TRUE(TrainAt(0)->Parts[1]->HasToy());
    EXPECT_TRUE(TrainAt(0)->Parts[1]->ToyObject->GetComponent<ToyPart>()->Code.FullScaled);
}

TEST_F(RunTest, GoalCountedAtTheAssemblyEndsTheRunThroughTheGraph) {
    // A pyramid producer loads the cabin, the assembly building takes the finished toy.
    Row(0, "o>====");
    Build({1, 0}, StationType::ProduceB);
    Station* assembly = Build({3, 0}, StationType::Assembly);
    ViewModels::AttachBuildingViews(assembly->GetStationObject(), "assembly");
    ToyCodeStack goal;
    goal.Add(ToyCode(ToySourceType::Pyramid));
    const ToyCodeStack goals[] = {goal};
    const int targets[] = {1};
    automaton->GoalList.Fill(goals, targets);
    AutomatonSystem::OnUiPlay();
    Frames(200);
    EXPECT_EQ(automaton->GoalList.GetFinishNumber(0), 1);
    EXPECT_EQ(GraphState(), "Goal");
    EXPECT_TRUE(AutomatonSystem::IsPaused());
    EXPECT_EQ(scene->goalFinishedCount, 1);
    EXPECT_EQ(goalUi->currentNumber[0], 1);
    fsm->SendEvent(AutomatonSystem::FsmOnFinishUIModify);
    EXPECT_EQ(GraphState(), "Stopped");
    EXPECT_FALSE(AutomatonSystem::_goalFinishTriggered);
    EXPECT_EQ(automaton->GoalList.GetFinishNumber(0), 0);
}
