// Toy blocks in the scene: the model gate, the codes after change sequences, the kept scale mark and
// colour, and delayed work that ends with its block.
#include <gtest/gtest.h>

#include <vector>

#include "MaterialProbe.h"
#include "ViewsFixture.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Pools.h"
#include "world/views/ModelBounds.h"

namespace TamselPuzzle {
namespace {

using engine::AnimatorCallKind;

// Changes toy blocks and checks that the code, the model shown and the animation stay in step. A
// change first asks whether the resulting code has a model; if so the code changes at once, the
// old model hides, and the new one is swapped in after a delay. Tests therefore look before and
// after that delay, and most wait it out before the next step. Blocks and their models are pooled,
// so pending work must not reach a block after it went back, and a model must not carry over what
// its last user added.
class ToyPartTest : public ViewsTest {};

// Reads the recorded calls, which add up over the block's life, so a count of 0 means the
// animation was not started at all.
int Plays(const ToyPart* toy, const char* state) {
    return toy->_animation->CountCalls(AnimatorCallKind::Play, state);
}

// A change whose result has no model is refused: code, model and animation stay as they were.
TEST_F(ToyPartTest, ChangeWithoutModelIsRefused) {
    enum class Op { Squash, Cut, Pull, Subtract };
    struct Case {
        const char* code;
        Op op;
    };
    // Each row fails for its own reason, so the gate has to judge the resulting code and not just
    // the operation: Subtract, for instance, works on a prism that still has an empty slot.
    const Case cases[] = {
        {"pyramid_h_100", Op::Squash},  // "pyramid_hs_100" has no model
        {"prism_s_101", Op::Cut},       // "prism_hs_101"
        {"prism_101", Op::Pull},        // a block with a hole
        {"pyramid_100", Op::Subtract},  // no pyramid has holes
        {"prism_112", Op::Subtract},    // both slots taken
    };
    ToyPart* cutter = NewToy("prism_100");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ToyPart* toy = NewToy(c.code);
        engine::GameObject* model = toy->_modelObject;
        // A copy taken by value, since the operation works on the code in place.
        const ToyCode before = toy->Code;
        switch (c.op) {
            case Op::Squash:
                toy->Squash();
                break;
            case Op::Cut:
                toy->Cut();
                break;
            case Op::Pull:
                toy->Pull();
                break;
            case Op::Subtract:
                toy->Subtract(*cutter);
                break;
        }
        // Waits past the delay of a change, so a swap that was started by mistake would have
        // happened by now.
        Wait(0.5f);
        EXPECT_TRUE(toy->Code.Equal(before));
        // The holes are compared one by one, so the result does not rest on what Equal takes into
        // account.
        EXPECT_EQ(toy->Code.Subtract1, before.Subtract1);
        EXPECT_EQ(toy->Code.Subtract2, before.Subtract2);
        EXPECT_EQ(toy->_modelObject, model);
        EXPECT_EQ(Plays(toy, "toy_hide"), 0);
    }
}

TEST_F(ToyPartTest, UpdateModelWithoutModelKeepsTheOldModel) {
    ToyPart* toy = NewToy("prism_s_101");
    engine::GameObject* model = toy->_modelObject;
    // Written straight into the code, past the check that Cut makes, so that UpdateModel itself
    // meets a code without a model.
    toy->Code.SetCut(true);  // "prism_hs_101"
    toy->UpdateModel(false);
    EXPECT_EQ(toy->_modelObject, model);
    EXPECT_EQ(model->name(), "prism_s_101");
    EXPECT_EQ(log.Count("Toy Model Not Exist : prism_hs_101"), 1);
}

// A pooled model comes back with what its last user gave it: a model update without a collider drops it.
TEST_F(ToyPartTest, ModelColliderFollowsTheRequest) {
    ToyPart* toy = NewToy("prism_100");
    toy->UpdateModel(true);
    engine::GameObject* model = toy->_modelObject;
    auto* box = model->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, model->GetComponent<ModelBounds>()->size());
    // Asking again for a collider must leave one on the model, not add a second.
    toy->UpdateModel(true);
    EXPECT_EQ(toy->_modelObject->GetComponents<engine::BoxCollider>().size(), 1u);
    toy->UpdateModel(false);
    // The model returns to its pool and comes straight out again. Only because it is the same
    // object does the missing collider prove that the old one was taken off.
    ASSERT_EQ(toy->_modelObject, model);  // the same pooled model, handed out again
    EXPECT_EQ(model->GetComponent<engine::BoxCollider>(), nullptr);
}

enum class Op { Squash, Pull, Cut, Polish, SubtractPlain, SubtractPolished, FullScale };

struct Sequence {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* start;
    std::vector<Op> ops;
    const char* model;  // the model shown at the end, which the code reads as
    // True goes with the "h" models. A plain prism cut in half ends as the squashed model instead,
    // and its code then says squashed and not cut.
    bool cut;
    // 0 is the normal height, 1 goes with an "s" in the model id and 2 with a "t".
    int height;
};

