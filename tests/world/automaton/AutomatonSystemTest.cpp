// The run loop driven poll by poll: timing, movement, stops, collisions, triggers, gates, clock towers,
// portals, and the faults the loop mends.
#include "world/automaton/AutomatonSystem.h"

#include <gtest/gtest.h>

#include "RunMapBuilder.h"
#include "world/automaton/StationService.h"
#include "world/objects/AttachObject.h"
#include "world/objects/LandBlock.h"

using namespace TamselPuzzle;

TEST_F(RunTest, PollTimingHalfTurnAtExactlyHalfAndTurnEndAboveOne) {
    Row(0, "=>=======");
    EXPECT_EQ(Start(), 3);
    const float dt = 1.f / 32.f;  // 0.125 of a turn a poll, exactly
    std::vector<int> first, second;
    for (int i = 0; i < 4; ++i) first.push_back(Poll1(dt));
    EXPECT_EQ(first, (std::vector<int>{0, 0, 0, 4}));  // the fourth poll reaches exactly 0.5
    for (int i = 0; i < 5; ++i) second.push_back(Poll2(dt));
    EXPECT_EQ(second, (std::vector<int>{0, 0, 0, 0, 3}));  // 1.0 is not yet the end
    EXPECT_EQ(automaton->_tickProgress, 0.f);

    // A long frame adds at most half a turn: three polls a turn.
    EXPECT_EQ(Poll1(1.f), 4);
    EXPECT_EQ(Poll2(1.f), 0);
    EXPECT_EQ(Poll2(1.f), 3);
    EXPECT_EQ(HeadCell(0), (Cell{2, 0}));
}

// The collision check runs at the poll that brings the phase to exactly 0.5, not one later.
TEST_F(RunTest, CollisionFoundAtThePollReachingExactlyHalf) {
    Row(0, "=>=<=");
    EXPECT_EQ(Start(), 3);
    const float dt = 1.f / 32.f;
    std::vector<int> codes;
    for (int i = 0; i < 4; ++i) codes.push_back(Poll1(dt));
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 0, 2}));
    EXPECT_EQ(automaton->_tickProgress, 0.5f);
}

TEST_F(RunTest, TrainMovesHalfABlockPerTurnAndCabinsFollow) {
    Row(0, "oo>======");
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turn(), 3);
    EXPECT_EQ(HeadCell(0), (Cell{2, 0}));  // at the border: current pieces stay
    EXPECT_FLOAT_EQ(TrainAt(0)->_traveled, 0.5f);
    EXPECT_EQ(Turn(), 3);
    EXPECT_EQ(HeadCell(0), (Cell{3, 0}));
    EXPECT_EQ(CarCell(0, 1), (Cell{2, 0}));
    EXPECT_EQ(CarCell(0, 2), (Cell{1, 0}));
}

TEST_F(RunTest, ClosedRingRunsOn) {
    Ring({0, 0}, 3);
    EXPECT_EQ(Start(), 3);
    const auto codes = Turns(40);
    EXPECT_EQ(codes, std::vector<int>(40, 3));
}

TEST_F(RunTest, EndOfTrackStopsWithOnePopupAtTheLaterTrain) {
    Row(0, "=>=");
    Row(2, "=<=");
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(5), (std::vector<int>{3, 2}));
    EXPECT_FALSE(TrainAt(0)->CanGoNextRoute);
    EXPECT_FALSE(TrainAt(1)->CanGoNextRoute);
    EXPECT_EQ(popup->label, Label::EndOfTrack);
    EXPECT_EQ(popup->position, BlockPos({0, 2}));  // the later train in the list
    EXPECT_EQ(popup->popCount, 2);
}

TEST_F(RunTest, HeightAndConnectionStopsShowNoPopup) {
    Row(0, "=>==");
    land->GetBlock({2, 0})->SetLevelAndHeight(2);
    Row(2, "=>..");
    Piece({2, 2}, TrackType::Straight, 0);  // runs NE-SW: not reachable from the west
    EXPECT_EQ(Start(), 2);
    EXPECT_TRUE(log.Contains("different level"));
    EXPECT_FALSE(TrainAt(0)->CanGoNextRoute);
    EXPECT_FALSE(TrainAt(1)->CanGoNextRoute);
    EXPECT_EQ(popup->popCount, 0);
}

TEST_F(RunTest, HeadOnCollision) {
    Row(0, "=><=");
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turn(), 2);
    EXPECT_EQ(popup->label, Label::Crash);
    EXPECT_EQ(popup->popCount, 1);
}

TEST_F(RunTest, SameTargetCrashShowsAtTheTargetBlock) {
    Row(0, "=>=<=");
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turn(), 2);
    EXPECT_EQ(popup->position, BlockPos({2, 0}));
    EXPECT_TRUE(audio->playedCues.back() == "火车事故");
}

