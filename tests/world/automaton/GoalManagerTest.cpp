// The goal slots: reset, normalisation, toy maker edits, stored goals and their hand-over to the run.
#include "world/automaton/GoalManager.h"

#include <vector>

#include "EngineFixture.h"
#include "ui/ToyGoalListUi.h"
#include "ui/ToyMakerManager.h"
#include "world/automaton/AutomatonSystem.h"

using namespace TamselPuzzle;

namespace {

// The shape of the stored goal records, as the map reader hands them over.
struct StoredCode {
    // LoadGoalData accepts this file-local type, so it must work on any record with matching
    // members; renaming one here breaks that match.
    int SourceType = 0;
    bool Cut = false;
    int HeightScaled = 0;
    bool Polished = false;
    // Subtract2 stands before Subtract1, and the test data is filled by position: swapping these
    // two lines would still compile but exchange their values.
    int Subtract2 = 0;
    int Subtract1 = 0;
    bool FullScaled = false;
    int Color = 0;
};
struct StoredStack {
    std::vector<StoredCode> StackList;
    int Number = 0;
};

// Builds the expected content of a free slot afresh: a single pyramid, added by source type alone.
bool IsDefaultStack(const ToyCodeStack& s) {
    ToyCodeStack d;
    d.Add(ToySourceType::Pyramid);
    return s.Equal(d);
}

// Adds the codes in the order of the ids and gives them all the same colour.
ToyCodeStack StackOf(std::vector<const char*> ids, int color = 0) {
    ToyCodeStack s;
    for (const char* id : ids) s.Add(ToyCode::FromPoolId(id, color));
    return s;
}

}  // namespace

// Puts the automaton and the goal component on one scene object. The tests change the static
// slots, mostly through Edit, and then read the automaton's GoalList to see what was handed over
// to the run.
class GoalManagerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The toy maker's fields are static and outlive a test, so they are put back here. The
        // slots need no such line, since creating a GoalManager resets them.
        ToyMakerManager::CurrentEditId = 0;
        ToyMakerManager::CodeStack.Clear();
        ToyMakerManager::CurrentNumber = 1;
        scene = engine::GameObject::Create("Game");
        automaton = scene->AddComponent<AutomatonSystem>();
        goals = scene->AddComponent<GoalManager>();
        Frames(1);  // Start hands the slots over
    }
    void TearDown() override {
        engine::GameObject::Destroy(scene);
        // This frame lets the destruction take effect before the base fixture is torn down; the
        // test without an automaton relies on AutomatonSystem::Inst being null.
        Frames(1);
        EngineTest::TearDown();
    }
    // EditFromToyMaker takes no arguments and reads these three static fields, so they must be set
    // before the call. The stack is taken by value, which makes the move harmless to the caller.
    void Edit(int slot, ToyCodeStack stack, int number) {
        ToyMakerManager::CurrentEditId = slot;
        ToyMakerManager::CodeStack = std::move(stack);
        ToyMakerManager::CurrentNumber = number;
        GoalManager::EditFromToyMaker();
    }

    engine::GameObject* scene = nullptr;
    AutomatonSystem* automaton = nullptr;
    GoalManager* goals = nullptr;
};

TEST_F(GoalManagerTest, AFreshMapHasOnePlainPyramidGoal) {
    EXPECT_EQ(GoalManager::Inst, goals);
    // Gives the reset something to clear: without this edit the slots would already be in the
    // expected state.
    Edit(3, StackOf({"prism_100", "pyramid_100"}), 4);
    GoalManager::ResetGoal();

    EXPECT_EQ(GoalManager::GetGoalCount(), 1);
    EXPECT_EQ(GoalManager::TargetNumber, (std::array<int, 5>{1, 0, 0, 0, 0}));
    const ToyStackList& list = automaton->GoalList;
    // The list carries all five slots, free ones with number 0. A wrong count stops the test
    // before the loop indexes into it.
    ASSERT_EQ(list.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(IsDefaultStack(GoalManager::GetStack(i))) << i;
        EXPECT_TRUE(IsDefaultStack(list.GetGoalStack(i))) << i;
        EXPECT_EQ(list.GetGoalNumber(i), i == 0 ? 1 : 0) << i;
    }
}

