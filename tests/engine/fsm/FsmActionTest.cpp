// Custom action kinds in graphs: run in turn with the other entry actions, stopped when the state is left,
// checked when the graph loads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FsmTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmActions.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {
// Finishes after `steps` updates; records its hooks with the frame and its agent's name.
class StepsAction : public FsmCustomAction {
  public:
    // Keeps a reference to the log, so the log must outlive the action. The agent's name is
    // copied.
    StepsAction(Strings& log, std::string agent, int steps)
        : log_(log), agent_(std::move(agent)), left_(steps) {}
    void OnEnter() override { _note("enter " + agent_); }
    void OnUpdate(float) override {
        --left_;
        _note("update");
    }
    void OnExit() override { _note("exit"); }
    // With zero steps this is true right after OnEnter, before any update. With two it turns true
    // after the second update, as left_ goes from 2 to 1 to 0.
    bool Finished() const override { return left_ <= 0; }

  private:
    // Joins hook and frame number, for example "update@7", so a test can check order and timing in
    // one comparison.
    void _note(const std::string& what) { log_.push_back(what + "@" + std::to_string(Time::frameCount)); }
    Strings& log_;
    std::string agent_;
    int left_;
};

// Registers the kind "Test.Steps" for the length of one test. The registered function captures
// this fixture, so it has to be unregistered before the fixture goes away.
class FsmActionTest : public FsmTest {
  protected:
    void SetUp() override {
        FsmTest::SetUp();
        // Works in two stages. The outer function checks the parameters when a graph is parsed and
        // either fills error and returns an empty Maker, or returns a Maker. That one creates a
        // new action whenever the graph runs it, so every entry starts with its own step count.
        FsmActions::Register("Test.Steps", [this](const nlohmann::json& params, std::string& error) {
            FsmActions::Maker none;
            // Unknown keys are an error, so a misspelt "step" fails at load and does not quietly
            // run with zero steps.
            for (const auto& [key, value] : params.items()) {
                if (key != "steps") {
                    error = "unknown parameter '" + key + "'";
                    return none;
                }
            }
            // Reads the value as raw JSON first. A missing key becomes 0 and passes, while "two"
            // is reported here. The typed read below would throw on a string and would cut 2.5
            // down to 2.
            if (!params.value("steps", nlohmann::json(0)).is_number_integer()) {
                error = "'steps' must be an int";
                return none;
            }
            const int steps = params.value("steps", 0);
            // steps is captured by value because the Maker is called long after this function has
            // returned.
            return FsmActions::Maker([this, steps](const FsmActionContext& ctx) {
                return std::make_unique<StepsAction>(hooks, ctx.agent->name(), steps);
            });
        });
    }
    void TearDown() override {
        FsmActions::Unregister("Test.Steps");
        FsmTest::TearDown();
    }
    std::shared_ptr<const FsmGraph> Graph(const char* text) {
        auto r = FsmGraph::Parse(text, "acts");
        EXPECT_TRUE(r) << r.error;
        return r.graph;
    }
    // Builds the same text as the action's own log entries, for use in the expected lists.
    std::string At(const char* what, int frame) { return std::string(what) + "@" + std::to_string(frame); }

    Strings hooks;
};

// Two marks enclose a two-step and a zero-step action, so the marks show when the sequence starts
// and when it gets to its end. Finishing leads to B, the event "stop" to C, and "again" from C
// back to A.
constexpr const char* kSequence = R"({"start": "A", "states": {
    "A": {"actions": [{"call": "Test.Mark", "args": ["before"]},
                      {"action": "Test.Steps", "params": {"steps": 2}},
                      {"action": "Test.Steps"},
                      {"call": "Test.Mark", "args": ["after"]}],
          "finished": "B", "on": {"stop": "C"}},
    "B": {}, "C": {"on": {"again": "A"}}}})";
}  // namespace

// In frame f the first mark is set and the first action is entered. It updates in f+1 and f+2, and
// in f+2 the rest follows at once: the second action is entered and done, the last mark is set and
// the state becomes B. Actions that end by themselves get no OnExit.
TEST_F(FsmActionTest, RunsInTurnUpdatingOncePerFrameUntilFinished) {
    FsmRunner* r = Runner(Graph(kSequence));
    const int f = Time::frameCount;  // entered in this frame
    EXPECT_EQ(marks, (Strings{"before"}));
    EXPECT_FALSE(r->ActionsDone());
    Frames(2);
    // Updated from the next frame on; the zero-step one finishes on entry, without updates or exit.
    EXPECT_EQ(hooks, (Strings{At("enter fsm", f), At("update", f + 1), At("update", f + 2),
                              At("enter fsm", f + 2)}));
    EXPECT_EQ(marks, (Strings{"before", "after"}));
    EXPECT_EQ(markFrames.back(), f + 2);
    EXPECT_EQ(r->CurrentState(), "B");
    Frames(2);
    // B has no actions, so further frames add nothing to the four entries.
    EXPECT_EQ(hooks.size(), 4u);
}

