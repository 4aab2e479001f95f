// Stacks of toy blocks, the full-stack rebuild and the finish effect's trip through its pool.
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "engine/scene3d/Pools.h"
#include "world/views/EffectManager.h"
#include "world/views/ToyFinishEffect.h"
#include "world/views/ToyStack.h"

namespace TamselPuzzle {
namespace {

// Checks that blocks added by hand or from a list of codes land at the right heights, that a stack
// is rebuilt only when its codes differ, and that the finish effect rises, vibrates and returns to
// its pool. Kept object pointers and pool counts show whether blocks were reused. The effect test
// steps game time with Wait, so its checks depend on the order of the waits.
class ToyStackTest : public ViewsTest {
  protected:
    ToyStack* NewStack() { return engine::GameObject::Create("stack")->AddComponent<ToyStack>(); }
    // Each block gets colour 1, which the rebuild test reads back from a finished block.
    static ToyCodeStack Codes(std::initializer_list<const char*> ids) {
        ToyCodeStack s;
        for (const char* id : ids) s.Add(ToyCode::FromPoolId(id, 1));
        return s;
    }
};

TEST_F(ToyStackTest, BlocksPileOnTheHeightsBelowThem) {
    ToyStack* stack = NewStack();
    ToyPart* a = NewToy("prism_100");
    ToyPart* b = NewToy("prism_s_100", 3);
    // Scaled before stacking, because the height of b decides where c lands.
    b->SetFullScale();
    ToyPart* c = NewToy("pyramid_100");
    for (ToyPart* t : {a, b, c}) stack->AddToyObjectOnTop(t->gameObject());
    EXPECT_EQ(c->transform()->parent(), stack->transform());
    EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 0.f);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().y, a->GetHeight());
    EXPECT_FLOAT_EQ(c->transform()->localPosition().y, a->GetHeight() + b->GetHeight());
    EXPECT_GT(b->GetHeight(), 0.f);
    ASSERT_EQ(stack->CodeStack.Count(), 3);
    EXPECT_TRUE(stack->CodeStack.GetCode(1).Equal(b->Code));  // scale mark and colour included

    stack->Clear();
    EXPECT_EQ(stack->CodeStack.Count(), 0);
    EXPECT_TRUE(stack->_objectList.empty());
    // Clear must hand all three blocks back to the pool, not just empty the lists.
    EXPECT_EQ(engine::Pools::DespawnedCount(ToyPart::PoolName, ToyPart::ObjectName), 3);
}

TEST_F(ToyStackTest, FullStackRebuildsOnlyWhenItDiffers) {
    ToyStack* stack = NewStack();
    const ToyCodeStack codes = Codes({"prism_t_212", "prism_h_101", "pyramid_200"});
    stack->SetFullStack(codes, true);
    ASSERT_EQ(stack->_objectList.size(), 3u);
    EXPECT_TRUE(stack->CodeStack.Equal(codes));
    // A copy of the pointers, so that later comparisons tell the same objects from equal new ones.
    const auto blocks = stack->_objectList;
    EXPECT_EQ(blocks[1]->GetComponent<ToyPart>()->_modelObject->name(), "prism_h_101");
    EXPECT_EQ(blocks[2]->GetComponent<ToyPart>()->Code.Color, 1);

    // An equal clone proves that the comparison goes by content: the same blocks stay and none
    // passes through the pool.
    stack->SetFullStack(codes.Clone(), false);
    EXPECT_EQ(stack->_objectList, blocks);
    EXPECT_EQ(engine::Pools::DespawnedCount(ToyPart::PoolName, ToyPart::ObjectName), 0);

    ToyCodeStack other = codes.Clone();
    other.GetCode(2).SetFullScale(true);  // differs only in the scale mark
    stack->SetFullStack(other, false);
    EXPECT_TRUE(stack->CodeStack.Equal(other));
    EXPECT_TRUE(stack->_objectList[2]->GetComponent<ToyPart>()->Code.FullScaled);
}

TEST_F(ToyStackTest, FinishEffectRisesVibratesAndReturnsToItsPool) {
    engine::GameObject* sys = engine::GameObject::Find("System");
    // The expected 500 ms vibration is checked with Android as the target; the fixture has set
    // LastVibrationMs to 0.
    sys->AddComponent<PlatformManager>()->build.targetPlatform = BuildTargetPlatform::Android;
    const ToyCodeStack codes = Codes({"prism_100", "pyramid_100"});
    EffectManager::CreateToyFinishEffect(codes, {2.f, 1.f, 0.f});
    EXPECT_EQ(PlatformManager::LastVibrationMs, 500);
    engine::GameObject* effect = engine::GameObject::Find(ToyFinishEffect::ObjectName);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->position(), glm::vec3(2.f, 1.f, 0.f));
    ToyStack* stack = effect->GetComponent<ToyFinishEffect>()->stack;
    EXPECT_TRUE(stack->CodeStack.Equal(codes));
    const auto blocks = stack->_objectList;

    const float tweens = effect->GetComponent<ToyFinishEffect>()->moveAnimation.duration;
    // The effect outlives its move animation: it is still active about 0.3 s after the tween and
    // gone within the next 0.3 s.
    Wait(tweens + 0.3f);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_GT(effect->transform()->localPosition().y, 1.f);
    Wait(0.3f);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(engine::Pools::DespawnedCount("Main", ToyFinishEffect::ObjectName), 1);

    // The pooled effect keeps its blocks for the same toy.
    EffectManager::CreateToyFinishEffect(codes, {0.f, 1.f, 0.f});
    EXPECT_TRUE(effect->activeSelf());
    // Equal pointers mean that the second effect took the pooled object without rebuilding its
    // stack.
    EXPECT_EQ(stack->_objectList, blocks);
}

}  // namespace
}  // namespace TamselPuzzle