class ToyPartSequenceTest : public ToyPartTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(ToyPartSequenceTest, CodeReadsAsItsModel) {
    const Sequence& s = GetParam();
    ToyPart* toy = NewToy(s.start);
    ToyPart* plain = NewToy("prism_100");
    ToyPart* polished = NewToy("prism_200");
    for (Op op : s.ops) {
        switch (op) {
            case Op::Squash:
                toy->Squash();
                break;
            case Op::Pull:
                toy->Pull();
                break;
            case Op::Cut:
                toy->Cut();
                break;
            case Op::Polish:
                // Polishing is a routine and has to be started on the block, whereas the other
                // operations start their delayed part themselves.
                toy->StartRoutine(toy->PolishLater());
                break;
            case Op::SubtractPlain:
                toy->Subtract(*plain);
                break;
            case Op::SubtractPolished:
                toy->Subtract(*polished);
                break;
            case Op::FullScale:
                toy->SetFullScale();
                break;
        }
        // Each change must have finished before the next begins, so every operation sees the model
        // left by the one before.
        Wait(ToyPart::ChangeDelay);
    }
    EXPECT_EQ(toy->_modelObject->name(), s.model);
    EXPECT_EQ(toy->Code.GetPoolId(), s.model);
    EXPECT_EQ(toy->Code.Cut, s.cut);
    EXPECT_EQ(toy->Code.HeightScaled, s.height);
}