TEST_F(RunTest, OwnTailCollides) {
    Ring({0, 0}, 6);  // the head's next piece is its own tail's
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turn(), 2);
    EXPECT_EQ(popup->label, Label::Crash);
}

TEST_F(RunTest, NoseToTailDoesNotCollide) {
    Row(0, "o>o>========");
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(10), std::vector<int>(10, 3));
}

TEST_F(RunTest, MovingHeadHitsAStandingCar) {
    Row(0, "=>==>==");
    Gate({6, 0}, 0);  // the front train moves one block, then stands before the gate
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(10), (std::vector<int>{3, 3, 3, 3, 3, 3, 2}));
    EXPECT_EQ(popup->label, Label::Crash);
    EXPECT_EQ(popup->position, BlockPos({5, 0}));
}

// Kept as designed: a train that has never moved has no target and the check does not see it.
TEST_F(RunTest, NeverMovedTrainIsNotSeenByTheCollisionCheck) {
    Row(0, "=>=>==");
    Gate({4, 0}, 0);  // the front train waits from the start and never gets a target
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(TrainAt(1)->Head()->TargetTrack, nullptr);
    EXPECT_EQ(Turns(4), std::vector<int>(4, 3));
    EXPECT_EQ(HeadCell(0), HeadCell(1));  // the other train ran onto its piece
}

// Kept as designed: every train adds half a block each turn, also while it waits.
TEST_F(RunTest, WaitingTrainStillAddsHalfABlockPerTurn) {
    Row(0, "=>==");
    Gate({2, 0}, 0);
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(3), (std::vector<int>{3, 3, 3}));
    EXPECT_FALSE(TrainAt(0)->CanGoNextRoute);
    EXPECT_FLOAT_EQ(TrainAt(0)->_traveled, 1.5f);
    EXPECT_EQ(HeadCell(0), (Cell{1, 0}));
}

TEST_F(RunTest, GatePairOpensTogetherAndClosesBehindEachTrain) {
    Row(0, "o>=====");
    Row(2, "o>=====");
    Station* g1 = Gate({2, 0}, 3);
    Station* g2 = Gate({2, 2}, 3);
    EXPECT_EQ(Start(), 3);
    EXPECT_TRUE(g1->CurrentOpenState);  // both trains were near at the first turn start
    EXPECT_TRUE(g2->CurrentOpenState);
    EXPECT_EQ(Turns(6), std::vector<int>(6, 3));
    EXPECT_FALSE(g1->CurrentOpenState);
    EXPECT_FALSE(g2->CurrentOpenState);
    EXPECT_EQ(HeadCell(0), (Cell{4, 0}));
}

TEST_F(RunTest, SingleTrainWaitsAtAGateOfAPair) {
    Row(0, "o>=====");
    Row(2, "=======");
    Gate({2, 0}, 3);
    Gate({2, 2}, 3);
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(6), std::vector<int>(6, 3));
    EXPECT_EQ(HeadCell(0), (Cell{1, 0}));
}

TEST_F(RunTest, GateDesignedOpenLetsOneTrainThroughAndCloses) {
    Row(0, ">=====");
    Station* g = Gate({1, 0}, 0, true);
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(4), std::vector<int>(4, 3));
    EXPECT_FALSE(g->CurrentOpenState);
    EXPECT_EQ(HeadCell(0), (Cell{2, 0}));
}

TEST_F(RunTest, ClockTowerChangesEveryTwicePeriodTurnEnds) {
    Row(0, "===");
    Station* tower = ClockTower({1, 0}, 5, false);
    AutomatonSystem::NC_Go_Running();
    for (int i = 0; i < 9; ++i) StationService::CountClockTowers();
    EXPECT_FALSE(tower->CurrentOpenState);
    StationService::CountClockTowers();
    EXPECT_TRUE(tower->CurrentOpenState);
    EXPECT_EQ(tower->TickCounter, 0);
}

// Periods at either end of the int range: the doubled period does not overflow (the sanitizer build checks).
TEST_F(RunTest, ClockTowerPeriodAtTheIntRangeCountsWithoutOverflow) {
    Row(0, "====");
    Station* slow = ClockTower({1, 0}, INT32_MAX, false);
    Station* fast = ClockTower({2, 0}, INT32_MIN, false);
    AutomatonSystem::NC_Go_Running();
    for (int i = 0; i < 3; ++i) StationService::CountClockTowers();
    EXPECT_FALSE(slow->CurrentOpenState);
    EXPECT_EQ(slow->TickCounter, 3);
    EXPECT_TRUE(fast->CurrentOpenState);  // a negative period changes it at every turn end, as 0 does
}

