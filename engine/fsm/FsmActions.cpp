// The custom action registry: one sorted table of kinds.
#include "engine/fsm/FsmActions.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Maps action kinds to factories and turns a kind plus its params into a Maker when a graph loads.
// Every method goes through this function's static map, which is built on first use, so
// registration works even during static initialisation. Prepare looks the kind up, runs its
// factory and shapes failures into text that the graph loader puts after the action's location.
std::map<std::string, FsmActions::Factory, std::less<>>& Table() {
    static std::map<std::string, FsmActions::Factory, std::less<>> table;
    return table;
}
}  // namespace

void FsmActions::Register(std::string kind, Factory factory) {
    Table()[std::move(kind)] = std::move(factory);
}

void FsmActions::Unregister(std::string_view kind) {
    auto it = Table().find(kind);
    if (it != Table().end()) Table().erase(it);
}

bool FsmActions::Has(std::string_view kind) {
    return Table().find(kind) != Table().end();
}

std::vector<std::string> FsmActions::Names() {
    std::vector<std::string> out;
    out.reserve(Table().size());
    for (const auto& [kind, factory] : Table()) out.push_back(kind);
    return out;
}

std::string FsmActions::NameList() {
    std::string out;
    for (const auto& [kind, factory] : Table()) {
        if (!out.empty()) out += ", ";
        out += kind;
    }
    return out.empty() ? "none" : out;
}

FsmActions::Maker FsmActions::Prepare(std::string_view kind, const nlohmann::json& params,
                                      std::string& error) {
    auto it = Table().find(kind);
    // A kind registered with an empty factory counts as unknown, as calling it would throw.
    if (it == Table().end() || !it->second) {
        error = Str("names unknown action kind '", kind, "'; registered: ", NameList());
        return nullptr;
    }
    Factory factory = it->second;  // the factory may register kinds while it runs
    Maker maker;
    try {
        maker = factory(params, error);
    } catch (const std::exception& e) {
        error = e.what();
        maker = nullptr;
    }
    if (!maker) {
        if (error.empty()) error = "params rejected";
        // The factory's own text comes last, for example: has bad params for 'Blink': 'colour'
        // must be a string.
        error = Str("has bad params for '", kind, "': ", error);
    }
    return maker;
}

}  // namespace engine
