// The run's goal list: filling, finished counts and completion.
#include "world/objects/ToyStackList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace TamselPuzzle;

namespace {

// Exercises the goal list through its public calls: Fill stores stacks with their target counts,
// AddFinish raises one goal's finished count, and Finished compares the counts with the targets.
// Each test fills its own list, so no state passes between them. The helper gives a stack with a
// single unpolished pyramid, which leaves goals to be told apart by index alone.
ToyCodeStack OnePyramid() {
    ToyCodeStack s;
    s.Add(ToySourceType::Pyramid);
    return s;
}

}  // namespace

TEST(ToyStackListTest, FillCopiesTheGoalsWithNothingFinished) {
    std::vector<ToyCodeStack> stacks{OnePyramid(), OnePyramid()};
    // Two stacks make two goals, so the third target, 9, belongs to no goal and Count stays 2.
    std::vector<int> targets{2, 0, 9};  // longer target lists are allowed
    ToyStackList list;
    list.Fill(stacks, targets);
    list.AddFinish(0);
    list.Fill(stacks, targets);  // refilling forgets the finished counts
    // Polishing the source after Fill would show up in the goal if the list shared the stack
    // instead of holding a copy.
    stacks[0].GetCode(0).Polished = true;

    ASSERT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.GetGoalStack(0).GetCode(0).Polished);
    EXPECT_EQ(list.GetGoalNumber(0), 2);
    EXPECT_EQ(list.GetGoalNumber(1), 0);
    EXPECT_EQ(list.GetFinishNumber(0), 0);
    EXPECT_EQ(list.GetFinishNumber(1), 0);
}

TEST(ToyStackListTest, FillWithTooFewTargetsChangesNothing) {
    ToyStackList list;
    const std::vector<ToyCodeStack> one{OnePyramid()};
    list.Fill(one, std::vector<int>{3});
    const std::vector<ToyCodeStack> two{OnePyramid(), OnePyramid()};
    EXPECT_THROW(list.Fill(two, std::vector<int>{1}), std::invalid_argument);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetGoalNumber(0), 3);
}

TEST(ToyStackListTest, FinishedWhenEveryCountReachesItsTarget) {
    ToyStackList list;
    EXPECT_TRUE(list.IsEmptyList());
    EXPECT_TRUE(list.Finished());  // an empty list is finished; the automaton checks IsEmptyList itself

    const std::vector<ToyCodeStack> stacks(5, OnePyramid());
    list.Fill(stacks, std::vector<int>{0, 0, 0, 0, 0});
    EXPECT_FALSE(list.IsEmptyList());
    EXPECT_TRUE(list.Finished());

    list.Fill(stacks, std::vector<int>{2, 0, 1, 0, 0});
    EXPECT_FALSE(list.Finished());
    // Goal 0 stands at 1 of 2 and goal 2 at 1 of 1, so one short goal keeps the whole list
    // unfinished.
    list.AddFinish(0);
    list.AddFinish(2);
    EXPECT_FALSE(list.Finished());
    list.AddFinish(0);
    EXPECT_TRUE(list.Finished());
    list.AddFinish(0);  // counting past the target stays finished
    EXPECT_EQ(list.GetFinishNumber(0), 3);
    EXPECT_TRUE(list.Finished());

    // Reset zeroes the finished counts but keeps goals and targets, so goal 0 is back at 0 of 2.
    list.Reset();
    EXPECT_EQ(list.GetFinishNumber(0), 0);
    EXPECT_EQ(list.GetGoalNumber(0), 2);
    EXPECT_FALSE(list.Finished());
}

TEST(ToyStackListTest, GoalIndicesOutsideTheListThrow) {
    ToyStackList list;
    const std::vector<ToyCodeStack> stacks(5, OnePyramid());
    list.Fill(stacks, std::vector<int>{1, 1, 1, 1, 1});
    for (int i : {-1, 5}) {
        EXPECT_THROW(list.GetGoalStack(i), std::out_of_range) << i;
        EXPECT_THROW(list.GetGoalNumber(i), std::out_of_range) << i;
        EXPECT_THROW(list.GetFinishNumber(i), std::out_of_range) << i;
        EXPECT_THROW(list.AddFinish(i), std::out_of_range) << i;
    }
}
