// The registry of commands that graphs call by name, filled at start-up.
//
//   FsmCommands::Register("AutomatonSystem.NC_Go_Running", [] { AutomatonSystem::NC_Go_Running(); });
//   FsmCommands::Register("AutomatonSystem.NC_Run1", [] { return AutomatonSystem::NC_Run1(); });  // int
//   FsmCommands::Register("NCM.IsCurrentLevelHasTutor", [] { return HasTutor(); });         // bool
//   FsmCommands::Register("NCM.Title_PlayLocalLevel", [](FsmContext& ctx) { Play(ctx.eventArg()); });
//
// A command is any callable taking `FsmContext&` or nothing and returning void, int or bool (true is 1):
// a graph may route on the result of the latter two. Names are plain strings; dots carry no meaning.
// Registering a name again replaces the command. Graphs are checked against the registry when they are
// loaded and when a runner takes them, so register before loading.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/fsm/FsmContext.h"

namespace engine {

class FsmCommands {
  public:
    using Fn = std::function<std::optional<int>(FsmContext&)>;

    template <typename F>
    static void Register(std::string name, F fn) {
        constexpr bool withContext = std::is_invocable_v<F&, FsmContext&>;
        static_assert(withContext || std::is_invocable_v<F&>, "a command takes FsmContext& or nothing");
        using R = typename std::conditional_t<withContext, std::invoke_result<F&, FsmContext&>,
                                              std::invoke_result<F&>>::type;
        static_assert(std::is_void_v<R> || std::is_same_v<R, int> || std::is_same_v<R, bool>,
                      "a command returns void, int or bool");
        Fn wrapped = [fn = std::move(fn)](FsmContext& ctx) mutable -> std::optional<int> {
            auto call = [&]() -> decltype(auto) {
                if constexpr (withContext) {
                    return fn(ctx);
                } else {
                    (void)ctx;
                    return fn();
                }
            };
            if constexpr (std::is_void_v<R>) {
                call();
                return std::nullopt;
            } else {
                return static_cast<int>(call());
            }
        };
        _add(std::move(name), std::move(wrapped), !std::is_void_v<R>);
    }

    static void Unregister(std::string_view name);
    static bool Has(std::string_view name);
    // The command returns a result a graph can route on (int or bool).
    static bool HasResult(std::string_view name);
    // Registered names, sorted.
    static std::vector<std::string> Names();
    // "a, b, c" (or "none"), for error messages.
    static std::string NameList();

    // Runs a command; nullopt for a void command. Throws std::out_of_range for an unknown name; whatever
    // the command throws passes through (the runner catches it).
    static std::optional<int> Call(std::string_view name, FsmContext& ctx);

  private:
    static void _add(std::string name, Fn fn, bool hasResult);
};

}  // namespace engine
