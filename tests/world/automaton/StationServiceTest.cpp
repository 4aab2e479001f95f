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

namespace {

ToyCode Code(ToySourceType type, int hole = 0, bool cut = false) {
    ToyCode c(type);
    c.SetSubtract1(hole);
    c.SetCut(cut);
    return c;
}

}  // namespace

class ServiceTest : public RunTest {
  protected:
    // Loads a new block into a cabin (after the run's reset, which empties the cabins).
    ToyPart* Load(int train, int cabin, const ToyCode& code) {
        engine::GameObject* toy = ToyPart::Create(code);
        TrainAt(train)->Parts.at(cabin)->AddToyBlock(toy);
        return toy->GetComponent<ToyPart>();
    }
    ToyPart* ToyAt(int train, int cabin) {
        engine::GameObject* toy = TrainAt(train)->Parts.at(cabin)->ToyObject;
        return toy ? toy->GetComponent<ToyPart>() : nullptr;
    }
    Station* Place(Cell c, StationType type, int direction) {
        land->AddStation(land->GetBlock(c), type, direction, false, false);
        return land->GetBlock(c)->Station.get();
    }
    Station* Warehouse(Cell c) {
        land->BuildWarehouse(land->GetBlock(c), 3, false);
        Station* s = land->GetBlock(c)->Station.get();
        ViewModels::AttachBuildingViews(s->GetStationObject(), "Warehouse");
        return s;
    }
};

// Each row: one cabin standing on a shop at the first turn start.
TEST_F(ServiceTest, ShopsChangeTheBlocksTheyAcceptAndLeaveTheOthers) {
    struct Case {
        const char* name;
        StationType shop;
        ToyCode in;
        bool serves;
        bool (*changed)(const ToyCode&);
    };
    const Case cases[] = {
        {"scale", StationType::Scale, Code(ToySourceType::Prism), true,
         [](const ToyCode& c) { return c.FullScaled; }},
        {"squash", StationType::Squash, Code(ToySourceType::Prism), true,
         [](const ToyCode& c) { return c.IsSquash(); }},
        {"squash, hole", StationType::Squash, Code(ToySourceType::Prism, 1), false, nullptr},
        {"pull", StationType::Pull, Code(ToySourceType::Prism), true,
         [](const ToyCode& c) { return c.IsStretch(); }},
        {"pull, hole", StationType::Pull, Code(ToySourceType::Prism, 1), false, nullptr},
        {"cut", StationType::Cut, Code(ToySourceType::Pyramid), true, [](const ToyCode& c) { return c.Cut; }},
        {"cut, already cut", StationType::Cut, Code(ToySourceType::Pyramid, 0, true), false, nullptr},
        {"polish", StationType::Polish, Code(ToySourceType::Prism), true,
         [](const ToyCode& c) { return c.Polished; }},
        {"polish, already polished", StationType::Polish, ToyCode::FromPoolId("prism_200", 0), false,
         nullptr},
    };
    const int n = static_cast<int>(std::size(cases));
    std::vector<Station*> shops;
    for (int i = 0; i < n; ++i) {
        Row(2 * i, "o>==");
        shops.push_back(Build({0, 2 * i}, cases[i].shop));
    }
    AutomatonSystem::NC_Go_Running();
    std::vector<std::string> before;
    for (int i = 0; i < n; ++i) before.push_back(Load(i, 1, cases[i].in)->Code.GetPoolId());
    EXPECT_EQ(Run0(), 3);
    Frames(30);  // changes show after their short hide
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(cases[i].name);
        ToyPart* toy = ToyAt(i, 1);
        ASSERT_NE(toy, nullptr);
        EXPECT_EQ(shops[i]->IsServingTrain(TrainAt(i)), cases[i].serves);
        if (cases[i].changed)
            EXPECT_TRUE(cases[i].changed(toy->Code)) << toy->Code.GetPoolId();
        else
            EXPECT_EQ(toy->Code.GetPoolId(), before[i]);
    }
    EXPECT_TRUE(log.Contains("NoSubtract1 0"));  // the hole rule names both hole flags
}

// A paint shop is armed by the head passing over it; only that train's cabins are painted, and a cabin
// standing on the shop at the run start is not (the cabin service comes before the arming).
TEST_F(ServiceTest, PaintShopPaintsTheCabinsOfTheTrainItArmed) {
    Row(0, "o>========");
    Row(2, "oo>=======");
    Station* standing = Build({0, 0}, StationType::Paint);
    Station* passed = Build({3, 2}, StationType::Paint);
    standing->SetPaintColor(2);
    passed->SetPaintColor(3);
    AutomatonSystem::NC_Go_Running();
    Load(0, 1, Code(ToySourceType::Prism));
    Load(1, 1, Code(ToySourceType::Prism));
    Load(1, 2, Code(ToySourceType::Pyramid));
    EXPECT_EQ(Run0(), 3);
    EXPECT_FALSE(standing->IsServingTrain(TrainAt(0)));
    EXPECT_EQ(Turns(6), std::vector<int>(6, 3));  // both cabins of train 1 cross (3, 2)
    Frames(30);
    EXPECT_EQ(ToyAt(0, 1)->Code.Color, 0);
    EXPECT_EQ(ToyAt(1, 1)->Code.Color, 3);
    EXPECT_EQ(ToyAt(1, 2)->Code.Color, 3);
}

