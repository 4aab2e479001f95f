// The command registry: one sorted table of names.
#include "engine/fsm/FsmCommands.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Maps command names to callables that graphs run by name. Registration stores the callable with a
// flag for whether it returns a result; the graph loader reads Has and HasResult to reject bad
// graphs early, and Call looks the name up and runs it. All methods share the static map in
// Table(), whose transparent comparison finds a string_view without building a string.
struct Entry {
    FsmCommands::Fn fn;
    bool hasResult = false;
};
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}
}  // namespace

void FsmCommands::_add(std::string name, Fn fn, bool hasResult) {
    Table()[std::move(name)] = Entry{std::move(fn), hasResult};
}

void FsmCommands::Unregister(std::string_view name) {
    auto it = Table().find(name);
    if (it != Table().end()) Table().erase(it);
}

bool FsmCommands::Has(std::string_view name) {
    return Table().find(name) != Table().end();
}

bool FsmCommands::HasResult(std::string_view name) {
    auto it = Table().find(name);
    return it != Table().end() && it->second.hasResult;
}

std::vector<std::string> FsmCommands::Names() {
    std::vector<std::string> out;
    out.reserve(Table().size());
    for (const auto& [name, entry] : Table()) out.push_back(name);
    return out;
}

std::string FsmCommands::NameList() {
    std::string out;
    for (const auto& [name, entry] : Table()) {
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out.empty() ? "none" : out;
}

std::optional<int> FsmCommands::Call(std::string_view name, FsmContext& ctx) {
    auto it = Table().find(name);
    if (it == Table().end()) throw std::out_of_range(Str("no graph command named '", name, "'"));
    // Copy: the command may re-register itself or others while it runs.
    Fn fn = it->second.fn;
    // A copy runs, so changes a command makes to values it captured by copy are gone at the next
    // call.
    return fn(ctx);
}

}  // namespace engine
