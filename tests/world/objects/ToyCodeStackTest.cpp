// Toy stacks: ownership of their codes, equality and index checks.
#include "world/objects/ToyCodeStack.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace TamselPuzzle;

namespace {

// Builds toy stacks from pool ids, index 0 first, and checks how stacks compare, copy and guard
// their indices. A stack owns its codes: what goes in through Add or SetCode is copied and Clone
// copies the whole stack, while GetCode, Add and Insert give access to the stored code for changes
// in place.
ToyCodeStack StackOf(std::vector<const char*> ids) {
    ToyCodeStack s;
    for (const char* id : ids) s.Add(ToyCode::FromPoolId(id, 0));
    return s;
}

}  // namespace

TEST(ToyCodeStackTest, Equality) {
    const ToyCodeStack base = StackOf({"prism_100", "prism_s_101", "pyramid_100"});
    ToyCodeStack painted = base.Clone();
    // The change goes into the clone, so the base keeps its colour for the comparisons.
    painted.GetCode(1).Color = 2;
    ToyCodeStack scaled = base.Clone();
    scaled.GetCode(0).SetFullScale(true);
    struct Case {
        const char* what;
        ToyCodeStack other;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same blocks", StackOf({"prism_100", "prism_s_101", "pyramid_100"}), true},
        {"same blocks, holes in the other slot",
         [] {
             ToyCodeStack s = StackOf({"prism_100", "prism_s_100", "pyramid_100"});
             // "prism_s_101" is parsed with its hole in slot 1. Here the same hole is in slot 2,
             // which gives the same text and must count as equal.
             s.GetCode(1).Subtract2 = 1;
             return s;
         }(),
         true},
        {"other order", StackOf({"prism_s_101", "prism_100", "pyramid_100"}), false},
        {"shorter", StackOf({"prism_100", "prism_s_101"}), false},
        {"longer", StackOf({"prism_100", "prism_s_101", "pyramid_100", "pyramid_100"}), false},
        {"one block painted", painted, false},
        {"one block scaled", scaled, false},
        {"empty", ToyCodeStack(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base.Equal(c.other), c.equal) << c.what;
        // Compared from both sides, so that a shorter stack is not taken as equal when it is the
        // one asked.
        EXPECT_EQ(c.other.Equal(base), c.equal) << c.what;
    }
    EXPECT_TRUE(ToyCodeStack().Equal(ToyCodeStack()));
}

TEST(ToyCodeStackTest, KeepsItsOwnCopies) {
    ToyCodeStack stack;
    ToyCode outside(ToySourceType::Prism);
    stack.Add(outside);
    outside.Polished = true;
    EXPECT_FALSE(stack.GetCode(0).Polished);

    // SetCode copies as Add does: the stored code is polished at this moment, and the cut made
    // outside afterwards does not reach it.
    stack.SetCode(0, outside);
    outside.Cut = true;
    EXPECT_TRUE(stack.GetCode(0).Polished);
    EXPECT_FALSE(stack.GetCode(0).Cut);

    ToyCodeStack copy = stack.Clone();
    copy.GetCode(0).Color = 3;
    EXPECT_EQ(stack.GetCode(0).Color, 0);

    // Add and Insert hand back the stored code for changes in place.
    stack.Add(ToySourceType::Pyramid).Polished = true;
    // Inserting at 0 moves the others up, so the order becomes cut pyramid, polished prism,
    // polished pyramid.
    stack.Insert(0, ToySourceType::Pyramid).Cut = true;
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_EQ(stack.GetCode(0).GetPoolId(), "pyramid_h_100");
    EXPECT_EQ(stack.GetCode(1).GetPoolId(), "prism_200");
    EXPECT_EQ(stack.GetCode(2).GetPoolId(), "pyramid_200");

    // An index equal to the count is allowed for Insert and appends.
    stack.Insert(stack.Count(), ToySourceType::Prism);  // on top
    EXPECT_EQ(stack.GetCode(3).GetPoolId(), "prism_100");
    stack.Remove(0);
    EXPECT_EQ(stack.GetCode(0).GetPoolId(), "prism_200");
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
}

TEST(ToyCodeStackTest, IndicesOutsideTheStackThrow) {
    ToyCodeStack stack = StackOf({"prism_100", "pyramid_100"});
    // Reaches the const overload of GetCode, which needs its own check.
    const ToyCodeStack& constStack = stack;
    // With two codes the indices 0 and 1 are valid for reading, replacing and removing. Insert
    // also takes 2, so its first refused index is 3.
    const std::vector<std::function<void()>> calls = {
        [&] { stack.GetCode(-1); },
        [&] { stack.GetCode(2); },
        [&] { constStack.GetCode(2); },
        [&] { stack.Remove(2); },
        [&] { stack.Remove(-1); },
        [&] { stack.SetCode(2, ToyCode()); },
        [&] { stack.Insert(3, ToySourceType::Prism); },
        [&] { stack.Insert(-1, ToySourceType::Prism); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_THROW(calls[i](), std::out_of_range) << "call " << i;
    // None of the refused calls may have changed the stack.
    EXPECT_TRUE(stack.Equal(StackOf({"prism_100", "pyramid_100"})));
}