// The event arrives after one of two updates. OnExit then runs inside SendEvent, in the same frame
// f+1, and the actions behind the stopped one are not started.
TEST_F(FsmActionTest, LeavingTheStateFirstStopsTheAction) {
    FsmRunner* r = Runner(Graph(kSequence));
    const int f = Time::frameCount;
    Frames(1);
    r->SendEvent("stop");
    EXPECT_EQ(r->CurrentState(), "C");
    EXPECT_EQ(hooks, (Strings{At("enter fsm", f), At("update", f + 1), At("exit", f + 1)}));
    Frames(3);
    EXPECT_EQ(hooks.size(), 3u) << "a stopped action is not updated again";
    EXPECT_EQ(marks, (Strings{"before"}));

    // Re-entry starts a fresh action; replacing the graph stops it too.
    r->SendEvent("again");
    EXPECT_EQ(hooks.back(), At("enter fsm", Time::frameCount));
    ASSERT_TRUE(r->SetGraph(Graph(R"({"start": "Idle", "states": {"Idle": {}}})")));
    EXPECT_EQ(hooks.back(), At("exit", Time::frameCount));
}

// The agent path is looked up from the runner's object downwards, so "Model/Lamp" reaches the
// grandchild of Owner.
TEST_F(FsmActionTest, AgentPathNamesADescendant) {
    auto* owner = GameObject::Create("Owner");
    auto* model = GameObject::Create("Model");
    model->transform()->SetParent(owner->transform());
    GameObject::Create("Lamp")->transform()->SetParent(model->transform());
    auto* r = owner->AddComponent<FsmRunner>();
    ASSERT_TRUE(r->SetGraph(Graph(R"({"start": "A", "states": {"A": {"actions": [
        {"action": "Test.Steps", "agent": "Model/Lamp", "params": {"steps": 1}},
        {"action": "Test.Steps", "agent": "Model/Bulb"},
        {"call": "Test.Mark", "args": ["unreached"]}]}}})")));
    Frames(2);
    // The first ten characters are exactly "enter Lamp". Cutting there leaves out the frame
    // number.
    EXPECT_EQ(hooks.front().substr(0, 10), "enter Lamp");
    // A missing agent fails the action: the rest of the entry is skipped.
    EXPECT_TRUE(marks.empty());
    EXPECT_NE(log.Errors().find("finds no agent 'Model/Bulb' under 'Owner'"), std::string::npos)
        << log.Errors();
    ExpectErrorsAndClear(1);
}

// Every mistake must surface when the graph is parsed, before anything runs. Some are found by the
// graph's own checks, such as the wrong type of 'params', and some by the registered function,
// whose text follows "bad params for 'Test.Steps'".
TEST_F(FsmActionTest, LoadReportsUnknownKindsAndBadParams) {
    struct Case {
        const char* action;
        const char* error;
    };
    const Case cases[] = {
        {R"({"action": "Test.Stepz"})",
         "state 'A' action 0 names unknown action kind 'Test.Stepz'; registered: Test.Steps"},
        {R"({"action": "Test.Steps", "params": {"steps": "two"}})",
         "state 'A' action 0 has bad params for 'Test.Steps': 'steps' must be an int"},
        {R"({"action": "Test.Steps", "params": {"step": 2}})",
         "bad params for 'Test.Steps': unknown parameter 'step'"},
        {R"({"action": "Test.Steps", "params": [2]})", "'params' must be an object"},
        {R"({"action": "Test.Steps", "agent": 3})", "'agent' must be a path"},
        {R"({"action": "Test.Steps", "parms": {}})", "('action') has unknown key 'parms'"},
        {R"({"action": 7})", "'action' must name an action kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Wraps the action in the smallest graph that can hold it. It is the first action of state
        // A, hence "state 'A' action 0" in the expected texts.
        auto r = FsmGraph::Parse(
            std::string(R"({"start": "A", "states": {"A": {"actions": [)") + c.action + "]}}}", "bad");
        EXPECT_FALSE(r);
        // Searches for a part of the message, so a case can list only the words that matter to it.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}
