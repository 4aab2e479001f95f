// The graph runner over the fixture graphs: the run loop's polls, results, waits, re-entrant events, errors.
#include <gtest/gtest.h>

#include <vector>

#include "FsmTestSupport.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {
std::string At(const char* name, int frame) {
    return std::string(name) + "@" + std::to_string(frame);
}
}  // namespace

TEST_F(FsmTest, RunLoopPollsOncePerFrameAndRoutesTheirCodes) {
    FsmRunner* r = Runner(LoadFixture("run.json"));
    EXPECT_EQ(r->CurrentState(), "Stopped");
    results["NC_Run0"] = {3};
    results["NC_Run1"] = {0, 4, 2};
    results["NC_Run2"] = {0, 3};
    const int f = Time::frameCount;

    r->SendEvent("ui play");
    EXPECT_EQ(r->CurrentState(), "FirstHalf");
    EXPECT_EQ(calls, (Strings{"NC_Go_Running", At("NC_Run0", f)}));
    Frames(5);

    // 4 moves to the second half, polled from the next frame on: never two polls in one frame.
    EXPECT_EQ(calls,
              (Strings{"NC_Go_Running", At("NC_Run0", f), At("NC_Run1", f + 1), At("NC_Run1", f + 2),
                       At("NC_Run2", f + 3), At("NC_Run2", f + 4), At("NC_Run1", f + 5), "NC_On_Accident"}));
    EXPECT_EQ(r->CurrentState(), "Stopped");
    EXPECT_EQ(Entered(r), (Strings{"Stopped", "Starting", "FirstHalf", "SecondHalf", "FirstHalf", "Accident",
                                   "Stopped"}));
    Frames(3);
    EXPECT_EQ(calls.size(), 8u) << "a stopped graph polls nothing";
}

TEST_F(FsmTest, PauseHoldsTheHalfAndResumeContinuesIt) {
    FsmRunner* r = Runner(LoadFixture("run.json"));
    results["NC_Run0"] = {3};
    results["NC_Run1"] = {4};
    r->SendEvent("ui play");
    Frames(1);
    ASSERT_EQ(r->CurrentState(), "SecondHalf");

    r->SendEvent("ui pause");
    EXPECT_EQ(r->CurrentState(), "PausedSecond");
    calls.clear();
    Frames(5);
    r->SendEvent("ui pause");  // no transition for it here: ignored
    EXPECT_TRUE(calls.empty());

    r->SendEvent("app resume");
    EXPECT_EQ(r->CurrentState(), "SecondHalf");
    Frames(1);
    EXPECT_EQ(calls, (Strings{"NC_Resume_Running", At("NC_Run2", Time::frameCount)}));

    r->SendEvent("force stop");
    EXPECT_EQ(r->CurrentState(), "Stopped");
    EXPECT_EQ(calls.back(), "NC_Go_Stop");
}

TEST_F(FsmTest, FirstPollResultPicksTheBranch) {
    struct Case {
        int run0;
        const char* state;
        const char* lastCall;
    };
    const Case cases[] = {
        {3, "FirstHalf", "NC_Run0"},
        {1, "Goal", "NC_On_Goal"},  // its own "ui pause" arrives after the transition and is ignored
        {2, "Stopped", "NC_On_Accident"},
        {0, "Stopped", "NC_On_Accident"},  // no route for 0: "default"
    };
    auto graph = LoadFixture("run.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run0);
        FsmRunner* r = Runner(graph);
        results["NC_Run0"] = {c.run0};
        calls.clear();
        r->SendEvent("ui play");
        EXPECT_EQ(r->CurrentState(), c.state);
        EXPECT_EQ(calls.back().substr(0, calls.back().find('@')), c.lastCall);
    }
    FsmRunner* r = Runner(graph);
    results["NC_Run0"] = {1};
    r->SendEvent("ui play");
    r->SendEvent("FsmOnFinishUIModify");
    EXPECT_EQ(r->CurrentState(), "Stopped");
    EXPECT_EQ(calls.back(), "NC_Go_Stop");
}

TEST_F(FsmTest, WaitsCountFixedFrames) {
    struct Case {
        const char* event;
        float timeScale;
        int frames;  // frames after the event until the mark
    };
    const Case cases[] = {
        {"seconds", 1.f, 30}, {"seconds", 2.f, 15}, {"seconds", 0.5f, 60}, {"real", 2.f, 30},
        {"frames", 1.f, 3},   {"frames", 3.f, 3},   {"var", 1.f, 15},
    };
    auto graph = LoadFixture("waits.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " x" + std::to_string(c.timeScale));
        FsmRunner* r = Runner(graph);
        Time::timeScale = c.timeScale;
        marks.clear();
        markFrames.clear();
        const int f = Time::frameCount;
        r->SendEvent(c.event);
        Frames(c.frames - 1);
        EXPECT_TRUE(marks.empty());
        Frames(1);
        ASSERT_EQ(markFrames, std::vector<int>{f + c.frames});
        EXPECT_EQ(r->CurrentState(), "Idle");
        Time::timeScale = 1.f;
    }
}

TEST_F(FsmTest, EventDuringWaitLeavesAndDropsTheRest) {
    FsmRunner* r = Runner(LoadFixture("waits.json"));
    r->SendEvent("seconds");
    Frames(10);
    r->SendEvent("cancel");
    EXPECT_EQ(r->CurrentState(), "Idle");
    Frames(60);
    EXPECT_TRUE(marks.empty());

    // Re-entering starts the actions and the wait over.
    r->SendEvent("seconds");
    Frames(29);
    EXPECT_TRUE(marks.empty());
    Frames(1);
    EXPECT_EQ(marks, Strings{"seconds"});
}

