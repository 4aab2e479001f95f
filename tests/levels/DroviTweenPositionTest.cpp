// The position-tween graph action: ends at once on its target, waits for its move, kills it on stop.
#include "levels/DroviTweenPosition.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"

using namespace TamselPuzzle;

namespace {
class DroviTweenPositionTest : public EngineTest {
  protected:
    // Runs frames, updating the action after each, until it finishes or n frames pass.
    int RunUntilFinished(DroviTweenPosition& a, int n) {
        for (int i = 1; i <= n; ++i) {
            Frames(1);
            a.OnUpdate(kFrame);
            if (a.Finished()) return i;
        }
        return -1;
    }
};
}  // namespace

TEST_F(DroviTweenPositionTest, ToThePointItStandsOnEndsAtOnceWithoutATween) {
    auto* go = engine::GameObject::Create("Agent");
    go->transform()->SetPosition({1.f, 0.f, 0.f});
    DroviTweenPosition a;
    a.agent = go;
    a.vector = {1.05f, 0.f, 0.f};
    a.OnEnter();
    EXPECT_TRUE(a.Finished());
    EXPECT_TRUE(a.id.empty());
    EXPECT_FALSE(engine::Tween::IsTweeningTarget(go->transform()));
    EXPECT_EQ(a.Label(), "Tween Agent Position To (1.05, 0.00, 0.00)");
}

TEST_F(DroviTweenPositionTest, WaitsForDurationAndDelayThenStands) {
    auto* go = engine::GameObject::Create("Agent");
    DroviTweenPosition a;
    a.agent = go;
    a.vector = {0.f, 3.f, 0.f};
    a.duration = 0.5f;
    a.delay = 0.25f;
    a.OnEnter();
    EXPECT_FALSE(a.Finished());
    EXPECT_TRUE(engine::Tween::IsTweening(a.id));
    const int frames = RunUntilFinished(a, 120);
    EXPECT_NEAR(frames, 45, 1);  // 0.75 s at 60 frames a second
    Frames(2);
    EXPECT_NEAR(go->transform()->position().y, 3.f, 1e-4f);
}

TEST_F(DroviTweenPositionTest, StopKillsTheMoveOnlyWhenTheActionWaitedForIt) {
    auto* go = engine::GameObject::Create("Agent");
    DroviTweenPosition waits;
    waits.agent = go;
    waits.vector = {5.f, 0.f, 0.f};
    waits.OnEnter();
    Frames(3);
    waits.OnExit();
    EXPECT_FALSE(engine::Tween::IsTweening(waits.id));

    DroviTweenPosition runsOn = waits;
    runsOn.waitActionFinish = false;
    runsOn.relative = true;
    runsOn.OnEnter();
    EXPECT_TRUE(runsOn.Finished());
    EXPECT_NE(runsOn.id, waits.id);
    runsOn.OnExit();
    EXPECT_TRUE(engine::Tween::IsTweening(runsOn.id));
    EXPECT_EQ(runsOn.Label().substr(0, 27), "Tween Agent Position By (5.");
}
