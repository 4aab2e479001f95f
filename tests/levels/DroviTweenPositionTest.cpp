// The position-tween graph action: ends at once on its target, waits for its move, kills it on stop.
#include "levels/DroviTweenPosition.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/FsmRunner.h"

using namespace TamselPuzzle;

namespace {
// These tests check the tween action at two levels. The first group calls OnEnter, OnUpdate and
// OnExit by hand on a bare action, while the second lets a runner drive it from a graph asset and
// watches the current state. Both measure time in frames of 1/60 s and ask the Tween registry, by
// id or by target, whether a move is still alive.
class DroviTweenPositionTest : public EngineTest {
  protected:
    // Runs frames, updating the action after each, until it finishes or n frames pass.
    int RunUntilFinished(DroviTweenPosition& a, int n) {
        // Counting from 1 makes the result the number of frames that have passed, so 0.75 s reads
        // as 45; -1 means the action did not finish in n frames.
        for (int i = 1; i <= n; ++i) {
            Frames(1);
            // No runner owns the action here, so it must be updated by hand after each frame or
            // its wait would not advance.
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
    // The target is 0.05 away, not equal: a gap this small counts as already there, so no tween is
    // made and the id stays empty.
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
    // The action and its tween may end a frame apart, so two more frames pass before the position
    // is read.
    Frames(2);
    EXPECT_NEAR(go->transform()->position().y, 3.f, 1e-4f);
}

TEST_F(DroviTweenPositionTest, StopKillsTheMoveOnlyWhenTheActionWaitedForIt) {
    auto* go = engine::GameObject::Create("Agent");
    DroviTweenPosition waits;
    waits.agent = go;
    waits.vector = {5.f, 0.f, 0.f};
    waits.OnEnter();
    // Three frames leave the move under way, so it is OnExit that ends it and not its own
    // completion.
    Frames(3);
    waits.OnExit();
    EXPECT_FALSE(engine::Tween::IsTweening(waits.id));

    // The copy also carries the old id, so OnEnter has to give it a new one; with a shared id the
    // two moves could not be told apart.
    DroviTweenPosition runsOn = waits;
    runsOn.waitActionFinish = false;
    runsOn.relative = true;
    runsOn.OnEnter();
    EXPECT_TRUE(runsOn.Finished());
    EXPECT_NE(runsOn.id, waits.id);
    runsOn.OnExit();
    EXPECT_TRUE(engine::Tween::IsTweening(runsOn.id));
    // The first 27 characters end at "(5.", which checks that a relative move reads "By" instead
    // of "To" and leaves the decimals out.
    EXPECT_EQ(runsOn.Label().substr(0, 27), "Tween Agent Position By (5.");
}

namespace {
// The action in a graph asset, on the graph's object and on a child of it.
class DroviTweenPositionGraphTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registration comes before the load, because loading a graph already has the action check
        // its parameters.
        DroviTweenPosition::RegisterAction();
        owner = engine::GameObject::Create("Owner");
        body = engine::GameObject::Create("Body");
        body->transform()->SetParent(owner->transform());
        auto loaded = engine::FsmGraph::LoadFile(std::string(TP_SOURCE_DIR) +
                                                 "/tests/fixtures/levels/tween_graph.json");
        ASSERT_TRUE(loaded) << loaded.error;
        runner = owner->AddComponent<engine::FsmRunner>();
        ASSERT_TRUE(runner->SetGraph(loaded.graph));
        Frames(1);
    }
    // The state is tested after each frame, so the smallest result is 1; -1 means the state was
    // not reached in n frames.
    int FramesUntil(const char* state, int n) {
        for (int i = 1; i <= n; ++i) {
            Frames(1);
            if (runner->CurrentState() == state) return i;
        }
        return -1;
    }

    engine::GameObject* owner = nullptr;
    engine::GameObject* body = nullptr;
    engine::FsmRunner* runner = nullptr;
};
}  // namespace

TEST_F(DroviTweenPositionGraphTest, WaitedMoveFinishesTheStateAfterDelayAndDuration) {
    runner->SendEvent("rise");
    // No frame has run since the event, so SendEvent itself changes the state and enters the
    // action, which has its tween at once.
    EXPECT_EQ(runner->CurrentState(), "Rising");
    EXPECT_TRUE(engine::Tween::IsTweeningTarget(owner->transform()));
    EXPECT_NEAR(FramesUntil("Up", 120), 45, 1);  // 0.75 s
    Frames(2);
    EXPECT_NEAR(owner->transform()->position().y, 3.f, 1e-4f);
}

TEST_F(DroviTweenPositionGraphTest, MoveThatIsNotWaitedForEndsTheActionAtOnceAndRunsOn) {
    runner->SendEvent("slide");
    // The sliding state is already left inside SendEvent, because an action that does not wait is
    // finished as soon as it is entered.
    EXPECT_EQ(runner->CurrentState(), "Sent");
    Frames(60);
    EXPECT_NEAR(body->transform()->position().x, 2.f, 1e-4f);
    // The moved body is a child of the owner, so an owner still at the origin shows that the
    // action moved the body itself and not its parent.
    EXPECT_EQ(owner->transform()->position(), glm::vec3(0.f));
}

TEST_F(DroviTweenPositionGraphTest, LeavingTheStateKillsTheWaitedMove) {
    runner->SendEvent("rise");
    // Thirty frames are 0.5 s of the 0.75 s total: past the delay, so y has risen, but before the
    // move ends.
    Frames(30);
    const float y = owner->transform()->position().y;
    EXPECT_GT(y, 0.f);
    runner->SendEvent("halt");
    EXPECT_EQ(runner->CurrentState(), "Halted");
    EXPECT_FALSE(engine::Tween::IsTweeningTarget(owner->transform()));
    Frames(30);
    // Exact equality is fine here: with the tween gone nothing writes the position, so y keeps the
    // very value it had when the state was left.
    EXPECT_EQ(owner->transform()->position().y, y);
}

TEST_F(DroviTweenPositionGraphTest, BadParametersFailTheLoad) {
    // Here params is raw JSON pasted into the graph text, and error is the text expected right
    // after the action's name in the message. A zero duration is refused only together with
    // SetSpeedBased, where it would be a speed of 0.
    struct Case {
        const char* params;
        const char* error;
    };
    const Case cases[] = {
        {R"({"easeType": "Wobbly"})", "'easeType' must be one of Linear, InSine"},
        {R"({"vector": [1, 2]})", "'vector' must be an array of three numbers"},
        {R"({"duration": -1})", "'duration' must be a number, 0 or more"},
        {R"({"relative": 1})", "'relative' must be true or false"},
        {R"({"SetSpeedBased": true, "duration": 0})",
         "'duration' is a speed with SetSpeedBased and must be more than 0"},
        {R"({"speed": 2})", "unknown parameter 'speed'"},
    };
    for (const Case& c : cases) {
        // Adds the failing case's params to the output, since all cases share the same checks and
        // the loop goes on after a failure.
        SCOPED_TRACE(c.params);
        auto r = engine::FsmGraph::Parse(
            std::string(
                R"({"start": "A", "states": {"A": {"actions": [{"action": "DroviTweenPosition", "params": )") +
                c.params + "}]}}}",
            "bad");
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(std::string("has bad params for 'DroviTweenPosition': ") + c.error),
                  std::string::npos)
            << r.error;
    }
}
