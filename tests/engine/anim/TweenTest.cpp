// Tweens: end values, timing options, loops, killing and the lifetime of targets and handles.
#include "engine/anim/Tween.h"

#include <cmath>

#include "EngineFixture.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {
// Frames (of 1/60 s) that surely cover `seconds` plus one for float drift.
int FramesFor(float seconds) {
    // For 0.5 s this gives ceil(30) + 2 = 32 frames.
    return static_cast<int>(std::ceil(seconds * 60.f)) + 2;
}
}  // namespace

// Getters, setters and callbacks capture test locals by reference, so those locals have to live as
// long as frames are stepped with the tween running.
class TweenTest : public EngineTest {
  protected:
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
};

// Ends are compared with ==. Computing start + (end - start) * 1 in floats can miss the end by a
// rounding step, so the last step has to write the given value itself.
TEST_F(TweenTest, EveryTargetKindEndsExactlyOnItsEndValue) {
    Transform* parent = Make("parent");
    parent->SetLocalPosition({1.5f, -2.f, 0.25f});
    parent->SetLocalEulerAngles({0.f, 30.f, 0.f});
    Transform* t = Make("t", parent);
    Transform* axis = Make("axis");
    Transform* rot = Make("rot");
    Transform* quat = Make("quat");
    float f = 0.3f;
    glm::vec3 v(0.1f);
    glm::vec4 color(0.2f, 0.4f, 0.6f, 1.f);
    float value = -1.f;

    const glm::vec3 localEnd(0.7f, -1.3f, 2.9f), scaleEnd(0.3f, 1.7f, 2.1f), eulerEnd(10.f, 250.f, 35.f);
    // The raw numbers have a length of about 0.93, so they are normalized to form a rotation.
    const glm::quat quatEnd = glm::normalize(glm::quat(0.3f, 0.5f, -0.2f, 0.7f));
    const glm::vec4 colorEnd(1.f, 0.1f, 0.f, 0.35f);
    // OutBack overshoots, so the end is only right if it is applied as such.
    const float d = 0.5f;
    Tween::LocalMove(t, localEnd, d).SetEase(Ease::OutBack);
    Tween::Scale(t, scaleEnd, d).SetEase(Ease::OutBack);
    Tween::LocalMoveZ(axis, -1.2f, d).SetEase(Ease::InBack);
    Tween::LocalRotate(rot, eulerEnd, d).SetEase(Ease::OutBack);
    Tween::LocalRotateQuaternion(quat, quatEnd, d).SetEase(Ease::OutElastic);
    Tween::Float([&] { return f; }, [&](float x) { f = x; }, 0.9f, d).SetEase(Ease::OutBack);
    Tween::Vector([&] { return v; }, [&](const glm::vec3& x) { v = x; }, glm::vec3(3.3f, -0.7f, 0.1f), d)
        .SetEase(Ease::OutBounce);
    Tween::Color([&] { return color; }, [&](const glm::vec4& c) { color = c; }, colorEnd, d)
        .SetEase(Ease::InOutBack);
    Tween::Value(2.f, 7.7f, d, [&](float x) { value = x; }).SetEase(Ease::OutBack);
    Frames(FramesFor(d));

    EXPECT_EQ(t->localPosition(), localEnd);
    EXPECT_EQ(t->localScale(), scaleEnd);
    EXPECT_EQ(axis->localPosition(), glm::vec3(0.f, 0.f, -1.2f));
    // Exact comparison of rotations needs the same Euler conversion on both sides, so the expected
    // value is made by the setter on a second transform.
    Transform* expected = Make("expected");
    expected->SetLocalEulerAngles(eulerEnd);
    EXPECT_EQ(rot->localRotation(), expected->localRotation());
    EXPECT_EQ(quat->localRotation(), quatEnd);
    EXPECT_EQ(f, 0.9f);
    EXPECT_EQ(v, glm::vec3(3.3f, -0.7f, 0.1f));
    EXPECT_EQ(color, colorEnd);
    EXPECT_EQ(value, 7.7f);
    // A finished tween leaves the system by itself unless SetAutoKill(false) was called.
    EXPECT_EQ(TweenSystem::ActiveCount(), 0);
}