TEST_F(GoalManagerTest, ToyMakerEditsReachTheRunAsCopies) {
    Edit(2, StackOf({"prism_s_101", "pyramid_200"}, 1), 3);
    ToyMakerManager::CodeStack.GetCode(0).Color = 3;  // the maker's stack stays its own

    // Two goals: slot 0 keeps its default target of 1, and slot 2 now has 3.
    EXPECT_EQ(GoalManager::GetGoalCount(), 2);
    EXPECT_TRUE(GoalManager::GetStack(2).Equal(StackOf({"prism_s_101", "pyramid_200"}, 1)));
    const ToyStackList& list = automaton->GoalList;
    EXPECT_TRUE(list.GetGoalStack(2).Equal(StackOf({"prism_s_101", "pyramid_200"}, 1)));
    EXPECT_EQ(list.GetGoalNumber(2), 3);

    // The run's list is a copy too: later slot changes wait for the next hand-over.
    GoalManager::GetStack(2).GetCode(1).Color = 2;
    EXPECT_EQ(list.GetGoalStack(2).GetCode(1).Color, 1);
}

TEST_F(GoalManagerTest, FreeingASlotRestoresTheDefaultStack) {
    Edit(1, StackOf({"prism_100", "pyramid_100"}), 2);
    // Writing the target alone leaves the old stack in place; UpdateAllGoal is what normalises the
    // slot and hands it over.
    GoalManager::TargetNumber[1] = 0;
    GoalManager::UpdateAllGoal();
    EXPECT_TRUE(IsDefaultStack(GoalManager::GetStack(1)));
    EXPECT_TRUE(IsDefaultStack(automaton->GoalList.GetGoalStack(1)));
    EXPECT_EQ(GoalManager::GetGoalCount(), 1);
}

TEST_F(GoalManagerTest, SlotIndicesOutsideTheFiveThrow) {
    for (int slot : {-1, 5}) {
        EXPECT_THROW(GoalManager::GetStack(slot), std::out_of_range) << slot;
        ToyMakerManager::CurrentEditId = slot;
        ToyMakerManager::CodeStack = StackOf({"prism_100"});
        // A 9 in the targets below would reveal a write made before the index was rejected.
        ToyMakerManager::CurrentNumber = 9;
        EXPECT_THROW(GoalManager::EditFromToyMaker(), std::out_of_range) << slot;
    }
    EXPECT_EQ(GoalManager::TargetNumber, (std::array<int, 5>{1, 0, 0, 0, 0}));
}

TEST_F(GoalManagerTest, StoredGoalsFillTheSlotsInOrder) {
    // Fills a slot past the end of the two stored goals, to show that loading leaves it alone.
    Edit(3, StackOf({"prism_t_100", "pyramid_100"}), 5);
    const std::vector<StoredStack> stored = {
        {{{0, true, 2, true, 1, 2, true, 3}, {7, false, 0, false, 0, 0, false, 0}}, 2},
        {{{1, false, 1, false, 0, 0, false, 1}}, 0},
    };
    GoalManager::LoadGoalData(stored);

    // 2 and 0 come from the stored records, 5 from the earlier edit; slots 2 and 4 were free
    // already.
    EXPECT_EQ(GoalManager::TargetNumber, (std::array<int, 5>{2, 0, 0, 5, 0}));
    const ToyCodeStack& first = GoalManager::GetStack(0);
    ASSERT_EQ(first.Count(), 2);
    const ToyCode& a = first.GetCode(0);
    EXPECT_TRUE(a.IsPrism());
    // The middle digit 1 is Subtract2; the outer ones are both 2, as are HeightScaled and
    // Subtract1, so this id cannot tell those two apart.
    EXPECT_EQ(a.GetPoolId(), "prism_ht_212");
    EXPECT_TRUE(a.FullScaled);
    EXPECT_EQ(a.Color, 3);
    EXPECT_TRUE(first.GetCode(1).IsPyramid());  // any stored type but 0 is a pyramid
    // A stored goal with target 0 is a free slot, normalised like any other.
    EXPECT_TRUE(IsDefaultStack(GoalManager::GetStack(1)));
    // Slots beyond the stored list keep what they held.
    EXPECT_TRUE(GoalManager::GetStack(3).Equal(StackOf({"prism_t_100", "pyramid_100"})));
    EXPECT_TRUE(automaton->GoalList.GetGoalStack(0).Equal(first));
    EXPECT_EQ(automaton->GoalList.GetGoalNumber(3), 5);
}