TEST_F(FsmTest, EventsSentDuringAStepWaitForItsEnd) {
    FsmRunner* r = Runner(LoadFixture("flow.json"));
    r->SetVariable("level", std::string("L7"));
    r->SendEvent("go");
    // "next" from the command and "again" from the send action are handled in order once the entry is done.
    EXPECT_EQ(marks, (Strings{"command in Reentry", "still in Reentry", "after command send", "end of entry",
                              "next", "L7"}));
    EXPECT_EQ(Entered(r), (Strings{"Title", "Reentry", "Next", "Again"}));
}

TEST_F(FsmTest, EventArgumentsVariablesAndDefaultResult) {
    std::vector<std::string> picks;
    Add("Test.Pick", [&](FsmContext& ctx) {
        picks.push_back(Str(ctx.StringArg(0), "|", ctx.IntArg(1), "|", ctx.FloatArg(2), "|", ctx.BoolArg(3),
                            "|", ctx.FloatArg(4), "|", ctx.eventArg()));
        return ctx.StringArg(0) == "again" ? 3 : 5;
    });
    FsmRunner* r = Runner(LoadFixture("flow.json"));
    r->SendEvent("SelectMap", "1-1");
    EXPECT_EQ(picks, (Strings{"1-1|7|1.5|1|2|1-1", "again|0|0|0|2|1-1"}));
    // 5 has no route and no default: the actions go on; 3 falls to "default".
    EXPECT_EQ(marks, (Strings{"no route", "editor"}));
    EXPECT_EQ(r->CurrentState(), "Editor");
    EXPECT_EQ(r->eventArg(), "1-1");
    ASSERT_NE(r->GetVariable("level"), nullptr);
    EXPECT_EQ(std::get<std::string>(*r->GetVariable("level")), "1-1");
}

TEST_F(FsmTest, EventsBeforeTheStartAreKept) {
    auto* r = GameObject::Create("fsm")->AddComponent<FsmRunner>();
    ASSERT_TRUE(r->SetGraph(LoadFixture("run.json")));
    results["NC_Run0"] = {3};
    r->SendEvent("ui play");
    EXPECT_EQ(r->CurrentState(), "");
    Frames(1);
    EXPECT_EQ(r->CurrentState(), "FirstHalf");
    EXPECT_EQ(calls.back(), At("NC_Run1", 1)) << "Start comes before the first Update";
}

TEST_F(FsmTest, ThrowingCommandLeavesTheGraphInItsState) {
    int polls = 0;
    Add("Test.Throw", [] { throw std::runtime_error("no level named 'x'"); });
    Add("Test.ThrowOnce", [&] {
        if (++polls == 1) throw std::runtime_error("not yet");
        return 1;
    });
    auto loaded = FsmGraph::Parse(R"({
        "start": "A",
        "states": {
            "A": { "on": { "go": "B", "poll": "P" } },
            "B": { "actions": [ { "call": "Test.Throw" }, { "call": "Test.Mark", "args": [ "after" ] } ],
                   "finished": "A", "on": { "back": "A" } },
            "P": { "poll": "Test.ThrowOnce", "result": { "1": "A" } }
        } })",
                                  "boom");
    ASSERT_TRUE(loaded) << loaded.error;
    FsmRunner* r = Runner(loaded.graph);

    r->SendEvent("go");
    EXPECT_EQ(r->CurrentState(), "B");
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(log.Contains("graph 'boom' state 'B': command 'Test.Throw' failed: no level named 'x'"));
    ExpectErrorsAndClear(1);
    r->SendEvent("back");
    EXPECT_EQ(r->CurrentState(), "A");

    r->SendEvent("poll");
    Frames(1);
    EXPECT_EQ(r->CurrentState(), "P");
    ExpectErrorsAndClear(1);
    Frames(1);
    EXPECT_EQ(r->CurrentState(), "A");
    EXPECT_EQ(polls, 2);
}

TEST_F(FsmTest, RunnerRefusesGraphsItCannotRun) {
    auto* r = GameObject::Create("fsm")->AddComponent<FsmRunner>();
    EXPECT_FALSE(r->SetGraph(nullptr));
    auto graph = LoadFixture("run.json");
    FsmCommands::Unregister("AutomatonSystem.NC_Run2");
    EXPECT_FALSE(r->SetGraph(graph));
    Frames(1);
    EXPECT_FALSE(r->IsStarted());
    EXPECT_EQ(r->CurrentState(), "");
    EXPECT_TRUE(
        log.Contains("refuses graph 'run': graph 'run' state 'SecondHalf' names unknown command "
                     "'AutomatonSystem.NC_Run2'; registered: AutomatonSystem.NC_Go_Pause"));
    ExpectErrorsAndClear(2);
}

TEST_F(FsmTest, EndlessMovesAreCutOff) {
    for (const char* text : {
             R"({ "start": "A", "states": { "A": { "finished": "B" }, "B": { "finished": "A" } } })",
             R"({ "start": "A", "states": { "A": { "actions": [ { "send": "x" } ], "on": { "x": "A" } } } })",
         }) {
        SCOPED_TRACE(text);
        auto loaded = FsmGraph::Parse(text, "loop");
        ASSERT_TRUE(loaded) << loaded.error;
        FsmRunner* r = Runner(loaded.graph);
        EXPECT_TRUE(r->IsStarted());
        ExpectErrorsAndClear(1);
        EXPECT_EQ(r->EnteredStates().size(), FsmRunner::kEnteredCapacity);
    }
}