TEST_F(TweenTest, WorldSpaceTweensEndOnTheirWorldValues) {
    // With a parent that is moved, turned and scaled, a world end value differs from the local
    // one. The conversion costs some rounding, hence the tolerances below instead of ==.
    Transform* parent = Make("parent");
    parent->SetLocalPosition({3.f, 1.f, -2.f});
    parent->SetLocalEulerAngles({0.f, 90.f, 0.f});
    parent->SetLocalScale(glm::vec3(2.f));
    Transform* t = Make("t", parent);
    Transform* y = Make("y", parent);
    Transform* r = Make("r", parent);
    Tween::Move(t, {5.f, -4.f, 6.f}, 0.3f);
    Tween::MoveY(y, 9.f, 0.3f);
    Tween::Rotate(r, {0.f, 45.f, 0.f}, 0.3f);
    Frames(FramesFor(0.3f));
    const glm::vec3 p = t->position();
    EXPECT_NEAR(p.x, 5.f, 1e-5f);
    EXPECT_NEAR(p.y, -4.f, 1e-5f);
    EXPECT_NEAR(p.z, 6.f, 1e-5f);
    EXPECT_NEAR(y->position().y, 9.f, 1e-5f);
    EXPECT_NEAR(y->position().x, 3.f, 1e-5f);  // other axes untouched
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::fabs(glm::dot(r->rotation(), Transform::Euler({0.f, 45.f, 0.f}))), 1.f, 1e-6f);
}

TEST_F(TweenTest, ProgressFollowsTheEaseOverScaledTime) {
    float f = 0.f;
    Tween::Float([&] { return f; }, [&](float x) { f = x; }, 10.f, 1.f).SetEase(Ease::Linear);
    Frames(30);
    // 30 frames are half of the one second: 10 * 0.5 = 5. The tolerance covers the error of summed
    // frame times.
    EXPECT_NEAR(f, 5.f, 1e-3f);
    float g = 0.f;
    Tween::Float([&] { return g; }, [&](float x) { g = x; }, 1.f, 1.f).SetEase(Ease::InQuad);
    Frames(30);
    // InQuad squares the progress: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(g, 0.25f, 1e-3f);
}

