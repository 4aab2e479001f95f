// Loading graph assets: the fixtures load, and every kind of mistake is reported by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "FsmTestSupport.h"

using namespace engine;

TEST_F(FsmTest, FixtureGraphsLoad) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FixturePath(""))) {
        SCOPED_TRACE(entry.path().string());
        auto r = FsmGraph::LoadFile(entry.path());
        EXPECT_TRUE(r) << r.error;
        ++count;
    }
    EXPECT_GE(count, 3);
    auto run = LoadFixture("run.json");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->name(), "run");
    EXPECT_EQ(run->states()[run->start()].name, "Stopped");
}

TEST_F(FsmTest, LoadReportsMistakes) {
    Add("Void", [] {});
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"name": "run", "start": "A", "states": {"A": {"poll": "NC_Run3"}}})",
         "graph 'run' state 'A' names unknown command 'NC_Run3'; registered: "},
        {R"({"start": "A", "states": {"A": {"actions": [{"call": "Nope"}]}}})",
         "graph 'bad' state 'A' action 0 names unknown command 'Nope'"},
        {R"({"start": "A", "states": {"A": {"on": {"ui play": "Runing"}}}})",
         "state 'A' event 'ui play' goes to unknown state 'Runing'; states: A"},
        {R"({"start": "A", "states": {"A": {"poll": "AutomatonSystem.NC_Run1", "result": {"4": "B"}}}})",
         "result 4 goes to unknown state 'B'"},
        {R"({"start": "A", "states": {"A": {"finished": "Z"}}})", "'finished' goes to unknown state 'Z'"},
        {R"({"states": {"A": {}}})", "graph 'bad' needs 'start'"},
        {R"({"start": "Q", "states": {"A": {}}})", "starts in unknown state 'Q'; states: A"},
        {R"({"start": "A", "states": {}})", "needs 'states'"},
        {R"({"start": "A", "states": {"A": {"actions": [{"call": "Void", "result": {"0": "A"}}]}}})",
         "routes on the result of 'Void', which returns nothing"},
        {R"({"start": "A", "states": {"A": {"reslt": {}}}})", "state 'A' has unknown key 'reslt'"},
        {R"({"start": "A", "states": {"A": {"result": {"0": "A"}}}})", "has 'result' without 'poll'"},
        {R"({"start": "A", "states": {"A": {"poll": "Void", "finished": "A"}}})",
         "both 'poll' and 'finished'"},
        {R"({"start": "A", "states": {"A": {"actions": [{"send": "x", "waitFrames": 2}]}}})",
         "has both 'send' and 'waitFrames'"},
        {R"({"start": "A", "states": {"A": {"actions": [{"waitFrames": 0}]}}})", "waitFrames needs an int"},
        {R"({"start": "A", "states": {"A": {"actions": [{"waitSeconds": -1}]}}})", "0 or more"},
        {R"({"start": "A", "states": {"A": {"actions": [{"waitSeconds": {"var": "t"}}]}}})",
         "reads undeclared variable 't'"},
        {R"({"start": "A", "states": {"A": {"actions": [{"set": "t", "value": 1}]}}})",
         "'set' must name a declared variable"},
        {R"({"start": "A", "states": {"A": {"actions": [{"call": "Void", "args": [[1]]}]}}})",
         "argument 0 must be a bool, int, float or string"},
        {R"({"start": "A", "states": {"A": {"actions": [{"call": "Void", "arg": 1}]}}})",
         "('call') has unknown key 'arg'"},
        {R"({"start": "A", "states": {"A": {"poll": "Void", "result": {"x": "A"}}}})",
         "result key 'x' is neither an int nor 'default'"},
        {R"({"start": "A", "variables": {"big": 3000000000}, "states": {"A": {}}})",
         "variable 'big' needs a bool, int, float or string value"},
        {R"({"start": "A", "states": {"A": {}}, "extra": 1})", "has unknown key 'extra'"},
        {R"([1, 2])", "graph 'bad' is not a JSON object"},
        {R"({"start": "A", "states": {"A": {})", "graph 'bad' is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto r = FsmGraph::Parse(c.json, "bad");
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    // The registered list names the commands there are.
    auto r = FsmGraph::Parse(cases[0].json, "bad");
    EXPECT_NE(r.error.find("AutomatonSystem.NC_Run0, AutomatonSystem.NC_Run1"), std::string::npos) << r.error;
}

TEST_F(FsmTest, LoadReportsEveryMistakeAtOnce) {
    auto r = FsmGraph::Parse(R"({"start": "A", "states": {
        "A": {"on": {"x": "Nowhere"}, "actions": [{"call": "Missing1"}]},
        "B": {"poll": "Missing2"} }})",
                             "many");
    ASSERT_FALSE(r);
    EXPECT_NE(r.error.find("'Nowhere'"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("'Missing1'"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("'Missing2'"), std::string::npos) << r.error;
    EXPECT_EQ(std::count(r.error.begin(), r.error.end(), '\n'), 2);
}

TEST_F(FsmTest, LoadFileNamesTheGraphAfterTheFile) {
    auto missing = FsmGraph::LoadFile(FixturePath("absent.json"));
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("absent.json' cannot be read"), std::string::npos) << missing.error;

    auto tmp = std::filesystem::temp_directory_path() / "fsm_unnamed_graph.json";
    { std::ofstream(tmp) << R"({"start": "A", "states": {"A": {}}})"; }
    auto r = FsmGraph::LoadFile(tmp);
    std::filesystem::remove(tmp);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.graph->name(), "fsm_unnamed_graph");
}