// Take SubtractTwice: prism_100 becomes prism_101 after the plain cutter and prism_112 after the
// polished one. The last two digits are the holes in rising order with empty slots first, so a
// lone polished hole in a polished prism reads 202. With both slots filled a third subtraction is
// refused. Pull and Squash move one height step at a time: a stretched prism squashed once is
// normal again, not squashed.
INSTANTIATE_TEST_SUITE_P(
    Changes, ToyPartSequenceTest,
    ::testing::Values(
        Sequence{"CutPrismReadsSquashed", "prism_100", {Op::Cut}, "prism_s_100", false, 1},
        Sequence{"CutTwiceAllowed", "prism_100", {Op::Cut, Op::Cut}, "prism_s_100", false, 1},
        Sequence{"CutPyramid", "pyramid_100", {Op::Cut}, "pyramid_h_100", true, 0},
        Sequence{"CutHoledPrism", "prism_101", {Op::Cut}, "prism_h_101", true, 0},
        Sequence{"SquashStretched", "prism_100", {Op::Pull, Op::Squash}, "prism_100", false, 0},
        Sequence{"PullSquashed", "prism_100", {Op::Squash, Op::Pull}, "prism_100", false, 0},
        Sequence{"PullStretchedStays", "prism_100", {Op::Pull, Op::Pull}, "prism_t_100", false, 2},
        Sequence{
            "SubtractTwice", "prism_100", {Op::SubtractPlain, Op::SubtractPolished}, "prism_112", false, 0},
        Sequence{"SubtractThirdRefused",
                 "prism_100",
                 {Op::SubtractPlain, Op::SubtractPolished, Op::SubtractPlain},
                 "prism_112",
                 false,
                 0},
        Sequence{
            "PolishThenHole", "prism_t_100", {Op::Polish, Op::SubtractPolished}, "prism_t_202", false, 2},
        Sequence{"ScaleThenCut", "prism_100", {Op::FullScale, Op::Cut}, "prism_s_100", false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The scale mark and the colour are not in the model id; a model update keeps both.
TEST_F(ToyPartTest, ModelUpdateKeepsScaleMarkAndColour) {
    ToyPart* toy = NewToy("prism_100", 2);
    toy->SetFullScale();
    // The second call must change nothing: the scale is set to a fixed value and not multiplied
    // again.
    toy->SetFullScale();
    EXPECT_FLOAT_EQ(toy->_modelObject->transform()->localScale().y, ToyPart::FullScaleValue);
    const float fullHeight = toy->GetHeight();
    toy->Squash();
    Wait(ToyPart::ChangeDelay);
    ASSERT_EQ(toy->_modelObject->name(), "prism_s_100");
    EXPECT_TRUE(toy->Code.FullScaled);
    EXPECT_EQ(toy->Code.Color, 2);
    // The squashed model is another pooled object, so the scale has to be applied to it anew. At
    // equal scale it is half as high, which the height check below relies on.
    EXPECT_FLOAT_EQ(toy->_modelObject->transform()->localScale().x, ToyPart::FullScaleValue);
    EXPECT_NEAR(toy->GetHeight(), fullHeight * 0.5f, 1e-5f);
    EXPECT_EQ(MaterialProbe::Paint(toy->_modelObject->GetComponentInChildren<engine::MeshRenderer>()),
              kPaint[2]);
}

TEST_F(ToyPartTest, ChangeHidesThenShowsAfterItsDelay) {
    ToyPart* toy = NewToy("prism_100");
    toy->Squash();
    EXPECT_EQ(toy->Code.GetPoolId(), "prism_s_100");  // the code changes at the start
    EXPECT_EQ(toy->_modelObject->name(), "prism_100");
    EXPECT_EQ(Plays(toy, "toy_hide"), 1);
    // Ten frames end before the change is due, and the 0.2 seconds after them take it past that
    // point.
    Frames(10);
    EXPECT_EQ(toy->_modelObject->name(), "prism_100");
    Wait(0.2f);
    EXPECT_EQ(toy->_modelObject->name(), "prism_s_100");
    EXPECT_EQ(Plays(toy, "toy_show"), 1);
}

// Delayed work belongs to its block: a block back in its pool is not touched by a pending change, not
// even once it has been handed out again.
TEST_F(ToyPartTest, PendingChangeEndsWhenTheBlockGoesBackToItsPool) {
    ToyPart* toy = NewToy("prism_100");
    toy->Squash();
    ToyPart::Remove(toy->gameObject(), false);
    EXPECT_TRUE(toy->IsInPool());
    EXPECT_EQ(toy->_modelObject, nullptr);
    ToyPart* again = NewToy("pyramid_100");
    // The test depends on getting the same object back: the squash started above still belongs to
    // it, and if it ran now it would replace the pyramid.
    ASSERT_EQ(again, toy);  // the pool hands out the same object
    Wait(0.5f);
    EXPECT_EQ(again->_modelObject->name(), "pyramid_100");
    EXPECT_EQ(again->Code.GetPoolId(), "pyramid_100");
}

TEST_F(ToyPartTest, DelayedRemovalHidesFirstAndRemovesOnce) {
    ToyPart* toy = NewToy("prism_100");
    ToyPart::Remove(toy->gameObject(), true);
    EXPECT_EQ(Plays(toy, "toy_hide"), 1);
    Frames(5);
    EXPECT_TRUE(toy->gameObject()->activeSelf());
    // An immediate removal overtakes the delayed one, which must then find nothing left to do.
    ToyPart::Remove(toy->gameObject(), false);  // someone clears it meanwhile
    Wait(0.5f);
    EXPECT_EQ(engine::Pools::DespawnedCount(ToyPart::PoolName, ToyPart::ObjectName), 1);
    // A block returned twice would lie in the pool twice, and two requests in a row would get the
    // same object.
    EXPECT_NE(NewToy("prism_100"), NewToy("prism_100"));  // never handed out twice
}

TEST_F(ToyPartTest, QueriesFollowTheCode) {
    ToyPart* squashed = NewToy("prism_s_100");
    EXPECT_FALSE(squashed->CanSquash());
    EXPECT_TRUE(squashed->CanPull());
    ToyPart* holed = NewToy("prism_t_101");
    // A hole blocks both changes of height, even though a stretched block without one can be
    // squashed back to normal.
    EXPECT_FALSE(holed->CanSquash());
    EXPECT_FALSE(holed->CanPull());
    EXPECT_TRUE(holed->CanSubtractA());
    EXPECT_FALSE(holed->CanSubtractB());
    ToyPart* pyramid = NewToy("pyramid_100");
    EXPECT_FALSE(pyramid->CanSubtractA());
    EXPECT_TRUE(pyramid->IsFinalTop());
    // Once cut, a pyramid no longer counts as the final top.
    EXPECT_FALSE(NewToy("pyramid_h_100")->IsFinalTop());
}

TEST_F(ToyPartTest, ReleaseFromBalloonKeepsTheWorldPosition) {
    ToyPart* toy = NewToy("prism_100");
    engine::GameObject* balloon = engine::GameObject::Create("balloon");
    balloon->transform()->SetPosition({3.f, 2.f, 1.f});
    // With false the local position is kept, so the block moves along to the balloon's place.
    toy->transform()->SetParent(balloon->transform(), false);
    const glm::vec3 before = toy->anim->position();
    // The order matters: this has to run while the block still hangs on the balloon, and
    // AfterReleaseFromBalloon only once it has its new parent and position. The block's root jumps
    // to the car in between, and the inner anim transform is then put back where it was in the
    // world.
    toy->BeforeReleaseFromBalloon();
    engine::GameObject* car = engine::GameObject::Create("car");
    toy->transform()->SetParent(car->transform(), false);
    toy->transform()->SetLocalPosition({0.f, ToyPart::LoadOffsetYOnTrain, 0.f});
    toy->AfterReleaseFromBalloon();
    EXPECT_NEAR(glm::distance(toy->anim->position(), before), 0.f, 1e-5f);
}

}  // namespace
}  // namespace TamselPuzzle
