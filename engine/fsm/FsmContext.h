// What a graph command sees when it runs: its arguments, the graph's variables and the event argument.
//
//   FsmCommands::Register("Title_PlayLocalLevel", [](FsmContext& ctx) {
//       LevelManager::PlayLocal(ctx.eventArg());     // the map name that came with "free play"
//   });
//   FsmCommands::Register("Mouse_EnterContextMode", [](FsmContext& ctx) {
//       float wait = EnterContext(ctx.IntArg(0), ctx.FloatArg(1));
//       ctx.SetVar("focusTime", wait);               // the graph waits {"var": "focusTime"} seconds
//   });
//
// Argument accessors throw std::invalid_argument for a missing argument or one of the wrong type (an int
// is accepted where a float is asked); the runner logs it as the command's error.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmValue.h"

namespace engine {

class FsmRunner;

using FsmVariables = std::map<std::string, FsmValue, std::less<>>;

class FsmContext {
  public:
    FsmContext(std::string_view command, std::vector<FsmValue> args, const std::string& eventArg,
               FsmVariables& variables, FsmRunner* runner)
        : command_(command),
          args_(std::move(args)),
          eventArg_(eventArg),
          variables_(variables),
          runner_(runner) {}

    std::string_view command() const { return command_; }
    const std::vector<FsmValue>& args() const { return args_; }
    std::size_t ArgCount() const { return args_.size(); }
    bool BoolArg(std::size_t i) const;
    int IntArg(std::size_t i) const;
    float FloatArg(std::size_t i) const;
    const std::string& StringArg(std::size_t i) const;

    // The argument of the event that entered the current state ("" when none).
    const std::string& eventArg() const { return eventArg_; }

    // Graph variables: a command may read and write them (a write may add a variable).
    const FsmValue* Var(std::string_view name) const;
    void SetVar(std::string_view name, FsmValue value);

    // The runner executing the graph; null when a command is called outside a runner (tests).
    // Events it is sent from inside a command are queued until the current step completes.
    FsmRunner* runner() const { return runner_; }

  private:
    const FsmValue& _arg(std::size_t i, const char* wanted) const;

    std::string_view command_;
    std::vector<FsmValue> args_;
    const std::string& eventArg_;
    FsmVariables& variables_;
    FsmRunner* runner_;
};

}  // namespace engine