TEST_F(RunTest, HeadWaitsAtAClosedClockTowerUntilItOpens) {
    Row(0, "=>=====");
    ClockTower({2, 0}, 2, false);  // opens after 4 turn ends
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(4), std::vector<int>(4, 3));
    EXPECT_EQ(HeadCell(0), (Cell{1, 0}));
    EXPECT_EQ(Turns(2), (std::vector<int>{3, 3}));
    EXPECT_EQ(HeadCell(0), (Cell{2, 0}));
}

TEST_F(RunTest, PortalCarriesTheTrainToItsPair) {
    Row(0, "=>==.");
    Row(3, ".====");
    Portal({2, 0}, 1);
    Portal({2, 3}, 1);
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(2), (std::vector<int>{3, 3}));
    EXPECT_EQ(HeadCell(0), (Cell{2, 3}));
    EXPECT_EQ(Turns(2), (std::vector<int>{3, 3}));
    EXPECT_EQ(HeadCell(0), (Cell{3, 3}));
}

TEST_F(RunTest, InvalidPortalIsCrossedAsTrack) {
    Row(0, "=>===");
    Row(3, ".====");
    Row(5, ".====");
    Portal({2, 0}, 1);
    Portal({2, 3}, 1);
    Portal({2, 5}, 1);  // three in one group
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(4), std::vector<int>(4, 3));
    EXPECT_EQ(HeadCell(0), (Cell{3, 0}));
}

TEST_F(RunTest, UnpairedPortalIsCrossedAsTrack) {
    Row(0, "=>===");
    Portal({2, 0}, 1);  // alone in its group
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(4), std::vector<int>(4, 3));
    EXPECT_EQ(HeadCell(0), (Cell{3, 0}));
    EXPECT_TRUE(log.Contains("is invalid or unpaired"));
}

TEST_F(RunTest, TriggerTurnsABlockUnderATrainIntoAnAccident) {
    Row(0, "o>===");
    Row(2, ">=");
    land->AddTrigger(land->GetBlock({2, 0}), 1, false, true);
    Gate({1, 2}, 0);                                            // the second train waits on...
    land->SetBlockRotatable(land->GetBlock({0, 2}), 1, false);  // ...a turn block of the trigger's group
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(4), (std::vector<int>{3, 2}));
    EXPECT_EQ(popup->label, Label::TriggerAccident);
    EXPECT_EQ(popup->position, BlockPos({0, 2}));
}

// Two heads fire two triggers of one group in opposite senses in the same turn end: no net turn.
TEST_F(RunTest, OppositeTriggersCancel) {
    Row(0, ">===");
    Row(2, ">===");
    Row(4, ">=");
    land->AddTrigger(land->GetBlock({1, 0}), 2, false, true);
    land->AddTrigger(land->GetBlock({1, 2}), 2, false, false);
    Gate({1, 4}, 0);
    land->SetBlockRotatable(land->GetBlock({0, 4}), 1, false);
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(3), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(popup->popCount, 0);
    EXPECT_EQ(land->GetBlock({0, 4})->Direction % 6, 0);
}

// Kept as designed: a sum of 6 is an accident although the block ends where it started.
TEST_F(RunTest, TriggerSumOfSixIsAnAccident) {
    Row(0, ">===");
    Row(2, ">===");
    Row(4, ">=");
    land->AddTrigger(land->GetBlock({1, 0}), 3, false, true);
    land->AddTrigger(land->GetBlock({1, 2}), 3, false, true);
    Gate({1, 4}, 0);
    land->SetBlockRotatable(land->GetBlock({0, 4}), 1, false);
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(Turns(3), (std::vector<int>{3, 2}));
    EXPECT_EQ(popup->label, Label::TriggerAccident);
    EXPECT_EQ(land->GetBlock({0, 4})->Direction % 6, 0);
}

// Mended: a head without a piece stops its train with a log line instead of throwing out of the frame.
TEST_F(RunTest, HeadWithoutPieceStopsTheRun) {
    Row(0, "=>==");
    Row(2, "=>==");
    land->ForceRemoveTrackAndTrigger(land->GetBlock({1, 2}), false);
    AutomatonSystem::NC_Go_Running();
    EXPECT_EQ(Run0(), 2);
    ExpectErrorsAndClear(1);
    EXPECT_TRUE(TrainAt(0)->CanGoNextRoute);  // the other trains are still decided
    EXPECT_FALSE(TrainAt(1)->CanGoNextRoute);
}

// Mended: the goal flag is static; a new automaton clears it as it clears the state.
TEST_F(RunTest, NewAutomatonClearsTheGoalFlag) {
    AutomatonSystem::_goalFinishTriggered = true;
    engine::GameObject::Destroy(automaton->gameObject());
    Frames(1);
    engine::GameObject* sys = engine::GameObject::Create("Automaton2");
    sys->AddComponent<AutomatonSystem>();
    EXPECT_FALSE(AutomatonSystem::_goalFinishTriggered);
}
