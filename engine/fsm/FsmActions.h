// The registry of custom action kinds that graphs run by name, filled at start-up next to the commands.
//
//   FsmActions::Register("Blink", [](const nlohmann::json& params, std::string& error) -> FsmActions::Maker {
//       if (params.contains("colour") && !params["colour"].is_string()) {
//           error = "'colour' must be a string";
//           return nullptr;                                 // the graph fails to load with this message
//       }
//       std::string colour = params.value("colour", "red");
//       return [colour](const FsmActionContext& ctx) { return std::make_unique<Blink>(ctx.agent, colour); };
//   });
//
// The factory reads an action's "params" once, when a graph loads (an object; {} when the graph gives
// none) and returns a Maker, or null with `error` set. The runner calls the Maker each time the action's
// state runs it. A loaded graph keeps its Makers: registering a kind again affects graphs loaded later.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/fsm/FsmCustomAction.h"

namespace engine {

class FsmRunner;
class GameObject;

struct FsmActionContext {
    FsmRunner* runner = nullptr;  // the runner executing the action
    GameObject* agent = nullptr;  // the runner's object, or the one the action's "agent" path names
};

class FsmActions {
  public:
    using Maker = std::function<std::unique_ptr<FsmCustomAction>(const FsmActionContext&)>;
    using Factory = std::function<Maker(const nlohmann::json& params, std::string& error)>;

    // Registering a kind again replaces it.
    static void Register(std::string kind, Factory factory);
    static void Unregister(std::string_view kind);
    static bool Has(std::string_view kind);
    // Registered kinds, sorted.
    static std::vector<std::string> Names();
    // "a, b, c" (or "none"), for error messages.
    static std::string NameList();

    // Reads one action's params: its Maker, or null with `error` naming the problem ("names unknown action
    // kind ...", "has bad params for ...": the factory's message, or what it threw).
    static Maker Prepare(std::string_view kind, const nlohmann::json& params, std::string& error);
};

}  // namespace engine