// The subtract shop pairs a prism on its own block with a prism of another train on its far cell.
TEST_F(ServiceTest, SubtractShopCutsAHoleAcrossToItsFarCell) {
    for (int direction : {3, 0}) {
        SCOPED_TRACE(direction);
        land->Reset();
        Row(0, "..o>==");  // receiver: cabin at (2, 0)
        Row(2, ".o>===");  // cutter: cabin at (1, 2), the shop's block
        // Direction 3 looks at (1, 2) + (1, -2) = (2, 0); direction 0 at (0, 4), where nothing stands.
        Station* shop = Place({1, 2}, StationType::Subtract, direction);
        AutomatonSystem::NC_Go_Running();
        ToyPart* receiver = Load(0, 1, Code(ToySourceType::Prism));
        Load(1, 1, Code(ToySourceType::Prism));
        EXPECT_EQ(Run0(), 3);
        Frames(30);
        const bool paired = direction == 3;
        EXPECT_EQ(receiver->Code.Subtract1, paired ? 1 : 0);
        EXPECT_EQ(TrainAt(1)->Parts[1]->HasToy(), !paired);
        EXPECT_EQ(shop->IsServingTrain(TrainAt(0)), paired);
        AutomatonSystem::NC_Go_Stop();
    }
}

// A warehouse stores the first block that passes, hands nothing back to a later cabin of that train, and
// hands the block to the first empty cabin of the next train.
TEST_F(ServiceTest, WarehouseStoresOneBlockAndHandsItToTheNextTrain) {
    Row(0, "oo>=oo>=============");  // train 0 at the back, train 1 in front
    Station* store = Warehouse({8, 0});
    AutomatonSystem::NC_Go_Running();
    ToyPart* stored = Load(1, 1, Code(ToySourceType::Pyramid));
    EXPECT_EQ(Run0(), 3);
    // Three blocks (six turns) bring the front train's first cabin onto the warehouse.
    EXPECT_EQ(Turns(6), std::vector<int>(6, 3));
    EXPECT_FALSE(TrainAt(1)->Parts[1]->HasToy());
    EXPECT_TRUE(store->IsServingTrain(TrainAt(1)));
    EXPECT_EQ(Turns(2), std::vector<int>(2, 3));
    EXPECT_FALSE(TrainAt(1)->Parts[2]->HasToy());  // its empty rear cabin gets nothing back
    // The back train's first cabin, seven blocks away, takes the stored block; its second gets nothing.
    EXPECT_EQ(Turns(6), std::vector<int>(6, 3));
    EXPECT_TRUE(store->IsServingTrain(TrainAt(0)));
    EXPECT_EQ(ToyAt(0, 1), stored);
    EXPECT_EQ(Turns(2), std::vector<int>(2, 3));
    EXPECT_FALSE(TrainAt(0)->Parts[2]->HasToy());
}

TEST_F(ServiceTest, FinalTopThatMatchesNoGoalCountsNothing) {
    Row(0, "o>===");
    Station* assembly = Build({0, 0}, StationType::Assembly);
    ViewModels::AttachBuildingViews(assembly->GetStationObject(), "assembly");
    ToyCodeStack goal;
    goal.Add(ToyCode(ToySourceType::Prism));
    goal.Add(ToyCode(ToySourceType::Pyramid));
    const ToyCodeStack goals[] = {goal};
    const int targets[] = {1};
    automaton->GoalList.Fill(goals, targets);
    AutomatonSystem::NC_Go_Running();
    Load(0, 1, Code(ToySourceType::Pyramid));
    EXPECT_EQ(Run0(), 3);
    EXPECT_FALSE(TrainAt(0)->Parts[1]->HasToy());  // taken by the building
    EXPECT_EQ(automaton->GoalList.GetFinishNumber(0), 0);
    EXPECT_FALSE(AutomatonSystem::IsGoalFinished());
}

// A goal counted at a turn start is reported at that turn's end, or at once when a train stops at the same
// turn start.
TEST_F(ServiceTest, GoalCountedAtATurnStartIsReportedAtTheTurnEndOrWithAStop) {
    for (bool deadEnd : {false, true}) {
        SCOPED_TRACE(deadEnd);
        land->Reset();
        Row(0, deadEnd ? "o>" : "o>===");
        Station* assembly = Build({0, 0}, StationType::Assembly);
        ViewModels::AttachBuildingViews(assembly->GetStationObject(), "assembly");
        ToyCodeStack goal;
        goal.Add(ToyCode(ToySourceType::Pyramid));
        const ToyCodeStack goals[] = {goal};
        const int targets[] = {1};
        automaton->GoalList.Fill(goals, targets);
        AutomatonSystem::NC_Go_Running();
        Load(0, 1, Code(ToySourceType::Pyramid));
        if (deadEnd) {
            EXPECT_EQ(Run0(), 1);
        } else {
            EXPECT_EQ(Run0(), 3);
            EXPECT_TRUE(AutomatonSystem::IsGoalFinished());
            EXPECT_EQ(Turn(), 1);
        }
        EXPECT_EQ(popup->popCount, 0);  // no end-of-track pop-up once the goals are met
        AutomatonSystem::NC_Go_Stop();
    }
}
