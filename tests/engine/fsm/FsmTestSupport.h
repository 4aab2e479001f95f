// Shared by the graph tests: a fixture that registers recording commands and builds runners.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/fsm/FsmCommands.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/FsmRunner.h"

class FsmTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Every command records "name" (or "name:arg" for marks) with the frame it ran in.
        for (const char* name :
             {"NC_Go_Stop", "NC_Go_Running", "NC_Go_Pause", "NC_Resume_Running", "NC_On_Accident"}) {
            Add(std::string("AutomatonSystem.") + name,
                [this, n = std::string(name)] { calls.push_back(n); });
        }
        Add("AutomatonSystem.NC_On_Goal", [this](engine::FsmContext& ctx) {
            calls.push_back("NC_On_Goal");
            ctx.runner()->SendEvent("ui pause");  // as the automaton does, from inside the command
        });
        for (const char* name : {"NC_Run0", "NC_Run1", "NC_Run2"}) {
            Add(std::string("AutomatonSystem.") + name, [this, n = std::string(name)] {
                calls.push_back(n + "@" + std::to_string(engine::Time::frameCount));
                auto& q = results[n];
                if (q.empty()) return 0;
                int r = q.front();
                q.pop_front();
                return r;
            });
        }
        Add("Test.Mark", [this](engine::FsmContext& ctx) {
            marks.push_back(ctx.StringArg(0));
            markFrames.push_back(engine::Time::frameCount);
        });
        Add("Test.Pick", [] { return 0; });  // tests that look at its arguments replace it
        Add("Test.SendFromCommand", [this](engine::FsmContext& ctx) {
            marks.push_back("command in " + ctx.runner()->CurrentState());
            ctx.runner()->SendEvent(ctx.StringArg(0));
            marks.push_back("still in " + ctx.runner()->CurrentState());
        });
    }
    void TearDown() override {
        for (const auto& n : registered) engine::FsmCommands::Unregister(n);
        EngineTest::TearDown();
    }

    template <typename F>
    void Add(const std::string& name, F fn) {
        engine::FsmCommands::Register(name, std::move(fn));
        registered.push_back(name);
    }

    static std::string FixturePath(const std::string& file) {
        return std::string(TP_SOURCE_DIR) + "/tests/fixtures/graphs/" + file;
    }
    std::shared_ptr<const engine::FsmGraph> LoadFixture(const std::string& file) {
        auto r = engine::FsmGraph::LoadFile(FixturePath(file));
        EXPECT_TRUE(r) << r.error;
        return r.graph;
    }
    // A started runner: the graph enters its start state in the first frame.
    engine::FsmRunner* Runner(std::shared_ptr<const engine::FsmGraph> graph) {
        auto* r = engine::GameObject::Create("fsm")->AddComponent<engine::FsmRunner>();
        EXPECT_TRUE(r->SetGraph(std::move(graph)));
        Frames(1);
        EXPECT_TRUE(r->IsStarted());
        return r;
    }
    std::vector<std::string> Entered(const engine::FsmRunner* r) {
        return {r->EnteredStates().begin(), r->EnteredStates().end()};
    }

    std::vector<std::string> calls;
    std::map<std::string, std::deque<int>> results;
    std::vector<std::string> marks;
    std::vector<int> markFrames;
    std::vector<std::string> registered;
};