TEST_F(TweenTest, EulerRotationTakesTheShorterWayRound) {
    Transform* t = Make("t");
    t->SetLocalEulerAngles({0.f, 0.f, 350.f});
    // The short way from 350 to 10 is 20 degrees forward through 360; blending the raw numbers
    // would go 340 degrees back.
    Tween::LocalRotate(t, {0.f, 0.f, 10.f}, 1.f).SetEase(Ease::Linear);
    Frames(30);
    // Halfway is 0 degrees, not 180.
    EXPECT_NEAR(std::fabs(glm::dot(t->localRotation(), glm::quat(1, 0, 0, 0))), 1.f, 1e-5f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Transform* t = Make("t");
    Tween::LocalMoveX(t, 10.f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(10);
    t->SetLocalPosition({4.f, 1.f, 0.f});  // moved by someone else during the delay
    Frames(10);
    EXPECT_EQ(t->localPosition(), glm::vec3(4.f, 1.f, 0.f));  // untouched while waiting
    Frames(10 + 15);                                          // 0.25 s into the run
    // 45 frames are 0.75 s: 0.5 s of delay and half of the run, so x = 4 + 6 * 0.5 = 7. A start
    // read at creation would give 5 instead.
    EXPECT_NEAR(t->localPosition().x, 4.f + 6.f * 0.5f, 0.05f);
    Frames(20);
    // LocalMoveX drives x alone, so the y set during the delay survives.
    EXPECT_EQ(t->localPosition(), glm::vec3(10.f, 1.f, 0.f));
}

TEST_F(TweenTest, YoyoRunsBackAndRestartJumps) {
    float y = 0.f, r = 0.f;
    int yoyoDone = 0;
    Tween::Float([&] { return y; }, [&](float x) { y = x; }, 1.f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++yoyoDone; });
    Tween::Float([&] { return r; }, [&](float x) { r = x; }, 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(3);
    Frames(45);  // 0.75 s: the yoyo is halfway back, the restart loop halfway through its second run
    EXPECT_NEAR(y, 0.5f, 0.02f);
    EXPECT_NEAR(r, 0.5f, 0.02f);
    // The restart loop needs 3 * 0.5 s; the 45 frames already stepped are taken off the total of
    // 92.
    Frames(FramesFor(1.5f) - 45);
    EXPECT_EQ(y, 0.f);  // an even number of yoyo runs ends on the start
    EXPECT_EQ(r, 1.f);
    // OnComplete belongs to the whole tween, not to each loop: two runs, one call.
    EXPECT_EQ(yoyoDone, 1);
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
    float f = 0.f;
    int done = 0;
    Tween h = Tween::Float([&] { return f; }, [&](float x) { f = x; }, 1.f, 0.1f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete([&] { ++done; });
    // 600 frames are 10 s, about a hundred runs of 0.1 s. Neither the turns nor the plain Kill
    // below may call OnComplete.
    Frames(600);
    EXPECT_TRUE(h.IsPlaying());
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, RelativeAndSpeedBasedDurations) {
    Transform* rel = Make("rel");
    rel->SetLocalPosition({1.f, 2.f, 3.f});
    // A relative end is an offset from the start: (1, 2, 3) + (0, 6, 0) = (1, 8, 3).
    Tween::LocalMove(rel, {0.f, 6.f, 0.f}, 0.2f).SetRelative();

    Transform* fast = Make("fast");
    // 3 units at 6 units a second: half a second, not six.
    Tween speed = Tween::Move(fast, {3.f, 0.f, 0.f}, 6.f).SetSpeedBased();
    Transform* both = Make("both");
    both->SetLocalPosition({0.f, 1.f, 0.f});
    // The offset itself is the distance here. Taken as a position, y = 2 would be only 1 unit away
    // from the start at y = 1.
    Tween::Move(both, {0.f, 2.f, 0.f}, 4.f).SetRelative().SetSpeedBased();  // 2 units at 4: 0.5 s

    Frames(1);
    // The duration is read after a first step, when the start is known: 3 units / 6 per second =
    // 0.5 s.
    EXPECT_NEAR(speed.Duration(), 0.5f, 1e-6f);
    Frames(26);  // 27 frames: 0.45 s
    EXPECT_LT(fast->position().x, 3.f);
    Frames(FramesFor(0.5f) - 27);
    EXPECT_EQ(rel->localPosition(), glm::vec3(1.f, 8.f, 3.f));
    EXPECT_EQ(fast->position(), glm::vec3(3.f, 0.f, 0.f));
    EXPECT_EQ(both->position(), glm::vec3(0.f, 3.f, 0.f));
}

TEST_F(TweenTest, KillByIdOrTargetStopsWithoutCallingBack) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    int calls = 0;
    Tween::LocalMoveX(a, 10.f, 1.f).SetId("appear").OnComplete([&] { ++calls; });
    Tween::LocalMoveX(b, 10.f, 1.f).OnComplete([&] { ++calls; });
    Tween::LocalMoveY(b, 10.f, 1.f).OnComplete([&] { ++calls; });
    Frames(30);
    // No frame runs between this reading and the kill, so the later comparison can be exact.
    const float ax = a->localPosition().x;
    EXPECT_EQ(Tween::Kill("appear"), 1);
    // Neither tween of b called SetTarget: a transform tween is found under the transform it
    // moves.
    EXPECT_EQ(Tween::KillTarget(b), 2);
    EXPECT_EQ(Tween::Kill("appear"), 0);
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(a->localPosition().x, ax);  // left where it stood
    EXPECT_EQ(TweenSystem::ActiveCount(), 0);
}

TEST_F(TweenTest, CompleteOnKillAppliesTheEndAndCallsBackOnce) {
    Transform* t = Make("t");
    GameObject* host = GameObject::Create("host");
    float f = 0.f;
    int moveDone = 0, floatDone = 0;
    Tween::LocalMove(t, {1.f, 2.f, 3.f}, 1.f).SetDelay(5.f).SetId("pop").OnComplete([&] { ++moveDone; });
    // A getter and setter pair names no object, so SetTarget is what lets KillTarget find this
    // tween.
    Tween::Float([&] { return f; }, [&](float x) { f = x; }, 4.f, 1.f).SetTarget(host).OnComplete([&] {
        ++floatDone;
    });
    Frames(5);  // the move still waits on its delay: completing starts it first
    EXPECT_EQ(Tween::Kill("pop", true), 1);
    EXPECT_EQ(Tween::KillTarget(host, true), 1);
    EXPECT_EQ(t->localPosition(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(f, 4.f);
    // The id no longer matches anything, so this completing kill must not run the callback again.
    Tween::Kill("pop", true);
    Frames(120);
    EXPECT_EQ(moveDone, 1);
    EXPECT_EQ(floatDone, 1);
}

TEST_F(TweenTest, KillTargetTreeReachesDescendantsTheirTransformsAndComponents) {
    GameObject* root = GameObject::Create("root");
    Transform* child = Make("child", root->transform());
    Transform* grandChild = Make("grandChild", child);
    struct Marker : Component {};
    Marker* marker = grandChild->gameObject()->AddComponent<Marker>();
    Transform* other = Make("other");
    float f = 0.f;
    Tween::LocalMoveX(root->transform(), 1.f, 1.f);
    Tween::Scale(grandChild, glm::vec3(2.f), 1.f);
    Tween::Float([&] { return f; }, [&](float x) { f = x; }, 1.f, 1.f).SetTarget(marker);
    Tween::Float([&] { return f; }, [&](float x) { f = x; }, 1.f, 1.f).SetTarget(child->gameObject());
    Tween keep = Tween::LocalMoveX(other, 1.f, 1.f);
    // The four are on the root's transform, the grandchild's transform, its component and the
    // child's game object, so the walk has to match all three kinds of target at every level.
    EXPECT_EQ(Tween::KillTargetTree(root), 4);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_TRUE(Tween::IsTweeningTarget(other));
    EXPECT_FALSE(Tween::IsTweeningTarget(grandChild));
}

// Kills by target go through an index: a target named later, a target changed, and tweens made after
// finished ones were dropped must all still be found, and only they.
TEST_F(TweenTest, KillByTargetFindsTweensWhateverHappenedToTheList) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    float f = 0.f;
    auto set = [&](float x) { f = x; };
    Tween::Float([&] { return f; }, set, 1.f, 0.1f).SetTarget(a);
    Frames(30);  // finished and dropped
    // The later SetTarget replaces the earlier one: this tween belongs to b only, and the kill on
    // a below counts one, not two.
    Tween moved = Tween::Float([&] { return f; }, set, 1.f, 1.f).SetTarget(a).SetTarget(b);
    Tween::Float([&] { return f; }, set, 1.f, 1.f).SetTarget(a);
    EXPECT_EQ(Tween::KillTarget(a), 1);
    EXPECT_TRUE(moved.IsActive());
    // b has no children, so this shows that a tree kill includes its root.
    EXPECT_EQ(Tween::KillTargetTree(b), 1);
    EXPECT_EQ(Tween::KillTarget(b), 0);
    EXPECT_EQ(TweenSystem::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
    GameObject* mover = GameObject::Create("mover");
    GameObject* owner = GameObject::Create("owner");
    float f = 0.f;
    int calls = 0;
    Tween move = Tween::LocalMove(mover->transform(), {5.f, 0.f, 0.f}, 0.5f).OnComplete([&] { ++calls; });
    // This tween writes to a local variable and would outlive owner without SetTarget. OnUpdate
    // fails the test if it is called once owner is gone.
    Tween value = Tween::Float([&] { return f; }, [&](float x) { f = x; }, 1.f, 0.5f)
                      .SetTarget(owner)
                      .OnUpdate([&] { EXPECT_TRUE(Ref<GameObject>(owner)); })
                      .OnComplete([&] { ++calls; });
    Frames(5);
    GameObject::Destroy(mover);
    GameObject::Destroy(owner);
    // 60 frames go well past the 0.5 s both tweens had, so a late OnComplete would show up in
    // calls.
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(TweenSystem::ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeIsStopped) {
    float scaled = 0.f, unscaled = 0.f;
    int scaledDone = 0, unscaledDone = 0;
    // With a time scale of 0, scaled time stands still while frames go on; SetUpdate(true) puts
    // the second tween on unscaled time.
    Time::timeScale = 0.f;
    Tween::Float([&] { return scaled; }, [&](float x) { scaled = x; }, 1.f, 0.5f).OnComplete([&] {
        ++scaledDone;
    });
    Tween::Float([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.f, 0.5f)
        .SetUpdate(true)
        .OnComplete([&] { ++unscaledDone; });
    Frames(FramesFor(0.5f));
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(scaledDone, 0);
    EXPECT_EQ(unscaled, 1.f);
    EXPECT_EQ(unscaledDone, 1);
    Time::timeScale = 1.f;
    // The scaled tween lost nothing while time stood still and now needs its full 0.5 s.
    Frames(FramesFor(0.5f));
    EXPECT_EQ(scaled, 1.f);
    EXPECT_EQ(scaledDone, 1);
}

TEST_F(TweenTest, CallbacksRunExactlyOnceAndMayStartTheNextTween) {
    Transform* t = Make("t");
    int done = 0, updates = 0, secondDone = 0;
    Tween first = Tween::LocalMoveX(t, 1.f, 0.1f).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++done;
        // This adds a tween while the system is stepping its tweens, so the list can grow in the
        // middle of an update.
        Tween::LocalMoveX(t, 2.f, 0.1f).OnComplete([&] { ++secondDone; });
    });
    Frames(FramesFor(0.1f));
    // first has already ended, so completing or killing it through the old handle must leave done
    // at 1.
    first.Complete();
    first.Kill(true);
    // The 8 frames covered the 6 of the first tween and left the chained one only just begun.
    Tween::KillTarget(t, false);  // the chained tween is killed before it ends
    Frames(FramesFor(0.1f));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(secondDone, 0);
    EXPECT_GE(updates, 6);

    Tween::LocalMoveX(t, 1.f, 0.1f).OnComplete([&] {
        Tween::LocalMoveX(t, 3.f, 0.1f).OnComplete([&] { ++secondDone; });
    });
    // The second tween starts only when the first ends, so the two need two full spans.
    Frames(2 * FramesFor(0.1f));
    EXPECT_EQ(t->localPosition().x, 3.f);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(TweenTest, ZeroDurationEndsOnItsFirstStep) {
    float f = 0.f;
    int done = 0;
    // A run without length would repeat for ever under endless loops, so a zero duration ends
    // after one step and reports once, whatever the loop count.
    Tween::Float([&] { return f; }, [&](float x) { f = x; }, 2.f, 0.f).SetLoops(-1).OnComplete([&] {
        ++done;
    });
    Frames(1);
    EXPECT_EQ(f, 2.f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PunchSwingsAndSettlesOnTheStart) {
    Transform* full = Make("full");
    Transform* oneSided = Make("oneSided");
    oneSided->SetLocalPosition({1.f, 1.f, 1.f});
    Tween::PunchScale(full, glm::vec3(0.3f), 0.2f, 5, 1.f).SetEase(Ease::Linear);
    Tween::PunchPosition(oneSided, {0.f, 0.5f, 0.f}, 0.2f, 5, 0.f).SetEase(Ease::Linear);
    // Both measured coordinates start at 1, so the extremes do too.
    float fullMin = 1.f, fullMax = 1.f, sideMin = 1.f, sideMax = 1.f;
    for (int i = 0; i < FramesFor(0.2f); ++i) {
        // The extremes lie between start and end, so each frame is sampled.
        Frames(1);
        fullMin = std::min(fullMin, full->localScale().x);
        fullMax = std::max(fullMax, full->localScale().x);
        sideMin = std::min(sideMin, oneSided->localPosition().y);
        sideMax = std::max(sideMax, oneSided->localPosition().y);
    }
    EXPECT_GT(fullMax, 1.1f);
    // A punch of 0.3 on a scale of 1 may reach at most 1.3; the minimum below 0.95 shows that it
    // also swings to the other side.
    EXPECT_LE(fullMax, 1.3f);
    EXPECT_LT(fullMin, 0.95f);
    EXPECT_GT(sideMax, 1.2f);
    EXPECT_EQ(sideMin, 1.f);  // elasticity 0: never past the start
    EXPECT_EQ(full->localScale(), glm::vec3(1.f));
    EXPECT_EQ(oneSided->localPosition(), glm::vec3(1.f, 1.f, 1.f));
}

TEST_F(TweenTest, SnappingCustomCurvesAndPausing) {
    float snapped = 0.f, curved = 0.f;
    // After 20 frames the plain value would be about 3.33, so a whole number proves the rounding.
    Tween::Float([&] { return snapped; }, [&](float x) { snapped = x; }, 10.f, 1.f)
        .SetEase(Ease::Linear)
        .SetSnapping();
    Tween paused =
        Tween::Float([&] { return curved; }, [&](float x) { curved = x; }, 1.f, 1.f).SetEase([](float t) {
            // The custom curve is a step at half time, which makes it visible whether paused time
            // was counted.
            return t < 0.5f ? 0.f : 1.f;
        });
    Frames(20);
    EXPECT_EQ(snapped, std::round(snapped));
    EXPECT_EQ(curved, 0.f);
    paused.Pause();
    EXPECT_FALSE(paused.IsPlaying());
    Frames(60);
    EXPECT_EQ(curved, 0.f);
    paused.Play();
    // Only unpaused frames count: 20 + 20 are 0.67 s, past the step at 0.5. The 60 paused ones
    // alone would have passed it already.
    Frames(20);
    EXPECT_EQ(curved, 1.f);
}

TEST_F(TweenTest, KeptTweenCanBeRestarted) {
    Transform* t = Make("t");
    int done = 0;
    // Without SetAutoKill(false) the finished tween would be dropped, and Restart would find
    // nothing under the id.
    Tween h = Tween::LocalMoveX(t, 2.f, 0.1f).SetAutoKill(false).SetId("fade in").OnComplete([&] { ++done; });
    Frames(FramesFor(0.1f));
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(Tween::Restart("fade in"), 1);
    // No frame has run since Restart, so the start value is written by that call itself.
    EXPECT_EQ(t->localPosition().x, 0.f);  // back on the start it read the first time
    EXPECT_TRUE(h.IsPlaying());
    Frames(FramesFor(0.1f));
    EXPECT_EQ(t->localPosition().x, 2.f);
    // Each full run reports its own completion, so the restart adds a second call.
    EXPECT_EQ(done, 2);
    h.Kill();
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, HandlesOutliveTheirTweensAndTheEngine) {
    Transform* t = Make("t");
    Tween h = Tween::LocalMoveX(t, 1.f, 0.1f);
    Frames(FramesFor(0.1f));
    EXPECT_FALSE(h.IsActive());
    // Calls on a handle whose tween is gone still return a handle, so chains need no check in
    // between.
    h.SetDelay(1.f).SetEase(Ease::InBack).Kill(true);  // does nothing

    Tween pending = Tween::LocalMoveX(t, 5.f, 10.f);
    // pending has 10 s to run, so only the end of the engine can have ended it.
    eng.reset();  // a new engine starts with no tweens
    EXPECT_FALSE(pending.IsActive());
    eng = std::make_unique<Engine>();
    EXPECT_EQ(TweenSystem::ActiveCount(), 0);
    float f = 0.f;
    Tween::Float([&] { return f; }, [&](float x) { f = x; }, 1.f, 0.1f);
    Frames(FramesFor(0.1f));
    EXPECT_EQ(f, 1.f);
    // A default handle refers to no tween and takes chained calls in the same way.
    EXPECT_EQ(Tween().SetId("x").IsActive(), false);
}

TEST_F(TweenTest, ThrowingSetterIsLoggedAndOnlyThatTweenEnds) {
    float f = 0.f;
    // The throw has to be caught around this one tween, or the healthy one below would not reach
    // its end.
    Tween bad = Tween::Value(0.f, 1.f, 0.5f, [](float) { throw std::runtime_error("setter failed"); });
    Tween::Float([&] { return f; }, [&](float x) { f = x; }, 1.f, 0.5f);
    Frames(FramesFor(0.5f));
    EXPECT_EQ(f, 1.f);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(log.Contains("setter failed"));
    // One error for about 30 frames: the failing tween is dropped at its first throw and does not
    // log again.
    ExpectErrorsAndClear(1);
}
