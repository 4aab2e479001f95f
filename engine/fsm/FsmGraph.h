// A state-machine graph asset: named states that run actions, move on events and on command results,
// or poll a command every frame. Graphs are JSON; FsmRunner executes them.
//
//   {
//     "name": "run",
//     "start": "Stopped",
//     "variables": { "level": "", "focusTime": 0.0 },
//     "states": {
//       "Stopped":   { "on": { "ui play": "Starting" } },
//       "Starting":  { "actions": [
//                        { "call": "AutomatonSystem.NC_Go_Running" },
//                        { "call": "AutomatonSystem.NC_Run0",
//                          "result": { "3": "FirstHalf", "default": "Stopped" } }
//                      ] },
//       "FirstHalf": { "poll": "AutomatonSystem.NC_Run1", "result": { "4": "SecondHalf", "2": "Stopped" },
//                      "on": { "ui pause": "Paused" } },
//       "Fading":    { "actions": [
//                        { "call": "NCM.Game_LoadMap1" },
//                        { "waitSeconds": 1.5 },
//                        { "call": "NCM.Focus", "args": [ 2, 0.5, "fast", true, { "var": "level" } ] },
//                        { "waitSeconds": { "var": "focusTime" } },
//                        { "send": "done", "arg": { "eventArg": true } }
//                      ],
//                      "finished": "Stopped" },
//       "Warning":   { "actions": [
//                        { "action": "Blink", "agent": "Model/Lamp", "params": { "colour": "red" } }
//                      ],
//                      "finished": "Stopped" }
//     }
//   }
//
// Schema:
//   graph      "name" (optional; defaults to the name given to Load), "start" (a state), "states" (object,
//              at least one), "variables" (optional object of literals: their initial values).
//   state      every key optional:
//              "actions"   array run in order on entry (also on re-entry through a transition to itself)
//              "on"        { event: state }, taken whenever the event arrives, also while actions wait
//              "poll"      a command name, or { "call": name, "args": [...] }, called once per frame
//                          (in Update) once the entry actions are done
//              "result"    { "<int>": state, "default": state } on the poll's result (needs "poll")
//              "finished"  state entered as soon as the entry actions are done (not with "poll")
//   action     exactly one of
//              { "call": name, "args": [value...], "result": { "<int>": state, "default": state } }
//                          a matching result leaves the state at once; no match goes on with the next action
//              { "send": event, "arg": value }    event to this graph, handled once the actions stop
//              { "set": variable, "value": value }
//              { "waitSeconds": number }           game (scaled) time; at least until the next frame
//              { "waitRealSeconds": number }       unscaled time
//              { "waitFrames": int >= 1 }
//              { "action": kind, "params": {...}, "agent": "child/path" }
//                          a kind registered with FsmActions; its params (optional, an object) are checked
//                          when the graph loads. The runner starts it, updates it once per frame until it
//                          finishes (the next action waits) and stops it when the state is left first.
//                          It acts on the runner's object, or on the descendant "agent" names.
//   value      a literal (bool, int, float, string), { "var": name } or { "eventArg": true } (the string
//              that came with the event that entered the state). Wait amounts take a literal or a variable.
//
// Loading checks the whole graph: unknown keys, unknown target states and variables, commands missing from
// FsmCommands and action kinds missing from FsmActions (register first), bad action params, "result" on a
// command that returns nothing. Every problem is reported.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/fsm/FsmActions.h"
#include "engine/fsm/FsmContext.h"
#include "engine/fsm/FsmValue.h"

namespace engine {

struct FsmValueRef {
    enum class Kind { Literal, Var, EventArg };
    Kind kind = Kind::Literal;
    FsmValue literal;
    std::string var;
};

// Targets are state indices into FsmGraph::states().
struct FsmResultMap {
    std::vector<std::pair<int, int>> cases;  // result -> state
    int defaultTarget = -1;
    bool empty() const { return cases.empty() && defaultTarget < 0; }
    // The state for a result, or -1 when the map does not route it.
    int Target(int result) const;
};

struct FsmCall {
    std::string command;
    std::vector<FsmValueRef> args;
    FsmResultMap result;
};

enum class FsmActionKind { Call, Send, Set, WaitSeconds, WaitRealSeconds, WaitFrames, Custom };

struct FsmAction {
    FsmActionKind kind = FsmActionKind::Call;
    FsmCall call;            // Call
    std::string name;        // Send: the event; Set: the variable; Custom: the kind
    std::string agent;       // Custom: path below the runner's object; empty for the object itself
    FsmActions::Maker make;  // Custom
    FsmValueRef value;       // Send: the event argument; Set: the value; waits: the amount
};

struct FsmState {
    std::string name;
    std::vector<FsmAction> actions;
    std::map<std::string, int, std::less<>> on;  // event -> state
    std::optional<FsmCall> poll;                 // its result map routes the poll's results
    int finished = -1;
};

class FsmGraph;

// What loading gives: the graph, or null and a message naming every problem.
struct FsmLoadResult {
    std::shared_ptr<const FsmGraph> graph;
    std::string error;
    explicit operator bool() const { return graph != nullptr; }
};

class FsmGraph {
  public:
    // `name` names the graph when the JSON has no "name", and the messages of a graph that has none.
    static FsmLoadResult Load(const nlohmann::json& j, std::string_view name);
    static FsmLoadResult Parse(std::string_view text, std::string_view name);
    // Reads a graph file; the file's stem is the default name.
    static FsmLoadResult LoadFile(const std::filesystem::path& path);

    const std::string& name() const { return name_; }
    int start() const { return start_; }
    const std::vector<FsmState>& states() const { return states_; }
    const FsmVariables& variables() const { return variables_; }
    // Index of a state, or -1.
    int FindState(std::string_view name) const;

    // Checks the graph's commands against the registry as it is now; empty when all are there.
    std::string CheckCommands() const;

  private:
    friend class FsmGraphLoader;
    std::string name_;
    int start_ = -1;
    std::vector<FsmState> states_;
    FsmVariables variables_;
};

}  // namespace engine
