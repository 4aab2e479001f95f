// Routine waits, child routines and cancellation with the owner.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
// Its routines write a step to the list after each wait, many with the frame number, so the tests
// can see exactly when a routine went on. StartRoutine runs a routine up to its first wait within
// the call; after that the engine's frames resume it. The owner decides whether it lives on:
// deactivating or destroying the object ends it, and an inactive owner cannot start one. The tests
// move time by whole frames, so the expected numbers can be counted by hand.
struct Host : Component {
    std::vector<std::string> steps;
    bool flag = false;

    Routine Child() {
        steps.push_back("child-1");
        co_await NextFrame();
        steps.push_back("child-2");
    }
    Routine Waits() {
        steps.push_back("start@" + std::to_string(Time::frameCount));
        co_await NextFrame();
        steps.push_back("next@" + std::to_string(Time::frameCount));
        co_await Frames(3);
        steps.push_back("frames@" + std::to_string(Time::frameCount));
        co_await Seconds(0.1f);  // 6 frames of 1/60
        steps.push_back("seconds@" + std::to_string(Time::frameCount));
        co_await Until([this] { return flag; });
        steps.push_back("until@" + std::to_string(Time::frameCount));
        co_await Child();
        steps.push_back("after-child@" + std::to_string(Time::frameCount));
        co_await EndOfFrame();
        steps.push_back("eof@" + std::to_string(Time::frameCount));
    }
    // Never ends by itself, so only its owner or StopRoutine can finish it. The wait in each round
    // hands control back to the engine; without it the loop would never return.
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame();
        }
    }
    // The wait comes first so that the exception is thrown when a frame resumes the routine, not
    // inside StartRoutine.
    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("step failed");
    }
};

// The list belongs to the test, which must set the pointer before a frame runs, because LateUpdate
// uses it without a check.
struct EofProbe : Component {
    std::vector<std::string>* out = nullptr;
    void LateUpdate() override { out->push_back("late"); }
};
}  // namespace

class RoutineTest : public EngineTest {};

TEST_F(RoutineTest, WaitsResumeInTheRightFrames) {
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    Frames(1);  // frame 1
    h->StartRoutine(h->Waits());
    EXPECT_EQ(h->steps, (std::vector<std::string>{"start@1"}));
    Frames(1);
    EXPECT_EQ(h->steps.back(), "next@2");
    // Three frames from frame 2 end at frame 5, and the six frames of the timed wait then end at
    // 11.
    Frames(3);
    EXPECT_EQ(h->steps.back(), "frames@5");
    Frames(6);
    EXPECT_EQ(h->steps.back(), "seconds@11");
    // These frames, 12 to 16, show that Until keeps waiting while the flag is false.
    Frames(5);
    EXPECT_EQ(h->steps.back(), "seconds@11");
    h->flag = true;
    Frames(1);
    // The child's first step runs at once, its second next frame, then the parent goes on.
    EXPECT_EQ(h->steps.back(), "child-1");
    Frames(1);
    // The parent goes on in the frame the child ends, and its end-of-frame step runs in that frame too.
    EXPECT_EQ(std::vector<std::string>(h->steps.end() - 3, h->steps.end()),
              (std::vector<std::string>{"child-2", "after-child@18", "eof@18"}));
}

TEST_F(RoutineTest, ScaledSecondsFollowTimeScale) {
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    // At half speed each frame adds 1/120 of scaled time, so 0.1 takes 12 frames, while the real
    // wait takes 6. After 7 frames only the real one is done; after 13 both are.
    Time::timeScale = 0.5f;
    // The host is passed as a parameter because a coroutine copies its parameters into its own
    // frame, whereas a capture would live in the lambda object and need that to outlive the
    // routine.
    auto r = [](Host* host) -> Routine {
        co_await Seconds(0.1f);
        host->steps.push_back("scaled");
    };
    auto rr = [](Host* host) -> Routine {
        co_await RealSeconds(0.1f);
        host->steps.push_back("real");
    };
    h->StartRoutine(r(h));
    h->StartRoutine(rr(h));
    Frames(7);
    EXPECT_EQ(h->steps, (std::vector<std::string>{"real"}));
    Frames(6);
    EXPECT_EQ(h->steps, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, EndsWithOwnerDeactivationDestructionOrStop) {
    Host* a = GameObject::Create("a")->AddComponent<Host>();
    Host* b = GameObject::Create("b")->AddComponent<Host>();
    Host* c = GameObject::Create("c")->AddComponent<Host>();
    a->StartRoutine(a->Forever());
    b->StartRoutine(b->Forever());
    RoutineHandle hc = c->StartRoutine(c->Forever());
    Frames(1);
    a->gameObject()->SetActive(false);
    GameObject::Destroy(b->gameObject());
    c->StopRoutine(hc);
    // StopRoutine takes effect at once, without waiting for a frame.
    EXPECT_FALSE(hc.IsRunning());
    // The counts are taken before the frames run, so a single extra tick would show. Nothing is
    // read from b, whose object is destroyed in those frames.
    size_t aSteps = a->steps.size(), cSteps = c->steps.size();
    Frames(3);
    EXPECT_EQ(a->steps.size(), aSteps);
    EXPECT_EQ(c->steps.size(), cSteps);
    EXPECT_EQ(eng->routines().RunningCount(), 0);
    a->gameObject()->SetActive(true);  // reactivation does not revive routines
    Frames(1);
    EXPECT_EQ(a->steps.size(), aSteps);
}

TEST_F(RoutineTest, InactiveOwnerRefusesAndExceptionEndsRoutine) {
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    h->gameObject()->SetActive(false);
    // A refused start still returns a handle, one that reports it is not running.
    RoutineHandle none = h->StartRoutine(h->Forever());
    EXPECT_FALSE(none.IsRunning());
    EXPECT_TRUE(log.Contains("routine not started"));
    h->gameObject()->SetActive(true);
    RoutineHandle f = h->StartRoutine(h->Fails());
    Frames(2);
    EXPECT_FALSE(f.IsRunning());
    EXPECT_TRUE(log.Contains("step failed"));
    ExpectErrorsAndClear(1);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
    std::vector<std::string> order;
    GameObject* go = GameObject::Create("p");
    go->AddComponent<EofProbe>()->out = &order;
    Host* h = go->AddComponent<Host>();
    auto r = [](std::vector<std::string>* o) -> Routine {
        co_await NextFrame();
        o->push_back("next");
        co_await EndOfFrame();
        o->push_back("eof");
    };
    h->StartRoutine(r(&order));
    Frames(1);
    // A routine waiting for the next frame resumes before LateUpdate, and its end-of-frame step
    // follows in the same frame.
    EXPECT_EQ(order, (std::vector<std::string>{"next", "late", "eof"}));
}