TEST_F(GoalManagerTest, StoredGoalsBeyondFiveAreIgnored) {
    std::vector<StoredStack> stored(7, StoredStack{{{1}}, 1});
    // Index 5 is the first record past the limit, and its 9 must not turn up in any slot.
    stored[5].Number = 9;
    GoalManager::LoadGoalData(stored);
    EXPECT_EQ(GoalManager::TargetNumber, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(automaton->GoalList.Count(), 5);
    EXPECT_TRUE(log.Contains("only the first 5"));
}

TEST_F(GoalManagerTest, RunIsFinishedWhenEveryGoalIsMet) {
    Edit(1, StackOf({"prism_100", "pyramid_100"}), 2);
    // A reference to the automaton's own member, so it also shows the fresh content after the
    // later hand-over.
    ToyStackList& list = automaton->GoalList;
    EXPECT_FALSE(list.Finished());
    list.AddFinish(0);
    list.AddFinish(1);
    // Slot 0 has 1 of 1 but slot 1 only 1 of 2. Free slots have target 0 and do not hold up the
    // finish.
    EXPECT_FALSE(list.Finished());
    list.AddFinish(1);
    EXPECT_TRUE(list.Finished());
    // Any slot change hands over a fresh list with nothing finished.
    GoalManager::UpdateAllGoal();
    EXPECT_EQ(list.GetFinishNumber(1), 0);
    EXPECT_FALSE(list.Finished());
}

TEST_F(GoalManagerTest, TheGoalListViewShowsTheSlots) {
    auto* view = scene->AddComponent<ToyGoalListUi>();
    Edit(4, StackOf({"pyramid_100"}), 6);
    ToyGoalListUi::UpdateDisplayWithGoalManager();
    // Panels follow the targets: slot 0 has its default 1, slot 4 the edited 6, and the rest are
    // free.
    EXPECT_EQ(view->shownPanel, (std::array<bool, 5>{true, false, false, false, true}));
    EXPECT_EQ(view->shownTarget[4], 6);
    ToyGoalListUi::SetCurrentNumber(4, 2);
    EXPECT_EQ(view->currentNumber[4], 2);
    EXPECT_THROW(ToyGoalListUi::SetCurrentNumber(5, 1), std::out_of_range);
    ToyGoalListUi::ResetGoalNumber();
    EXPECT_EQ(view->currentNumber[4], 0);
}

TEST_F(GoalManagerTest, TheComponentClearsItsInstanceAndTheSlotsOutliveIt) {
    Edit(1, StackOf({"prism_100", "pyramid_100"}), 2);
    // Destroys only the component; the scene and its automaton stay, so a second GoalManager can
    // be added below.
    engine::GameObject::Destroy(goals);
    Frames(1);
    EXPECT_EQ(GoalManager::Inst, nullptr);
    EXPECT_EQ(GoalManager::GetGoalCount(), 2);

    // A new goal component resets the slots at creation and again at its start.
    auto* next = scene->AddComponent<GoalManager>();
    EXPECT_EQ(GoalManager::Inst, next);
    EXPECT_EQ(GoalManager::GetGoalCount(), 1);
    Frames(1);
    // The run still held 2 for this slot from the edit, so 0 shows that the new component's reset
    // reached it.
    EXPECT_EQ(automaton->GoalList.GetGoalNumber(1), 0);
}

// Uses a plain TEST, so no scene is created and UpdateAllGoal has no run to hand the slots to.
TEST(GoalManagerWithoutRunTest, SlotsChangeWithoutAnAutomaton) {
    ASSERT_EQ(AutomatonSystem::Inst, nullptr);
    GoalManager::TargetNumber[2] = 4;
    GoalManager::UpdateAllGoal();
    // The 2 assumes that slot 0 starts with a target and that slots 1, 3 and 4 are free.
    EXPECT_EQ(GoalManager::GetGoalCount(), 2);
    // Also clears slot 2 again, since the static targets outlive this test.
    GoalManager::ResetGoal();
    EXPECT_EQ(GoalManager::GetGoalCount(), 1);
}
